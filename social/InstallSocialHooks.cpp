/*
 * Connects the game core to the social features by storing lambdas in the core's service hooks,
 * its start-up hooks and PlayerManager's hooks. The lambdas look up the game manager and its parts
 * when they are called, not when they are stored, so installing them needs none of those objects
 * to exist yet. The "social" part adds the components that the other hooks later reach through the
 * game manager. Where a part is absent, a hook returns false or null, logs, or does nothing.
 */
#include "social/InstallSocialHooks.h"

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/ServiceHooks.h"
#include "core/StartupHooks.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "platform/DeviceInfo.h"
#include "platform/LocalSocialSdk.h"
#include "social/ChatDirector.h"
#include "social/ClubCalls.h"
#include "social/FacebookDirector.h"
#include "social/FriendsManager.h"
#include "social/NewsManager.h"
#include "social/PanelProfileClub.h"

void InstallSocialHooks() {
    core::ServiceHooks& hooks = core::Services();
    hooks.isLogging = [] {
        GameManager* gm = GameManager::Instance();
        return gm && gm->facebookDirector && gm->facebookDirector->isLogging;
    };
    core::StartupHooks& startup = core::Startup();
    startup.persistentParts["social"] = [](engine::GameObject& persistent) {
        // The device's social-network SDK is the local one, its graph answered from a fixture file (the
        // setting "socialFixture", else the shipped one); the user id may be set by "socialUserId".
        engine::Engine* running = engine::Engine::Current();
        // An SDK that is already installed is kept, and without a running engine there is nothing
        // to add one to.
        if (running && !platform::SocialSdk::Installed()) {
            const engine::Settings& settings = engine::Settings::Global();
            platform::LocalSocialSdk::Options options;
            options.fixtureFile =
                settings.GetString("socialFixture", std::string(KICKVALE_DATA_DIR) + "/social.json");
            options.userId = settings.GetString("socialUserId");
            // A configured id is used only if it passes the picture id check; an unset or
            // malformed one is replaced by the derived id.
            if (!FacebookDirector::IsPictureId(options.userId)) {
                // One user per device: digits drawn from the device's id.
                uint64_t hash = 1469598103934665603ull;
                // The mixing relies on unsigned 64-bit wraparound. It is deterministic, so a
                // device keeps its user id between starts; other constants would give each device
                // a different user.
                for (unsigned char c : platform::DeviceInfo::UniqueIdentifier())
                    hash = (hash ^ c) * 1099511628211ull;
                // The remainder is below 900000000000, so the id runs from 100000000000 to
                // 999999999999: twelve digits with no leading zero. A remainder of 5 gives
                // "100000000005".
                options.userId = std::to_string(100000000000ull + hash % 900000000000ull);
            }
            running->AddSystem<platform::LocalSocialSdk>(options);
        }
        persistent.AddComponent<FacebookDirector>();
        // Adding the component does not yet make it reachable: FriendsManager enters itself in the
        // game manager in its Start, and until then loadFriends finds none and only logs.
        persistent.AddComponent<FriendsManager>();
        persistent.AddComponent<ChatDirector>();
        persistent.AddComponent<ClubCalls>();
        persistent.AddComponent<NewsManager>();
    };
    startup.startSocialSdk = [] {
        GameManager* gm = GameManager::Instance();
        FacebookDirector* social = gm ? gm->facebookDirector.get() : nullptr;
        if (!social) {
            // An SDK that is already initialized goes straight to the completion step; otherwise
            // Init has to run first.
            engine::Log::Info("Social hooks: there is no social-network director");
        } else if (social->isInitialized()) {
            social->OnInitComplete();
        } else {
            social->Init();
        }
    };
    startup.loadFriends = [] {
        GameManager* gm = GameManager::Instance();
        if (gm && gm->friendsManager) {
            gm->friendsManager->LoadFriendsInfo();
        } else {
            engine::Log::Info("Social hooks: there is no friends manager");
        }
    };
    startup.loadNews = [] {
        GameManager* gm = GameManager::Instance();
        if (!gm || !gm->newsManager) return false;
        // True means only that loading was requested; isNewsLoaded tells when the news is there.
        gm->newsManager->LoadNews();
        return true;
    };
    startup.isNewsLoaded = [] {
        GameManager* gm = GameManager::Instance();
        return gm && gm->newsManager && gm->newsManager->IsNewsLoaded;
    };
    hooks.connectChat = [] {
        GameManager* gm = GameManager::Instance();
        if (gm && gm->chatDirector) gm->chatDirector->Connect();
    };
    auto social = [] {
        GameManager* gm = GameManager::Instance();
        return gm ? gm->facebookDirector.get() : nullptr;
    };
    // The lookup is captured by value because the local lambda ends with InstallSocialHooks, while
    // the hooks that use it live on. The returned pointer shares ownership, so the caller's
    // texture stays valid if the director drops its own.
    hooks.ownPicture = [social]() -> std::shared_ptr<engine::Texture2D> {
        FacebookDirector* director = social();
        return director ? director->imageFB : nullptr;
    };
    hooks.opponentPicture = [social]() -> std::shared_ptr<engine::Texture2D> {
        FacebookDirector* director = social();
        return director ? director->imageFBOpp : nullptr;
    };
    hooks.askOpponentPicture = [social](const std::string& id) {
        if (FacebookDirector* director = social()) director->GetOppImage(id);
    };
    PlayerManager::hooks.showPlayerProfile = [](bool isFromClub, PlayerManagerBase& player) {
        if (PanelProfileClub* screen = PanelProfileClub::Instance()) {
            screen->Setup(isFromClub, player);
        } else {
            engine::Log::Error("PanelProfileClub: the player profile screen cannot be made");
        }
    };
}
