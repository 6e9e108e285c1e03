/*
 * Runs the game's start from the loading scene. One routine walks a table of steps in order, moves
 * the progress target, calls services and waits for their results until the menu or the drill is
 * up and the loading screen goes. Start prepares the screen and launches the routine on the game
 * manager. The steps share a LoadingState that the routine holds, while DoUpdate separately draws
 * the bar towards the target each frame. The director's scene may be replaced during a wait, so
 * the routine checks for that before using it again.
 */
#include "core/SplashDirector.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/AnalyticsManager.h"
#include "core/AssetBundleDirector.h"
#include "core/ChestHooks.h"
#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/GeoDataManager.h"
#include "core/LeagueHooks.h"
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

// These are statics and outlast the loading scene, so the reset has to clear them by hand.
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
    // The flag lives on the game manager, so a loading scene that starts again under the same
    // manager does not replay the intro.
    if (gm && !gm->firstInitSound) {
        if (engine::AudioSystem* audio = engine::AudioSystem::Current()) {
            audio->PostEvent("UI_Intro_HalvornLogo", gameObject());
            audio->PostEvent("Start_Music_Switch", gameObject());
        }
        gm->firstInitSound = true;
    }
    EventsManager::OnUpdate.Add(this, &SplashDirector::DoUpdate);
    if (gm) {
        // Started on the game manager because the hand-over step destroys this object while the
        // routine still has a step to run.
        gm->StartRoutine(BeginLoading(this));
    } else {
        engine::Log::Error(
            "SplashDirector: there is no game manager; the loading scene was started on its own");
    }
}

void SplashDirector::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &SplashDirector::DoUpdate);
}

// Unsubscribes here as well as in OnDisable, so the hub does not keep calling a director that is
// gone.
void SplashDirector::OnDestroy() {
    EventsManager::OnUpdate.Remove(this, &SplashDirector::DoUpdate);
}

// Moves the bar by the smaller of two steps: a fixed rate per second, and the share kProgressEase
// of the remaining distance. From 40 towards 50 the second gives 40 + 10 * kProgressEase, so the
// bar slows as it nears the target. The cap at finalProgress prevents overshooting after a long
// frame, and a target below the current value pulls the bar back at once.
void SplashDirector::DoUpdate() {
    const float step =
        std::min(currentProgress + kProgressPerSecond * engine::Time::deltaTime(), finalProgress);
    currentProgress =
        std::min((1.0f - kProgressEase) * currentProgress + kProgressEase * finalProgress, step);
    UpdateProgress();
}

void SplashDirector::UpdateProgress() {
    if (sliderProgress) sliderProgress->value(currentProgress / 100.0f);
    // Rounded up, so 30.2 shows as 31% while the slider stands at 0.302.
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

// Exactly one of the two fits is on: a normal ratio fits the height, any other the width. The
// geolocation step calls this again after UpdateRatio, because the ratio flag may have changed
// since Start.
void SplashDirector::FitRoot() {
    GameManager* gm = GameManager::Instance();
    if (!mRoot || !gm) return;
    mRoot->fitWidth = !gm->isNormalRatio;
    mRoot->fitHeight = gm->isNormalRatio;
}

void SplashDirector::ShowRandomTip() {
    if (!labLoading) return;
    char key[16];
    // The number is padded to two digits, so 7 gives the key Tip07.
    std::snprintf(key, sizeof key, "Tip%02d", CorvathUtils::RandomRange(1, kTipCount + 1));
    labLoading->text(CorvathUtils::GetTextFromSmartLoc(key));
}

// The sign-in's answer, a login that does not start and the time-out all end here. The wish to
// connect is cleared in memory and in the preferences even after a failure, and leaving the
// Connecting state is what ends the step's wait.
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

namespace {

// One step of the start-up routine. A step sets the reached progress (when it has one), goes on only
// when its condition holds, makes its call, runs its nested routine to its end, then waits once a frame for
// its done condition (no longer than its time-out, when it has one), and last waits its frames.
struct LoadingStep {
    // What the step is, for the reader and the time-out's log.
    const char* name = "";
    // Empty leaves the target where it was, while 0 is a real target, hence the optional.
    std::optional<float> progress;
    std::function<bool()> when;
    std::function<void()> call;
    std::function<engine::Routine()> run;
    // Tested before the first waiting frame, so a condition that already holds costs no frame.
    std::function<bool()> done;
    // Real seconds the wait may last; 0 waits as long as it takes.
    float timeout = 0.0f;
    std::function<void()> onTimeout;
    // Ends the routine when it holds during the wait (what the wait was for has gone).
    std::function<bool()> abandon;
    int framesAfter = 0;
    // The step removes the loading screen: the routine goes on without its director.
    bool endsDirector = false;
};

// What the steps share while the routine runs.
struct LoadingState {
    // A nested routine's co_return ends only itself; this flag lets it end the outer one too.
    bool stop = false;
    // Chosen in the game data step and read by the chest, league and season tables, so that all
    // come from the same source.
    bool cached = false;
    bool tutorial = false;
    bool newsStarted = false;
    std::string next;
    AssetBundleDirector* bundles = nullptr;
    // The sign-in's answer counts only once: its callback, a missing sign-in or the time-out.
    std::shared_ptr<bool> answered = std::make_shared<bool>(false);
};

engine::Routine WaitSplash(float seconds) {
    co_await engine::WaitForSeconds(seconds);
}

// Loads the next scene on top of the loading scene; the routine stops when it does not load.
engine::Routine LoadNextScene(engine::Ref<SplashDirector> self, LoadingState* state) {
    // The state pointer stays valid here because the outer routine holds the state and waits for
    // this one to end.
    std::shared_ptr<engine::AsyncOperation> load =
        engine::SceneManager::LoadSceneAsync(state->next, engine::LoadSceneMode::Additive);
    // The widgets are refreshed until the load reports 0.9; the second loop only waits for its
    // end.
    while (!load->isDone() && load->progress() < 0.9f) {
        self->UpdateProgress();
        co_await engine::NextFrame();
        // The next pass uses the director, so it has to be checked right after each frame waited.
        if (Gone(self)) co_return;
    }
    while (!load->isDone()) {
        co_await engine::NextFrame();
        if (Gone(self)) co_return;
    }
    if (!load->error().empty()) {
        engine::Log::Error("SplashDirector: \"" + state->next + "\" did not load: " + load->error());
        state->stop = true;
    }
}

}  // namespace

engine::Routine SplashDirector::BeginLoading(engine::Ref<SplashDirector> self) {
    GameManager* gm = GameManager::Instance();
    GameVersionManager* version = gm ? gm->gameVersionManager.get() : nullptr;
    PlayerManager* profile = gm ? gm->playerManager.get() : nullptr;
    GameInfoManager* data = gm ? gm->gameInfoManager.get() : nullptr;
    GeoDataManager* geo = gm ? gm->geoDataManager.get() : nullptr;
    // The steps use these managers without further checks, so a missing one ends the start here
    // and the loading screen stays up.
    if (!gm || !version || !profile || !data || !geo) {
        engine::Log::Error(
            "SplashDirector: the persistent object lacks the version, profile, game-data or geolocation "
            "manager");
        co_return;
    }
    core::StartupHooks& hooks = core::Startup();
    platform::Preferences& prefs = platform::Preferences::Current();
    // Lives in the routine's own frame, so the steps may capture it by reference across waits.
    // That reference must not go into a callback that can outlive the routine.
    LoadingState state;
    const auto now = [] { return engine::Time::realtimeSinceStartup(); };
    const auto tip = [self] { self->ShowRandomTip(); };

    // Later steps rely on earlier ones: the table loads read the cached flag chosen in the game
    // data step, and the data version is stored after them. The progress values have to keep
    // rising, as a lower one would pull the bar back.
    const std::vector<LoadingStep> steps = {
        // Under maintenance or with a refused version the wait stays behind the message.
        {.name = "version",
         .call = [version] { version->LoadGameVersion(); },
         .done = [version] { return version->IsVersionLoaded; }},
        {.name = "games-services sign-in",
         .progress = 0.0f,
         .when = [gm] { return gm->wantToConnectGameCenter; },
         .call =
             [gm, &hooks, &state, self] {
                 // Set before the login is asked for, since an answer given within that call would
                 // otherwise be overwritten.
                 gm->gameCenterState = Structs::GameCenterState::Connecting;
                 // The callback gets its own share of the flag instead of the state, as it may
                 // arrive after the routine has ended.
                 std::shared_ptr<bool> answered = state.answered;
                 engine::Ref<SplashDirector> director = self;
                 const bool started =
                     hooks.gamesServicesLogin && hooks.gamesServicesLogin([director, answered](bool ok) {
                         // An answer that comes after the time-out is dropped here, so it cannot
                         // change a result the start has already acted on.
                         if (*answered) return;
                         *answered = true;
                         if (director) director->OnSignIn(ok);
                     });
                 // An empty hook and a login that refuses to start both count as a failed sign-in;
                 // otherwise the step would wait out its whole time-out.
                 if (!started) {
                     NotAvailable("the games-services sign-in");
                     *answered = true;
                     self->OnSignIn(false);
                 }
             },
         .done = [gm] { return gm->gameCenterState != Structs::GameCenterState::Connecting; },
         .timeout = kSignInTimeout,
         .onTimeout =
             [&state, self] {
                 engine::Log::Warning(
                     "SplashDirector: the games-services sign-in did not answer; going on without it");
                 *state.answered = true;
                 self->OnSignIn(false);
             }},
        // The event hub is cleared (the frame ticks stay), then the splash wait.
        {.name = "splash wait",
         .progress = 10.0f,
         .call =
             [gm] {
                 InitTime = engine::Time::realtimeSinceStartup();
                 gm->LoadData();
             },
         .run = [self] { return WaitSplash(self->timeSplash); }},
        {.name = "geolocation",
         .call =
             [gm, geo, self] {
                 gm->UpdateRatio();
                 self->FitRoot();
                 self->ShowRandomTip();
                 geo->LoadGeoDataInfo();
             },
         .done = [geo] { return geo->IsGeoDataLoaded; }},
        // Nothing waits for the store.
        {.name = "store",
         .progress = 20.0f,
         .call =
             [&hooks] {
                 if (hooks.connectStore) {
                     hooks.connectStore();
                 } else {
                     NotAvailable("the store");
                 }
             }},
        // Finished within a bounded time whatever the service does.
        {.name = "remote configuration", .done = [] { return RemoteConfigDefault::isFetchFinished; }},
        {.name = "profile",
         .call = [profile] { profile->LoadUserInfo(); },
         .done = [profile] { return profile->isUserLoaded; }},
        {.name = "account ids",
         .call =
             [profile] {
                 // A pending id is written into the loaded profile, saved as a single field and
                 // then cleared, so that a further run of the routine does not save it again.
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
             }},
        {.name = "first-run landmark",
         .progress = 30.0f,
         .when = [gm] { return gm->tutorialGameActive; },
         .call =
             [] {
                 if (PersistentDataObject* store = PersistentDataObject::instance) {
                     store->SetFtueStep(PersistentDataObject::FTUE_STEP_NAME::NuevoJugador);
                 }
                 if (AnalyticsManager* analytics = AnalyticsManager::instance) analytics->FtueLandmark();
             }},
        // Nothing waits for the friends.
        {.name = "friends",
         .when = [profile] { return profile->IsOnline(); },
         .call =
             [&hooks] {
                 if (hooks.loadFriends) {
                     hooks.loadFriends();
                 } else {
                     NotAvailable("the friends list");
                 }
             }},
        {.name = "news",
         .call =
             [&hooks, &state] {
                 // When no load was started the wait ends at once. After loadNews returns true,
                 // isNewsLoaded has to become true as well, because this step has no time-out.
                 state.newsStarted = hooks.loadNews && hooks.loadNews();
                 if (!state.newsStarted) NotAvailable("the news");
             },
         .done = [&hooks,
                  &state] { return !state.newsStarted || (hooks.isNewsLoaded && hooks.isNewsLoaded()); }},
        {.name = "content packs",
         .progress = 40.0f,
         .call =
             [self, &state] {
                 if (self->labLoading)
                     self->labLoading->text(CorvathUtils::GetTextFromSmartLoc("AssetDownload"));
                 // Remembered so that the wait can tell when another loader, or none, has taken
                 // its place. That is tested after each frame and before the loader is read again,
                 // so a replaced one is not touched.
                 state.bundles = AssetBundleDirector::instance;
                 if (state.bundles) {
                     // Runs beside this routine instead of being awaited, which leaves the wait
                     // below free to watch for a replaced loader.
                     self->StartRoutine(state.bundles->Initialize());
                 } else {
                     NotAvailable("the art loader");
                 }
                 // Overrides the step's 40 before a frame has passed, so the bar heads for 45
                 // during the download.
                 self->SetFinal(45.0f);
             },
         .done = [&state] { return !state.bundles || state.bundles->isBundlesLoaded; },
         .abandon = [&state] { return AssetBundleDirector::instance != state.bundles; }},
        {.name = "tip", .progress = 50.0f, .call = tip},
        // Nothing waits for the social network.
        {.name = "social network",
         .call =
             [&hooks] {
                 if (hooks.startSocialSdk) {
                     hooks.startSocialSdk();
                 } else {
                     NotAvailable("the social network");
                 }
             }},
        // The data tables come from the device's caches when the stored data version is current, else
        // afresh.
        {.name = "game data",
         .progress = 55.0f,
         .call =
             [&state, &prefs, version, data] {
                 // A stored 11 against a current 12 loads afresh, and 12 against 12 uses the
                 // caches; with nothing stored the value reads as 0.
                 state.cached = prefs.GetInt(kKeyVersionData, 0) >= version->versionData;
                 if (state.cached) {
                     data->LoadGameInfoFromFile();
                 } else {
                     data->LoadGameInfo();
                 }
             },
         .done = [data] { return data->IsCardsLoaded; }},
        {.name = "chest table",
         .progress = 60.0f,
         .run = [&state] { return core::LoadChestTable(state.cached); }},
        {.name = "league table",
         .progress = 65.0f,
         .run = [&state] { return core::LoadLeagueTable(state.cached); }},
        {.name = "season table",
         .progress = 70.0f,
         .run = [&state] { return core::LoadSeasonTable(state.cached); }},
        {.name = "data version",
         .when = [&state] { return !state.cached; },
         .call =
             [&prefs, version] {
                 // Stored only after the tables have had their turn, so a start broken off earlier
                 // still finds the old number and loads them afresh next time.
                 prefs.SetInt(kKeyVersionData, version->versionData);
                 prefs.Save();
             }},
        // One reminder every start, four more on the first.
        {.name = "return reminders",
         .call =
             [gm, &hooks, &prefs] {
                 const std::string text = CorvathUtils::GetTextFromSmartLoc("NOTIFICATION_RETURN");
                 auto remind = [&hooks, &text](const char* id, int hours) {
                     if (hooks.createNotification)
                         hooks.createNotification(id, kReturnTitle, text, Hours(hours));
                 };
                 // Logged once here, as remind passes over an empty hook without a word.
                 if (!hooks.createNotification) NotAvailable("the local notifications");
                 remind("RETURN", 48);
                 if (gm->firstSession) {
                     remind("RETURN_1", 24);
                     // 168, 336 and 672 hours are 7, 14 and 28 days.
                     remind("RETURN_7", 168);
                     remind("RETURN_14", 336);
                     remind("RETURN_28", 672);
                     prefs.SetBool(GameManager::kKeyFirstSession, false);
                     prefs.Save();
                 }
             },
         .framesAfter = 1},
        // The menu, or the drill while it is still to be played, on top of the loading scene.
        {.name = "next scene",
         .progress = 80.0f,
         .call =
             [gm, &state] {
                 state.tutorial = gm->tutorialGameActive;
                 // A drill whose scene is not found falls back to the menu. Clearing the flag also
                 // lets the tutorial director's wait pass at once and makes the menu director's
                 // wait apply.
                 if (state.tutorial && !engine::SceneManager::HasScene(kTutorialScene)) {
                     core::NoteMissingService(std::string("the tutorial scene \"") + kTutorialScene + "\"");
                     state.tutorial = false;
                 }
                 state.next = state.tutorial ? kTutorialScene : kMenuScene;
             },
         .run = [self, &state] { return LoadNextScene(self, &state); }},
        {.name = "tutorial director",
         .done = [gm, &state] { return !state.tutorial || gm->tutorialGameDirector; },
         .timeout = kDirectorTimeout,
         .onTimeout = [] { engine::Log::Error("SplashDirector: the tutorial scene has no director"); },
         .framesAfter = 1},
        {.name = "menu director",
         .progress = 90.0f,
         .done = [gm, &state] { return state.tutorial || gm->menuDirector; },
         .timeout = kDirectorTimeout,
         .onTimeout = [] { engine::Log::Error("SplashDirector: the menu scene has no director"); }},
        {.name = "walkthrough phase",
         .when = [gm, &hooks] { return gm->tutorialMenuDirector && hooks.initTutorialMenu; },
         .call = [&hooks] { hooks.initTutorialMenu(); }},
        {.name = "menu set-up",
         .progress = 100.0f,
         .call =
             [gm, &hooks] {
                 // The drill's path or the time-out above can leave no menu director, and then
                 // there is nothing to set up.
                 if (!gm->menuDirector) return;
                 if (hooks.setupMenu) {
                     hooks.setupMenu();
                 } else {
                     NotAvailable("the menu set-up");
                 }
             },
         .framesAfter = 1},
        // The walkthrough's first press, the drill's start; the loading screen goes.
        {.name = "hand-over",
         .call =
             [gm, &hooks, &state, self] {
                 // The press is made only while the walkthrough reports that it stands at that
                 // step; the hooks are tested before they are called because an empty
                 // std::function throws.
                 if (gm->tutorialMenuDirector && hooks.tutorialMenuAtTapPlayMatch &&
                     hooks.tutorialMenuAtTapPlayMatch() && hooks.tapPlayMatch) {
                     hooks.tapPlayMatch();
                 }
                 self->Hide();
                 if (gm->tutorialGameDirector && hooks.initTutorialGame) hooks.initTutorialGame();
                 engine::Log::Info("SplashDirector: \"" + state.next + "\" is up " +
                                   std::to_string(engine::Time::realtimeSinceStartup()) +
                                   " s after the engine started");
                 // Comes last because the lines above still use the director. From here on self
                 // may read as null, which endsDirector allows for.
                 engine::GameObject::Destroy(self->gameObject());
             },
         .framesAfter = 1,
         .endsDirector = true},
        {.name = "loading scene unload",
         .call =
             [] {
                 // Works without the director. A step placed after the hand-over must set no
                 // progress, as that would go through self.
                 if (engine::SceneManager::GetSceneByName(kLoadingScene))
                     engine::SceneManager::UnloadSceneAsync(kLoadingScene);
             },
         .endsDirector = true},
    };

    for (const LoadingStep& step : steps) {
        // Set ahead of the condition, so a skipped step still moves the target: a start without
        // the tutorial reaches 30 although the first-run landmark is passed over.
        if (step.progress) self->SetFinal(*step.progress);
        if (step.when && !step.when()) continue;
        if (step.call) step.call();
        if (step.run) {
            co_await step.run();
            // The nested routine may have returned early because the director went or because the
            // next scene did not load; both end the start.
            if (Gone(self) || state.stop) co_return;
        }
        if (step.done) {
            // The time-out counts in real time from here, after the call and the nested routine,
            // so their duration does not use it up.
            const float until = now() + step.timeout;
            while (!step.done()) {
                // The done condition is tested first, so a result that arrives in the frame of the
                // deadline still counts. A time-out does not end the start: after onTimeout the
                // routine goes on with the frames below and the next step.
                if (step.timeout > 0.0f && now() >= until) {
                    engine::Log::Info(std::string("SplashDirector: the ") + step.name + " step timed out");
                    if (step.onTimeout) step.onTimeout();
                    break;
                }
                co_await engine::NextFrame();
                if (Gone(self) || (step.abandon && step.abandon())) co_return;
            }
        }
        for (int i = 0; i < step.framesAfter; ++i) {
            co_await engine::NextFrame();
            // Losing the director is expected in a step marked endsDirector; in the others it ends
            // the routine.
            if (!step.endsDirector && Gone(self)) co_return;
        }
    }
}
