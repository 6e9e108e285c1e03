#include "core/SplashDirector.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

#include "core/AnalyticsManager.h"
#include "core/AssetBundleDirector.h"
#include "core/ChestHooks.h"
#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/GeoDataManager.h"
#include "core/MissingServices.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "core/RemoteConfigDefault.h"
#include "core/StartupHooks.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "platform/Preferences.h"

namespace {

constexpr const char* kReturnTitle = "Kickvale";
constexpr int kTipCount = 16;

const bool kReset = engine::OnProcessReset([] {
    SplashDirector::googleAccount.clear();
    SplashDirector::iOSAccount.clear();
    SplashDirector::InitTime = 0.0f;
});

// The routine ends when its director is gone: a reconnection replaced the loading scene.
bool Gone(const engine::Ref<SplashDirector>& self) {
    return !self;
}

void NotAvailable(const std::string& what) {
    engine::Log::Info("SplashDirector: " + what + " is not available; the step is skipped");
}

std::chrono::seconds Hours(int hours) {
    return std::chrono::hours(hours);
}

}  // namespace

// ---------------------------------------------------------------- the component

void SplashDirector::Start() {
    GameManager* gm = GameManager::Instance();
    if (gm) {
        gm->splashDirector = this;
        gm->ActiveLanguage();
    }
    FitRoot();
    if (labLoading) labLoading->text("");
    currentProgress = 0.0f;
    finalProgress = 0.0f;
    UpdateProgress();
    if (gm && !gm->firstInitSound) {
        if (engine::AudioSystem* audio = engine::AudioSystem::Current()) {
            audio->PostEvent("UI_Intro_HalvornLogo", gameObject());
            audio->PostEvent("Start_Music_Switch", gameObject());
        }
        gm->firstInitSound = true;
    }
    EventsManager::OnUpdate.Add(this, &SplashDirector::DoUpdate);
    if (gm) {
        gm->StartRoutine(BeginLoading(this));
    } else {
        engine::Log::Error(
            "SplashDirector: there is no game manager; the loading scene was started on its own");
    }
}

void SplashDirector::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &SplashDirector::DoUpdate);
}

void SplashDirector::OnDestroy() {
    EventsManager::OnUpdate.Remove(this, &SplashDirector::DoUpdate);
}

void SplashDirector::DoUpdate() {
    const float step =
        std::min(currentProgress + kProgressPerSecond * engine::Time::deltaTime(), finalProgress);
    currentProgress =
        std::min((1.0f - kProgressEase) * currentProgress + kProgressEase * finalProgress, step);
    UpdateProgress();
}

void SplashDirector::UpdateProgress() {
    if (sliderProgress) sliderProgress->value(currentProgress / 100.0f);
    if (labProgress) labProgress->text(std::to_string(static_cast<int>(std::ceil(currentProgress))) + "%");
}

void SplashDirector::ShowLoadingTime(const std::string& /*label*/) {
    // The utility log of the loading times writes nothing.
}

void SplashDirector::SetFinal(float value) {
    finalProgress = value;
    engine::Log::Info("SplashDirector: progress " + std::to_string(static_cast<int>(value)) + " at " +
                      std::to_string(engine::Time::realtimeSinceStartup()) + " s, frame " +
                      std::to_string(engine::Time::frameCount()));
}

void SplashDirector::FitRoot() {
    GameManager* gm = GameManager::Instance();
    if (!mRoot || !gm) return;
    mRoot->fitWidth = !gm->isNormalRatio;
    mRoot->fitHeight = gm->isNormalRatio;
}

void SplashDirector::ShowRandomTip() {
    if (!labLoading) return;
    char key[16];
    std::snprintf(key, sizeof key, "Tip%02d", CorvathUtils::RandomRange(1, kTipCount + 1));
    labLoading->text(CorvathUtils::GetTextFromSmartLoc(key));
}

void SplashDirector::OnSignIn(bool connected) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->wantToConnectGameCenter = false;
    platform::Preferences::Current().SetBool(GameManager::kKeyWantConnectGameCenter, false);
    // This platform is neither Android nor iOS: there is no platform account to recover, so a good
    // sign-in ends the step as connected.
    gm->gameCenterState =
        connected ? Structs::GameCenterState::Connected : Structs::GameCenterState::Disconnected;
}

// ---------------------------------------------------------------- the routine

engine::Routine SplashDirector::BeginLoading(engine::Ref<SplashDirector> self) {
    GameManager* gm = GameManager::Instance();
    GameVersionManager* version = gm ? gm->gameVersionManager.get() : nullptr;
    PlayerManager* profile = gm ? gm->playerManager.get() : nullptr;
    GameInfoManager* data = gm ? gm->gameInfoManager.get() : nullptr;
    GeoDataManager* geo = gm ? gm->geoDataManager.get() : nullptr;
    if (!gm || !version || !profile || !data || !geo) {
        engine::Log::Error(
            "SplashDirector: the persistent object lacks the version, profile, game-data or geolocation "
            "manager");
        co_return;
    }
    core::StartupHooks& hooks = core::Startup();
    platform::Preferences& prefs = platform::Preferences::Current();

    // 1. Version. Under maintenance or with a refused version the wait stays behind the message.
    version->LoadGameVersion();
    while (!version->IsVersionLoaded) {
        co_await engine::NextFrame();
        if (Gone(self)) co_return;
    }
    self->SetFinal(0.0f);

    // 2. Games-services sign-in, when the player chose it.
    if (gm->wantToConnectGameCenter) {
        gm->gameCenterState = Structs::GameCenterState::Connecting;
        auto answered = std::make_shared<bool>(false);
        engine::Ref<SplashDirector> director = self;
        const bool started =
            hooks.gamesServicesLogin && hooks.gamesServicesLogin([director, answered](bool ok) {
                if (*answered) return;
                *answered = true;
                if (director) director->OnSignIn(ok);
            });
        if (!started) {
            NotAvailable("the games-services sign-in");
            *answered = true;
            self->OnSignIn(false);
        }
        const float until = engine::Time::realtimeSinceStartup() + kSignInTimeout;
        while (gm->gameCenterState == Structs::GameCenterState::Connecting) {
            if (engine::Time::realtimeSinceStartup() >= until) {
                engine::Log::Warning(
                    "SplashDirector: the games-services sign-in did not answer; going on without it");
                *answered = true;
                self->OnSignIn(false);
                break;
            }
            co_await engine::NextFrame();
            if (Gone(self)) co_return;
        }
    }

    // 3. The event hub is cleared (the frame ticks stay), then the splash wait.
    self->SetFinal(10.0f);
    InitTime = engine::Time::realtimeSinceStartup();
    gm->LoadData();
    co_await engine::WaitForSeconds(self->timeSplash);
    if (Gone(self)) co_return;

    // 4. Geolocation.
    gm->UpdateRatio();
    self->FitRoot();
    self->ShowRandomTip();
    geo->LoadGeoDataInfo();
    while (!geo->IsGeoDataLoaded) {
        co_await engine::NextFrame();
        if (Gone(self)) co_return;
    }

    // 5. Store; nothing waits for it.
    self->SetFinal(20.0f);
    if (hooks.connectStore) {
        hooks.connectStore();
    } else {
        NotAvailable("the store");
    }

    // 6. Remote configuration (finished within a bounded time whatever the service does).
    while (!RemoteConfigDefault::isFetchFinished) {
        co_await engine::NextFrame();
        if (Gone(self)) co_return;
    }

    // 7. Profile.
    profile->LoadUserInfo();
    while (!profile->isUserLoaded) {
        co_await engine::NextFrame();
        if (Gone(self)) co_return;
    }

    // 8. Account ids found at sign-in go into the profile.
    if (!googleAccount.empty()) {
        profile->pGoogleAccount(googleAccount);
        profile->SaveUser(true, {PlayerManager::UserFields::googleaccount});
        googleAccount.clear();
    }
    if (!iOSAccount.empty()) {
        profile->pIosAccount(iOSAccount);
        profile->SaveUser(true, {PlayerManager::UserFields::iosaccount});
        iOSAccount.clear();
    }

    // 9. First-run landmark.
    self->SetFinal(30.0f);
    if (gm->tutorialGameActive) {
        if (PersistentDataObject* store = PersistentDataObject::instance) {
            store->SetFtueStep(PersistentDataObject::FTUE_STEP_NAME::NuevoJugador);
        }
        if (AnalyticsManager* analytics = AnalyticsManager::instance) analytics->FtueLandmark();
    }

    // 10. Friends; nothing waits for them.
    if (profile->IsOnline()) {
        if (hooks.loadFriends) {
            hooks.loadFriends();
        } else {
            NotAvailable("the friends list");
        }
    }

    // 11. News.
    if (hooks.loadNews && hooks.loadNews()) {
        while (!(hooks.isNewsLoaded && hooks.isNewsLoaded())) {
            co_await engine::NextFrame();
            if (Gone(self)) co_return;
        }
    } else {
        NotAvailable("the news");
    }

    // 12. Content packs.
    self->SetFinal(40.0f);
    if (self->labLoading) self->labLoading->text(CorvathUtils::GetTextFromSmartLoc("AssetDownload"));
    AssetBundleDirector* bundles = AssetBundleDirector::instance;
    if (bundles) {
        self->StartRoutine(bundles->Initialize());
    } else {
        NotAvailable("the art loader");
    }
    self->SetFinal(45.0f);
    while (bundles && !bundles->isBundlesLoaded) {
        co_await engine::NextFrame();
        if (Gone(self) || AssetBundleDirector::instance != bundles) co_return;
    }

    // 13. A new tip.
    self->SetFinal(50.0f);
    self->ShowRandomTip();

    // 14. Social network; nothing waits.
    if (hooks.startSocialSdk) {
        hooks.startSocialSdk();
    } else {
        NotAvailable("the social network");
    }
    self->SetFinal(55.0f);

    // 15. Data tables: from the device's caches when the stored data version is current, else afresh.
    const bool cached = prefs.GetInt(kKeyVersionData, 0) >= version->versionData;
    if (cached) {
        data->LoadGameInfoFromFile();
    } else {
        data->LoadGameInfo();
    }
    while (!data->IsCardsLoaded) {
        co_await engine::NextFrame();
        if (Gone(self)) co_return;
    }
    self->SetFinal(60.0f);
    co_await core::LoadChestTable(cached);
    if (Gone(self)) co_return;
    self->SetFinal(65.0f);
    engine::Log::Info("SplashDirector: the league table has no loader yet; the step is skipped");
    self->SetFinal(70.0f);
    engine::Log::Info("SplashDirector: the season table has no loader yet; the step is skipped");
    if (!cached) {
        prefs.SetInt(kKeyVersionData, version->versionData);
        prefs.Save();
    }

    // 16. Return reminders: one every start, four more on the first.
    const std::string text = CorvathUtils::GetTextFromSmartLoc("NOTIFICATION_RETURN");
    auto remind = [&hooks, &text](const char* id, int hours) {
        if (hooks.createNotification) hooks.createNotification(id, kReturnTitle, text, Hours(hours));
    };
    if (!hooks.createNotification) NotAvailable("the local notifications");
    remind("RETURN", 48);
    if (gm->firstSession) {
        remind("RETURN_1", 24);
        remind("RETURN_7", 168);
        remind("RETURN_14", 336);
        remind("RETURN_28", 672);
        prefs.SetBool(GameManager::kKeyFirstSession, false);
        prefs.Save();
    }
    co_await engine::NextFrame();
    if (Gone(self)) co_return;

    // 17. The menu, or the drill while it is still to be played, on top of the loading scene.
    self->SetFinal(80.0f);
    bool tutorial = gm->tutorialGameActive;
    if (tutorial && !engine::SceneManager::HasScene(kTutorialScene)) {
        core::NoteMissingService(std::string("the tutorial scene \"") + kTutorialScene + "\"");
        tutorial = false;
    }
    const std::string next = tutorial ? kTutorialScene : kMenuScene;
    std::shared_ptr<engine::AsyncOperation> load =
        engine::SceneManager::LoadSceneAsync(next, engine::LoadSceneMode::Additive);
    while (!load->isDone() && load->progress() < 0.9f) {
        self->UpdateProgress();
        co_await engine::NextFrame();
        if (Gone(self)) co_return;
    }
    while (!load->isDone()) {
        co_await engine::NextFrame();
        if (Gone(self)) co_return;
    }
    if (!load->error().empty()) {
        engine::Log::Error("SplashDirector: \"" + next + "\" did not load: " + load->error());
        co_return;
    }

    // 18. The drill's director registers itself.
    const float waitUntil = engine::Time::realtimeSinceStartup() + kDirectorTimeout;
    if (tutorial) {
        while (!gm->tutorialGameDirector && engine::Time::realtimeSinceStartup() < waitUntil) {
            co_await engine::NextFrame();
            if (Gone(self)) co_return;
        }
        if (!gm->tutorialGameDirector)
            engine::Log::Error("SplashDirector: the tutorial scene has no director");
    }
    co_await engine::NextFrame();
    if (Gone(self)) co_return;

    // 19. The menu's director registers itself and sets the menu up.
    self->SetFinal(90.0f);
    while (!tutorial && !gm->menuDirector && engine::Time::realtimeSinceStartup() < waitUntil) {
        co_await engine::NextFrame();
        if (Gone(self)) co_return;
    }
    if (!tutorial && !gm->menuDirector) engine::Log::Error("SplashDirector: the menu scene has no director");
    if (gm->tutorialMenuDirector && hooks.initTutorialMenu) hooks.initTutorialMenu();
    self->SetFinal(100.0f);
    if (gm->menuDirector) {
        if (hooks.setupMenu) {
            hooks.setupMenu();
        } else {
            NotAvailable("the menu set-up");
        }
    }
    co_await engine::NextFrame();
    if (Gone(self)) co_return;

    // 20. The walkthrough's first press, the drill's start; the loading screen goes.
    if (gm->tutorialMenuDirector && hooks.tutorialMenuAtTapPlayMatch && hooks.tutorialMenuAtTapPlayMatch() &&
        hooks.tapPlayMatch) {
        hooks.tapPlayMatch();
    }
    self->Hide();
    if (gm->tutorialGameDirector && hooks.initTutorialGame) hooks.initTutorialGame();
    engine::Log::Info("SplashDirector: \"" + next + "\" is up " +
                      std::to_string(engine::Time::realtimeSinceStartup()) + " s after the engine started");
    engine::GameObject::Destroy(self->gameObject());
    co_await engine::NextFrame();

    // 21. The loading scene goes.
    if (engine::SceneManager::GetSceneByName(kLoadingScene))
        engine::SceneManager::UnloadSceneAsync(kLoadingScene);
}
