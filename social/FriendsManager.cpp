/*
 * Holds the friend list in memory and sends the web requests that load, save and clear friends.
 * LoadFriendsInfo decrypts the answer and passes the text to LoadFriends, which replaces the list
 * and announces the change. DeleteFriend and AddFacebookFriend edit only the list in memory, while
 * SaveFriend and RemoveAllFriends only send a request and leave that list alone. The requests
 * share numTrys, so a success in one also ends the run of failures counted for another.
 */
#include "social/FriendsManager.h"

#include <algorithm>

#include "core/CryptManager.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "platform/Json.h"

namespace {
struct FriendsAnswer {
    std::vector<PlayerBasicInfo> friends;
};
KV_JSON_FIELDS(FriendsAnswer, friends)

int32_t PlayerId() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->playerManager ? gm->playerManager->idplayers : 0;
}
}  // namespace

void FriendsManager::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->friendsManager = this;
}

// Returns false for text that is not a JSON object or whose friends cannot be read, and then
// nothing changes and no event goes out. An object without "friends", such as {}, succeeds: the
// list stays and the event is still cast.
bool FriendsManager::LoadFriends(std::string_view json) {
    auto parsed = platform::ParseJson(json);
    if (!parsed || !parsed.Value().is_object()) return false;
    // Keys that are absent leave the list as it is.
    if (parsed.Value().contains("friends")) {
        // Read into a local first, so an entry that fails halfway cannot leave a partly replaced
        // list.
        FriendsAnswer answer;
        if (!platform::ReadJsonText(json, answer)) return false;
        friends = std::move(answer.friends);
    }
    EventsManager::CastChangeFriends();
    return true;
}

void FriendsManager::LoadFriendsInfo() {
    numTrys.BeforeRequest();
    platform::FormFields form{{"idPlayer", std::to_string(PlayerId())}};
    // The answer arrives later, when the manager may be gone; the callback checks this reference
    // before touching any member.
    engine::Ref<FriendsManager> self(this);
    StartRoutine(WebRequestDirector::Invoke(
        PlayerManager::ServiceUrl("friendsInfo.php"), std::move(form),
        WebRequestDirector::ERROR_TYPES::friendsInfo, [self](int, const std::string& text) {
            FriendsManager* manager = self.get();
            if (!manager) return;
            auto plain = CryptManager::DecryptString(text);
            if (!plain || !manager->LoadFriends(plain.Value())) {
                engine::Log::Warning("FriendsManager: unreadable friends answer");
                // Failed decides whether another attempt is due, and the whole request is then
                // sent anew. IsFriendsLoaded is set only past this branch, after a readable
                // answer.
                if (manager->numTrys.Failed("friendsInfo:1")) manager->LoadFriendsInfo();
                return;
            }
            manager->IsFriendsLoaded = true;
            manager->numTrys.Succeeded();
        }));
}

void FriendsManager::DeleteFriend(int32_t id) {
    // Removes every entry with this id; an unknown id changes nothing.
    std::erase_if(friends, [id](const PlayerBasicInfo& f) { return f.idPlayer == id; });
}

void FriendsManager::AddFacebookFriend(const PlayerBasicInfo& playerBasic) {
    friends.push_back(playerBasic);
}

void FriendsManager::SaveFriend(const std::string& facebook) {
    numTrys.BeforeRequest();
    platform::FormFields form{{"idPlayer", std::to_string(PlayerId())}, {"idFacebook", facebook}};
    engine::Ref<FriendsManager> self(this);
    StartRoutine(WebRequestDirector::Invoke(PlayerManager::ServiceUrl("saveFriend.php"), std::move(form),
                                            WebRequestDirector::ERROR_TYPES::saveFriend,
                                            [self](int, const std::string&) {
                                                // The text of the answer is not examined; reaching
                                                // this callback is what counts as success.
                                                if (self) self->numTrys.Succeeded();
                                            }));
}

void FriendsManager::RemoveAllFriends() {
    numTrys.BeforeRequest();
    platform::FormFields form{{"idPlayer", std::to_string(PlayerId())}};
    engine::Ref<FriendsManager> self(this);
    StartRoutine(WebRequestDirector::Invoke(PlayerManager::ServiceUrl("removeFriends.php"), std::move(form),
                                            WebRequestDirector::ERROR_TYPES::removeFriend,
                                            [self](int, const std::string&) {
                                                if (self) self->numTrys.Succeeded();
                                            }));
}
