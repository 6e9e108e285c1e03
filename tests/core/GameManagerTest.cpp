/*
 * Runs the game manager inside the test engine and checks what it reads, stores and posts. Most
 * tests seed the prefs or the global settings first, then build the manager and run a frame,
 * because it picks up stored flags while it starts. The focus tests add the directors it consults
 * and move a hand-set device clock between pause and resume. The hub tests work on static events
 * shared by the whole process, so handler counts and tick counts reveal who is still subscribed.
 */
#include "core/GameManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "core/GameScenes.h"
#include "core/PlayerManager.h"
#include "core/UpdateManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "match/GameDirector.h"
#include "match/NetworkDirector.h"
#include "shop/AdsDirector.h"
#include "shop/GameServicesManager.h"
#include "shop/PurchaseDirector.h"
#include "social/FacebookDirector.h"
#include "tests/support/GameCoreFixture.h"

using namespace std::chrono_literals;

namespace {

// Shared base for the manager tests. Preferences, engine and frame stepping come from the core
// fixture, and the manager itself is left to each test, so that a test can seed stored values
// first.
class GameManagerTest : public GameCoreTest {
  protected:
    // Returns a manager that has already started: the frame at the end lets the new components run
    // their start code, so values seeded in prefs before the call are visible in its fields
    // afterwards. The pointer is borrowed from the game object. A loop that calls this repeatedly
    // destroys the object and runs a frame before the next call, so that no earlier manager stays
    // alive beside the new one.
    GameManager* MakeManager() {
        auto* object = engine::GameObject::Create("GameManager");
        object->AddComponent<ItCanOnlyBeOne>();
        auto* gm = object->AddComponent<GameManager>();
        Frame();
        return gm;
    }
};

}  // namespace

// A stored flag is true when it equals 1.0 exactly, and a missing key counts as true. The 0.5 and
// 2.0 rows separate this from a plain nonzero test, which would accept both.
TEST_F(GameManagerTest, BooleanSettingsAreFloatsAndOnlyOneReadsTrue) {
    struct Case {
        const char* what;
        bool store;
        float value;
        bool expected;
    } cases[] = {{"missing", false, 0.0f, true},
                 {"one", true, 1.0f, true},
                 {"zero", true, 0.0f, false},
                 {"half", true, 0.5f, false},
                 {"two", true, 2.0f, false}};
    for (const Case& c : cases) {
        // Wiping the store makes "missing" really missing and gives each row a first session
        // again. The music key is not written in this loop, so isMusicOn shows the default of true
        // whatever the sound value is.
        prefs->DeleteAll();
        if (c.store) prefs->SetFloat(GameManager::kKeySoundActive, c.value);
        GameManager* gm = MakeManager();
        EXPECT_EQ(gm->isSoundOn, c.expected) << c.what;
        EXPECT_TRUE(gm->isMusicOn) << c.what;
        EXPECT_TRUE(gm->firstSession) << c.what;
        // The frame after Destroy lets the removal finish before the next pass builds another
        // object under the same name.
        engine::GameObject::Destroy(gm->gameObject());
        Frame();
    }

    GameManager* gm = MakeManager();
    gm->isSoundOn = false;
    gm->isMusicOn = true;
    // ChangeSound writes both flags from the fields to the store, as 0.0 and 1.0. The -1.0
    // fallback in the reads below tells a key that was not written from a stored zero.
    gm->ChangeSound();
    EXPECT_EQ(prefs->GetFloat(GameManager::kKeySoundActive, -1.0f), 0.0f);
    EXPECT_EQ(prefs->GetFloat(GameManager::kKeyMusicActive, -1.0f), 1.0f);
}

// Either source is enough to turn debugging on: a stored 1.0 without a setting, or the setting
// "true" without a stored value.
TEST_F(GameManagerTest, TheDebugFlagComesFromTheStoredFlagOrTheSetting) {
    struct Case {
        const char* what;
        std::optional<float> stored;
        const char* setting;
        bool debug;
    } cases[] = {{"neither", std::nullopt, nullptr, false},
                 {"stored", 1.0f, nullptr, true},
                 {"stored off", 0.0f, "false", false},
                 {"setting", std::nullopt, "true", true}};
    // The row order matters. DeleteAll clears the prefs but not the global settings, so the rows
    // without a setting come first, and the row that writes "true" comes last, where it can't
    // reach another row.
    for (const Case& c : cases) {
        prefs->DeleteAll();
        // The optional keeps "no key" apart from a stored 0.0, which is a row of its own.
        if (c.stored) prefs->SetFloat(GameManager::kKeyIsDebug, *c.stored);
        if (c.setting) engine::Settings::Global().Set(GameManager::kSettingDebugGame, c.setting);
        GameManager* gm = MakeManager();
        EXPECT_EQ(gm->DebugGame, c.debug) << c.what;
        engine::GameObject::Destroy(gm->gameObject());
        Frame();
    }
}

// The mapping is a fixed table with "en" as the fallback: Dutch and Unknown both end there,
// Catalan and Basque share "es" with Spanish, and the three Chinese names give "ko".
TEST_F(GameManagerTest, DefaultLanguageComesFromTheSystemLanguageAndAStoredOneWins) {
    struct Case {
        const char* system;
        const char* code;
    } cases[] = {{"Chinese", "ko"},
                 {"ChineseSimplified", "ko"},
                 {"ChineseTraditional", "ko"},
                 {"Korean", "ko"},
                 {"Catalan", "es"},
                 {"Basque", "es"},
                 {"Spanish", "es"},
                 {"Dutch", "en"},
                 {"Japanese", "ja"},
                 {"Russian", "ru"},
                 {"Unknown", "en"}};
    for (const Case& c : cases) EXPECT_EQ(GameManager::DefaultLanguageFor(c.system), c.code) << c.system;

    GameManager* gm = MakeManager();
    // With no language stored, ActiveLanguage maps the system language and also writes the result
    // back, so Catalan leaves "es" in both the field and the prefs.
    engine::Settings::Global().Set("systemLanguage", "Catalan");
    gm->ActiveLanguage();
    EXPECT_EQ(gm->currentLanguage, "es");
    EXPECT_EQ(prefs->GetString(GameManager::kKeyCurrentLanguage), "es");

    // The system language is still Catalan, which would give "es". Getting "fr" shows that the
    // stored code is looked at first.
    prefs->SetString(GameManager::kKeyCurrentLanguage, "fr");
    gm->ActiveLanguage();
    EXPECT_EQ(gm->currentLanguage, "fr");
    // The settings are global and outlive this manager, so the Catalan entry is overwritten before
    // another test can read it.
    engine::Settings::Global().Set("systemLanguage", "");
}

// The rows sit on both sides of two limits on height divided by width. 1920/1080 is about 1.78 and
// normal, while 1800/1000 is exactly 1.8 and no longer is. 1400/1000 is exactly 1.4 and not
// isIpad, while 1399/1000 is 1.399 and is. A tablet shape such as 2048/1536, about 1.33, sets both
// flags, so they don't exclude each other.
TEST_F(GameManagerTest, ScreenRatioFlagsFollowTheScreenAtTheThresholds) {
    struct Case {
        int w, h;
        bool normal, ipad;
    } cases[] = {{1080, 1920, true, false},  {1080, 2160, false, false}, {1536, 2048, true, true},
                 {1000, 1800, false, false}, {1000, 1400, true, false},  {1000, 1399, true, true}};
    GameManager* gm = MakeManager();
    for (const Case& c : cases) {
        // A resized window changes the flags by itself.
        engine->SetScreenSize(c.w, c.h);
        EXPECT_EQ(gm->isNormalRatio, c.normal) << c.w << "x" << c.h;
        EXPECT_EQ(gm->isIpad, c.ipad) << c.w << "x" << c.h;
    }
}

namespace {

// The manager with every director its focus handling looks at, and a device clock the test moves.
class FocusTest : public GameManagerTest {
  protected:
    // The clock is replaced before the manager is built, so the manager works with the test's time
    // from its first frame. The closing frame starts the directors before a test sets their
    // fields.
    void SetUp() override {
        GameManagerTest::SetUp();
        // The lambda reads `now` at each call, so a later change to that field is seen without
        // installing the clock again.
        GameManager::deviceClock = [this] { return now; };
        gm = MakeManager();
        auto* directors = engine::GameObject::Create("Directors");
        game = directors->AddComponent<GameDirector>();
        directors->AddComponent<NetworkDirector>();
        ads = directors->AddComponent<AdsDirector>();
        purchases = directors->AddComponent<PurchaseDirector>();
        social = directors->AddComponent<FacebookDirector>();
        Frame();
    }
    // Goes to the background, comes back after `away`, and runs the frames after it.
    void AwayFor(std::chrono::seconds away) {
        // The clock moves between the two calls, while the game is in the background, so the
        // absence the manager measures is exactly `away`.
        engine->SetApplicationPause(true);
        now += away;
        engine->SetApplicationPause(false);
        Frames(15);  // 0.5 s: past the 0.3 s delay of the restart
    }

    // A fixed starting point keeps the results independent of the real date; the tests depend on
    // differences alone.
    GameManager::DateTime now = GameManager::DateTime(std::chrono::hours(1000));
    GameManager* gm = nullptr;
    GameDirector* game = nullptr;
    AdsDirector* ads = nullptr;
    PurchaseDirector* purchases = nullptr;
    FacebookDirector* social = nullptr;
};

}  // namespace

// The limit is inclusive: 239 s does nothing and 240 s restarts. The remaining rows stay at 240 s
// and change one condition each, so a failing row names the condition that no longer holds the
// restart back. The restart is recognised by the error it logs.
TEST_F(FocusTest, ReturnAfterFourMinutesRestartsThroughTheDisconnectionMessage) {
    struct Case {
        const char* what;
        std::chrono::seconds away;
        Structs::GameState state;
        bool ad, purchase, login;
        bool restarts;
    } cases[] = {
        {"3:59 in the menu", 239s, Structs::GameState::NoGame, false, false, false, false},
        {"4:00 in the menu", 240s, Structs::GameState::NoGame, false, false, false, true},
        {"4:00 during a match", 240s, Structs::GameState::StrategyPhase, false, false, false, false},
        {"4:00 with an advert", 240s, Structs::GameState::NoGame, true, false, false, false},
        {"4:00 while purchasing", 240s, Structs::GameState::NoGame, false, true, false, false},
        {"4:00 while logging in", 240s, Structs::GameState::NoGame, false, false, true, false},
    };
    for (const Case& c : cases) {
        // One manager and one set of directors serve all rows, so every condition is written again
        // on each pass, including those that go back to false.
        game->gameState = c.state;
        game->vsIA = true;  // keeps the room connection out of this case
        ads->isShowingAd = c.ad;
        purchases->isPurchasing = c.purchase;
        social->isLogging = c.login;
        // A fresh capture for each pass keeps the restart logged by an earlier row from counting
        // for a later one.
        engine::LogCapture log;
        AwayFor(c.away);
        EXPECT_EQ(log.ContainsError("ReconnectWithMessage"), c.restarts) << c.what;
        EXPECT_TRUE(gm->applicationHasFocus) << c.what;
    }
}

// The room is dropped when a match phase is running and the opponent is not the computer.
// StrategyPhase appears twice to show this: with vsIA false it drops, with vsIA true it does not.
// Matchmaking and FinishGame don't count as a running match.
TEST_F(FocusTest, GoingToTheBackgroundDropsTheRoomOnlyDuringAnOnlineMatch) {
    struct Case {
        Structs::GameState state;
        bool vsIA;
        bool drops;
    } cases[] = {
        {Structs::GameState::StrategyPhase, false, true}, {Structs::GameState::ShotingPhase, false, true},
        {Structs::GameState::NoGame, false, false},       {Structs::GameState::Matchmaking, false, false},
        {Structs::GameState::FinishGame, false, false},   {Structs::GameState::StrategyPhase, true, false},
    };
    for (const Case& c : cases) {
        game->gameState = c.state;
        game->vsIA = c.vsIA;
        engine::LogCapture log;
        engine->SetApplicationPause(true);
        engine->SetApplicationPause(true);  // a repeated pause does nothing more
        EXPECT_FALSE(gm->applicationHasFocus);
        EXPECT_EQ(log.Contains("ForceReconnect"), c.drops) << static_cast<int>(c.state) << " vsIA " << c.vsIA;
        // Coming back restores the focus, so the pause in the next row is a real change again. The
        // clock has not moved, so the absence is zero and the four-minute restart stays out of
        // this test.
        engine->SetApplicationPause(false);
    }
}

TEST_F(GameManagerTest, SoundSwitchesPostTheirEventsOnTheManagerAndReachTheMixer) {
    // The audio system has to exist before the manager is built, because the manager posts its
    // switch events while starting and the recorder must catch them.
    auto* audio = engine->AddSystem<engine::AudioSystem>();
    // The sound content maps the switch events onto the mixer's switches.
    audio->LoadBank(engine::SoundBank("Init")
                        .AddControl("UI_Setting_Fx_On", engine::AudioEventAction::SoundOn)
                        .AddControl("UI_Setting_Fx_Off", engine::AudioEventAction::SoundOff)
                        .AddControl("UI_Setting_Music_On", engine::AudioEventAction::MusicOn)
                        .AddControl("UI_Setting_Music_Off", engine::AudioEventAction::MusicOff));
    // Only the sound key is stored. Music falls back to true, so starting posts Fx_Off followed by
    // Music_On.
    prefs->SetFloat(GameManager::kKeySoundActive, 0.0f);
    GameManager* gm = MakeManager();
    engine::AudioRecorder* posted = audio->recorder();
    EXPECT_EQ(posted->PostedNames(), (std::vector<std::string>{"UI_Setting_Fx_Off", "UI_Setting_Music_On"}));
    // The emitter name is the one MakeManager gives the game object, which shows that the events
    // are posted on the manager's own object.
    for (const auto& event : posted->posted()) EXPECT_EQ(event.emitterName, "GameManager");
    EXPECT_FALSE(audio->soundOn());
    EXPECT_TRUE(audio->musicOn());

    // Clearing the recorder leaves just the events of the next call in the list, so the comparison
    // can be exact.
    posted->Clear();
    // Both Off events are posted, even though the sound effects were off already.
    gm->TurnOffAudio();
    EXPECT_EQ(posted->PostedNames(), (std::vector<std::string>{"UI_Setting_Fx_Off", "UI_Setting_Music_Off"}));
    EXPECT_FALSE(audio->musicOn());

    posted->Clear();
    // Only isSoundOn is changed here, yet SetAudio also turns the music on again. TurnOffAudio
    // therefore silences the mixer without touching the isMusicOn flag.
    gm->isSoundOn = true;
    gm->SetAudio();
    EXPECT_EQ(posted->PostedNames(), (std::vector<std::string>{"UI_Setting_Fx_On", "UI_Setting_Music_On"}));
    EXPECT_TRUE(audio->soundOn());
    EXPECT_TRUE(audio->musicOn());
}

TEST_F(GameManagerTest, BackgroundSuspendsTheAudioAndTheForegroundWakesIt) {
    auto* audio = engine->AddSystem<engine::AudioSystem>();
    MakeManager();
    engine->SetApplicationPause(true);
    engine->SetApplicationPause(true);  // a repeated pause does nothing more
    EXPECT_TRUE(audio->isSuspended());
    EXPECT_EQ(audio->recorder()->suspends(), 1);
    EXPECT_EQ(audio->recorder()->resumes(), 0);
    engine->SetApplicationPause(false);
    // A second resume is ignored like a second pause: the counters below stay at one suspend and
    // one resume.
    engine->SetApplicationPause(false);
    EXPECT_FALSE(audio->isSuspended());
    EXPECT_EQ(audio->recorder()->suspends(), 1);
    EXPECT_EQ(audio->recorder()->resumes(), 1);
}

// Loading starts from an empty hub: a handler added beforehand is dropped, and the manager's own
// ChangeSound handler is added after the clearing. The order matters, since subscribing first
// would lose that handler too.
TEST_F(GameManagerTest, LoadDataClearsTheHubAndSubscribesChangeSoundUntilDestroyed) {
    int beginTurns = 0;
    EventsManager::OnBeginTurn.Add(&beginTurns, "t", [&] { ++beginTurns; });
    GameManager* gm = MakeManager();
    gm->LoadData();
    EventsManager::CastBeginTurn();
    EXPECT_EQ(beginTurns, 0);

    gm->isMusicOn = false;
    // The stored 0.0 is the proof that the event reached ChangeSound, since nothing else here
    // saves the music flag.
    EventsManager::CastChangeSound();
    EXPECT_EQ(prefs->GetFloat(GameManager::kKeyMusicActive, -1.0f), 0.0f);

    engine::GameObject::Destroy(gm->gameObject());
    Frame();
    // The events are static and outlive the manager, so a handler left behind would be called on a
    // destroyed object.
    EXPECT_EQ(EventsManager::OnChangeSound.count(), 0);
}

// Clearing the hub also removes the profile's handler, so each load has to add it back. Loading
// twice and finding a count of 1 rules out both a lost subscription and a doubled one.
TEST_F(GameManagerTest, TheProfileStillHearsItsClubRankAfterEveryLoadingClearsTheHub) {
    GameManager* gm = MakeManager();
    auto* profile = gm->gameObject()->AddComponent<PlayerManager>();
    Frame();
    ASSERT_EQ(gm->playerManager.get(), profile);
    // The event carries a player id, and the profile takes the new role when that id is its own,
    // here 7.
    profile->idplayers = 7;
    gm->LoadData();
    gm->LoadData();
    EventsManager::CastChangePlayerRole(7, Structs::ClubRoles::Honorary);
    EXPECT_EQ(profile->currentClubRole(), Structs::ClubRoles::Honorary);
    EXPECT_EQ(EventsManager::OnChangePlayerRole.count(), 1);
}

TEST_F(GameManagerTest, TheBootSceneBuildsOneManagerThatTicksTheHubAndSurvivesReloads) {
    // The counters are attached before the scene exists, so ticks from the first frames of the new
    // manager are counted as well.
    int updates = 0, fixed = 0, late = 0;
    EventsManager::OnUpdate.Add(&updates, "t", [&] { ++updates; });
    EventsManager::OnFixedUpdate.Add(&fixed, "t", [&] { ++fixed; });
    EventsManager::OnLateUpdate.Add(&late, "t", [&] { ++late; });
    prefs->SetInt(GameManager::kKeyFtueStep, 12);

    RegisterGameScenes();
    engine::SceneManager::LoadSceneAsync(kBootScene);
    Frames(2);
    GameManager* first = GameManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ftueStep, 12);
    EXPECT_EQ(engine->targetFrameRate(), 30);
    EXPECT_EQ(Structs::listKitColors.size(), 20u);
    EXPECT_FALSE(first->currentLanguage.empty()) << "the permissions manager applies the language";
    EXPECT_GT(updates, 0);
    EXPECT_GT(fixed, 0);
    EXPECT_GT(late, 0);

    // The store still holds 12, so a manager that was replaced or read its prefs again would show
    // 12 in place of 13.
    first->ftueStep = 13;
    // Starting again from zero makes the next count exact: three frames give three ticks from one
    // manager, and more if a second one ticked the hub too.
    updates = 0;
    engine::SceneManager::LoadSceneAsync(kBootScene);
    Frames(3);
    EXPECT_EQ(updates, 3) << "the copy being removed does not tick the hub";
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(first->ftueStep, 13) << "the first manager keeps its fields";
    int managers = 0;
    // Counts managers by type over the active components, so a leftover copy is found even when
    // Instance() still returns the first one.
    for (engine::Component* c : engine->ActiveComponents())
        managers += dynamic_cast<GameManager*>(c) != nullptr;
    EXPECT_EQ(managers, 1);
}

TEST_F(GameManagerTest, GamesServicesResultSetsTheSignInState) {
    GameManager* gm = MakeManager();
    auto* profile = gm->gameObject()->AddComponent<PlayerManager>();
    // No frame has run since the profile was added, so the link is set by hand rather than left to
    // the manager's start code.
    gm->playerManager = profile;
    profile->iosaccount = "ios-1";
    profile->googleaccount = "google-1";
    gm->ActionConnectionResultReceived();  // no games-services manager: not connected
    EXPECT_EQ(gm->gameCenterState, Structs::GameCenterState::Disconnected);
    EXPECT_FALSE(gm->wantToConnectGameCenter);
    EXPECT_EQ(prefs->GetFloat(GameManager::kKeyWantConnectGameCenter, -1.0f), 0.0f);
    // Both account ids are cleared and queued for the save, iOS first.
    EXPECT_TRUE(profile->iosaccount.empty());
    EXPECT_TRUE(profile->googleaccount.empty());
    // These two checks must stop the test on failure, because the lines after them dereference the
    // optional and index the list.
    ASSERT_TRUE(profile->poolSaveData.has_value());
    const auto& queued = profile->poolSaveData->listFieldsValues;
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0].key, "iosaccount");
    EXPECT_EQ(queued[1].key, "googleaccount");
    EXPECT_EQ(queued[1].value, "");

    auto* services = engine::GameObject::Create("Services")->AddComponent<GameServicesManager>();
    Frame();
    // The state is set directly, so no real sign-in is needed; the manager reads it when the
    // result callback runs.
    services->connectionState = GameServicesManager::ConnectionStates::Connected;
    gm->ActionConnectionResultReceived();
    EXPECT_EQ(gm->gameCenterState, Structs::GameCenterState::Connected);
    EXPECT_EQ(prefs->GetFloat(GameManager::kKeyWantConnectGameCenter, -1.0f), 1.0f);
}

TEST_F(GameManagerTest, PauseLoteryAndDeviceTexts) {
    GameManager* gm = MakeManager();
    // DoPause is a toggle: the first call freezes the time scale at 0 and the second brings it
    // back to 1.
    gm->DoPause();
    EXPECT_TRUE(gm->isPaused);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    gm->DoPause();
    EXPECT_FALSE(gm->isPaused);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // The draw is random, so the two bounds are repeated fifty times: a chance of 100 has to win
    // every time and a negative one has to lose every time.
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(GameManager::Lotery(100.0f));
        EXPECT_FALSE(GameManager::Lotery(-0.5f));
    }

    // The version is read from two digits after "API-". "API-29" gives 29, while "API-3", "API-x9"
    // and text without the marker give 0, which means no version was found.
    struct Case {
        const char* os;
        int api;
    } cases[] = {
        {"Android OS 10 / API-29 (QKQ1)", 29}, {"Linux 6.1", 0}, {"API-", 0}, {"API-3", 0}, {"API-x9", 0}};
    for (const Case& c : cases) EXPECT_EQ(GameManager::ParseAndroidApiVersion(c.os), c.api) << c.os;
    // This is the well-known MD5 digest of "abc"; it also fixes the output as 32 lower-case
    // hexadecimal digits.
    EXPECT_EQ(GameManager::GetMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}
