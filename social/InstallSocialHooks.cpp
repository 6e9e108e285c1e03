#include "social/InstallSocialHooks.h"

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/ServiceHooks.h"
#include "core/StartupHooks.h"
#include "engine/Log.h"
#include "social/ChatDirector.h"
#include "social/ClubCalls.h"
#include "social/FacebookDirector.h"
#include "social/PanelProfileClub.h"

void InstallSocialHooks() {
    core::ServiceHooks& hooks = core::Services();
    hooks.isLogging = [] {
        GameManager* gm = GameManager::Instance();
        return gm && gm->facebookDirector && gm->facebookDirector->isLogging;
    };
    core::StartupHooks& startup = core::Startup();
    startup.persistentParts["social"] = [](engine::GameObject& persistent) {
        persistent.AddComponent<FacebookDirector>();
        persistent.AddComponent<ChatDirector>();
        persistent.AddComponent<ClubCalls>();
    };
    startup.startSocialSdk = [] {
        GameManager* gm = GameManager::Instance();
        FacebookDirector* social = gm ? gm->facebookDirector.get() : nullptr;
        if (!social) {
            engine::Log::Info("Social hooks: there is no social-network director");
        } else if (social->isInitialized()) {
            social->OnInitComplete();
        } else {
            social->Init();
        }
    };
    hooks.connectChat = [] {
        GameManager* gm = GameManager::Instance();
        if (gm && gm->chatDirector) gm->chatDirector->Connect();
    };
    PlayerManager::hooks.showPlayerProfile = [](bool isFromClub, PlayerManagerBase& player) {
        if (PanelProfileClub* screen = PanelProfileClub::Instance()) {
            screen->Setup(isFromClub, player);
        } else {
            engine::Log::Error("PanelProfileClub: the player profile screen cannot be made");
        }
    };
}
