#include "social/PanelMessageFromUser.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "menu/MenuDirector.h"
#include "social/FriendsManager.h"

namespace {
engine::Ref<PanelMessageFromUser> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });
}  // namespace

PanelMessageFromUser* PanelMessageFromUser::Instance() {
    if (instance) return instance.get();
    RegisterEmptyTemplate<PanelMessageFromUser>(kTemplatePath, TypeTransitions::Fade);
    return CreateOnFirstUse(instance, kTemplatePath, MenuDirector::PopupParent());
}

void PanelMessageFromUser::Awake() {
    if (!instance) instance = this;
}

bool PanelMessageFromUser::FindFriend(int32_t idplayer) {
    GameManager* gm = GameManager::Instance();
    FriendsManager* friends = gm ? gm->friendsManager.get() : nullptr;
    if (!friends) return false;
    return std::any_of(friends->friends.begin(), friends->friends.end(),
                       [&](const PlayerBasicInfo& f) { return f.idPlayer == idplayer; });
}

// The friends tab lists no rows, so no notice has a friend to name.
void PanelMessageFromUser::ShowChatMessage(int32_t idplayer, int32_t idmessage) {
    engine::Log::Info("PanelMessageFromUser: message " + std::to_string(idmessage) + " from " +
                      std::to_string(idplayer) + " has no friend row to show it on");
}

void PanelMessageFromUser::ShowChallengeReceive(int32_t idplayer) {
    engine::Log::Info("PanelMessageFromUser: the challenge from " + std::to_string(idplayer) +
                      " has no friend row to show it on");
}
