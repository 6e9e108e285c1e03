/*
 * Runs the complete start-up routine against a local web service and checks where it ends: at the
 * menu, in the tutorial scene or behind a message box. Each test first puts stored preferences,
 * hooks and the service's configuration in place, then calls Boot and pumps frames until the
 * expected state is reached. The outcome is read from the log's progress lines, the loaded scenes,
 * the preferences and the lists recorded by the fixture. Tests that reconnect first wait for the
 * old menu to go, since it would otherwise satisfy the wait for the new one.
 */
#include "core/SplashDirector.h"

#include <gtest/gtest.h>

#include <ostream>

#include <fstream>

#include "core/AssetBundleDirector.h"
#include "core/ChestHooks.h"
#include "core/GameInfoManager.h"
#include "core/NetworkHooks.h"
#include "engine/audio/AudioSystem.h"
#include "platform/Json.h"
#include "platform/PersistentFiles.h"
#include "tests/core/ShippedData.h"
#include "tests/core/StartupFixture.h"
#include "tutorial/TutorialGameDirector.h"

namespace startup_test {
namespace {

// How often the intro played: its logo sound followed by the music switch.
int IntroSounds(engine::AudioSystem& audio) {
    const std::vector<std::string> names = audio.recorder()->PostedNames();
    int n = 0;
    // Compares neighbouring names, so the two sounds count only when one directly follows the
    // other. Writing i + 1 < size, not i < size - 1, keeps an empty list from wrapping around to a
    // huge unsigned bound.
    for (size_t i = 0; i + 1 < names.size(); ++i)
        n += names[i] == "UI_Intro_HalvornLogo" && names[i + 1] == "Start_Music_Switch";
    return n;
}

// Counts instead of looking up by name, so that a scene loaded twice is noticed.
int LoadedScenes(const std::string& name) {
    int n = 0;
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) n += scene->name() == name;
    return n;
}

// The reference run with nothing stored beforehand; the fourteen progress values here are the
// count the reconnection test relies on.
TEST_F(StartupTest, AFirstStartGoesThroughTheLoadingSceneToTheMenuWithTheProgressInOrder) {
    // Added before Boot so that its recorder is there when the intro plays.
    auto* audio = engine->AddSystem<engine::AudioSystem>();
    StartService();
    // Must exist before Boot, as Progress reads the routine's steps from the captured lines.
    engine::LogCapture log;
    Boot();
    ASSERT_TRUE(PumpUntil(MenuUp)) << "the menu never came up";
    EXPECT_EQ(Progress(log), (std::vector<int>{0, 10, 20, 30, 40, 45, 50, 55, 60, 65, 70, 80, 90, 100}));
    EXPECT_TRUE(log.Contains("MenuDirector: the menu is up"));
    EXPECT_EQ(engine::GameObject::Find("PermissionsManager"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("SplashScreen"), nullptr);
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_TRUE(GameManager::Instance()->playerManager->isUserLoaded);
    // The fallback 0 differs from the service's data version 1, so this passes only if the version
    // was really stored.
    EXPECT_EQ(prefs->GetInt(SplashDirector::kKeyVersionData, 0), 1);
    EXPECT_TRUE(core::IsChestsLoaded());
    EXPECT_TRUE(disconnections.empty());
    EXPECT_EQ(IntroSounds(*audio), 1);
}

// ---- return reminders

struct RemindersCase {
    const char* name;
    // When false, nothing is stored and the start counts as the first one.
    bool storedFirstSessionFalse;
    // Pairs of id and delay in hours, in the order in which they are scheduled.
    std::vector<std::pair<std::string, long>> expected;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in failures instead
// of its raw bytes.
void PrintTo(const RemindersCase& c, std::ostream* os) {
    *os << c.name;
}

class RemindersTest : public StartupTest, public ::testing::WithParamInterface<RemindersCase> {};

TEST_P(RemindersTest, ScheduledByTheRoutine) {
    if (GetParam().storedFirstSessionFalse) prefs->SetBool(GameManager::kKeyFirstSession, false);
    StartService();
    Boot();
    ASSERT_TRUE(PumpUntil(MenuUp));
    std::vector<std::pair<std::string, long>> got;
    // The fixture has already turned the delays from seconds into whole hours, so 172800 s arrives
    // here as 48.
    for (const Reminder& r : reminders) got.emplace_back(r.id, r.hours);
    EXPECT_EQ(got, GetParam().expected);
    // Holds for both cases: the first start must store false itself. The fallback true makes an
    // absent value fail.
    EXPECT_FALSE(prefs->GetBool(GameManager::kKeyFirstSession, true));
}

// A first start schedules five reminders, a later one just RETURN. The numbered ones are days in
// hours: RETURN_7 is 7 * 24 = 168. The last argument names the tests after the cases; GoogleTest
// requires such names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Starts, RemindersTest,
                         ::testing::Values(RemindersCase{"First",
                                                         false,
                                                         {{"RETURN", 48},
                                                          {"RETURN_1", 24},
                                                          {"RETURN_7", 168},
                                                          {"RETURN_14", 336},
                                                          {"RETURN_28", 672}}},
                                           RemindersCase{"Later", true, {{"RETURN", 48}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- data tables: the device's caches or afresh

struct TablesCase {
    const char* name;
    int storedVersionData;   // -1: none stored
    int serviceVersionData;  // the shipped data is version 1
    int expectedMaxCups;     // 7777 the device's cache, 4242 the web service, else the shipped value
    int expectedVersionData;
};

void PrintTo(const TablesCase& c, std::ostream* os) {
    *os << c.name;
}

class TablesTest : public StartupTest, public ::testing::WithParamInterface<TablesCase> {};

// Tells three sources of the same table apart by one number: the device's cache is given 7777
// cups, the service's file 4242, and the shipped file keeps its own value. The maxCups in use
// after the start therefore shows which source was loaded.
TEST_P(TablesTest, LoadedFromWhereTheStoredDataVersionSays) {
    const TablesCase& c = GetParam();
    auto shipped = platform::ParseJson(core_testing::ShippedInfoText()).Value();
    const int shippedMaxCups = shipped["gameplayStat"]["maxCups"].get<int>();
    auto cache = shipped;
    cache["gameplayStat"]["maxCups"] = 7777;
    // Stored in every case, including those that must ignore it, so that wrong use of the cache
    // shows up as 7777.
    prefs->SetString(GameInfoManager::kCacheKey, CryptManager::EncryptString(platform::DumpJson(cache)));
    // For -1 the key stays absent, which is a different state from a stored version 0.
    if (c.storedVersionData >= 0) prefs->SetInt(SplashDirector::kKeyVersionData, c.storedVersionData);
    auto served = shipped;
    served["gameplayStat"]["maxCups"] = 4242;
    const std::string servedFile = folder.path() + "/served_info.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // service is started.
    std::ofstream(servedFile) << platform::DumpJson(served);
    // StartService applies this after its defaults, so both values replace the ones set there.
    StartService([&](webservice::ServiceConfig& config) {
        config.versionData = c.serviceVersionData;
        config.gameDataFile = servedFile;
    });
    Boot();
    ASSERT_TRUE(PumpUntil(MenuUp));
    // 0 in a case stands for the shipped value, read from the file above so that a change to the
    // shipped data does not break the test.
    const int expected = c.expectedMaxCups == 0 ? shippedMaxCups : c.expectedMaxCups;
    EXPECT_EQ(GameManager::Instance()->gameInfoManager->gameplayStat.maxCups, expected);
    EXPECT_EQ(prefs->GetInt(SplashDirector::kKeyVersionData, -1), c.expectedVersionData);
}

// The stored version is compared with the service's. Stored 2 against 1 keeps the cache and leaves
// 2 in place; stored 1 against 2 fetches the served table, 4242, and stores 2. With none stored,
// the shipped table is used and 1 is stored.
INSTANTIATE_TEST_SUITE_P(Versions, TablesTest,
                         ::testing::Values(TablesCase{"StoredEqualUsesTheCache", 1, 1, 7777, 1},
                                           TablesCase{"StoredHigherUsesTheCacheAndKeepsIt", 2, 1, 7777, 2},
                                           TablesCase{"NoneStoredTakesTheCurrentShippedData", -1, 1, 0, 1},
                                           TablesCase{"StoredLowerFetchesFromTheService", 1, 2, 4242, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the version service stops the routine

struct StopCase {
    const char* name;
    bool maintenance;
    const char* minimumGameVersion;
    // The expected title of the box, not its body text.
    const char* message;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class VersionStopTest : public StartupTest, public ::testing::WithParamInterface<StopCase> {};

// Both answers must stop the routine before its first progress line, with the loading scene still
// up and one message box showing.
TEST_P(VersionStopTest, TheRoutineWaitsBehindTheMessage) {
    const StopCase& c = GetParam();
    StartService([&](webservice::ServiceConfig& config) {
        config.inMaintenance = c.maintenance;
        config.minimumGameVersion = c.minimumGameVersion;
    });
    engine::LogCapture log;
    Boot();
    ASSERT_TRUE(PumpUntil([&] { return !Boxes().empty(); }));
    // Fifty more frames after the box appeared give a routine that wrongly went on the time to log
    // progress, or to open a second box.
    PumpFor(50);
    EXPECT_EQ(BoxTitles(), (std::vector<std::string>{c.message}));
    EXPECT_TRUE(Progress(log).empty()) << "the routine went past the version step";
    EXPECT_NE(engine::SceneManager::GetSceneByName(SplashDirector::kLoadingScene), nullptr);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("1-Menu"), nullptr);
    if (c.maintenance) {
        // The button restarts the loading scene, which asks again and is told the same.
        engine::Ref<engine::GameObject> first = engine::GameObject::Find("SplashScreen");
        Boxes()[0]->ButtonOK();
        // The new scene has an object of the same name, so finding "SplashScreen" alone could
        // return the old one. The reference turns false once the first object is destroyed, which
        // proves the restart.
        ASSERT_TRUE(PumpUntil([&] { return !first && engine::GameObject::Find("SplashScreen"); }));
        ASSERT_TRUE(PumpUntil([&] { return !Boxes().empty(); }));
        EXPECT_EQ(BoxTitles(), (std::vector<std::string>{c.message}));
        EXPECT_TRUE(Progress(log).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, VersionStopTest,
                         ::testing::Values(StopCase{"Maintenance", true, "", "Under maintenance"},
                                           StopCase{"RefusedVersion", false, "9.0.0", "New version"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the games-services sign-in step

enum class SignIn { NoHook, Connected, Failed, NeverAnswers };

struct SignInCase {
    const char* name;
    // Stored before the start as the player's wish to connect; when false, the login hook must not
    // be called.
    bool wanted;
    SignIn answer;
    int expectedLogins;
    Structs::GameCenterState expectedState;
};

void PrintTo(const SignInCase& c, std::ostream* os) {
    *os << c.name;
}

class SignInTest : public StartupTest, public ::testing::WithParamInterface<SignInCase> {};

// However the sign-in ends, the start must reach the menu and the stored wish must be cleared.
// Frames of 0.5 s let the 30 s wait for a silent sign-in pass in about 60 frames.
TEST_P(SignInTest, EndsAndIsNotAskedForAgain) {
    const SignInCase& c = GetParam();
    prefs->SetBool(GameManager::kKeyWantConnectGameCenter, c.wanted);
    int logins = 0;
    core::StartupHooks& hooks = core::Startup();
    if (c.answer == SignIn::NoHook) {
        // Without a hook a wanted sign-in ends as Disconnected, with no login counted.
        hooks.gamesServicesLogin = nullptr;
    } else {
        // Connected and Failed call done before the hook returns; NeverAnswers drops it, leaving
        // the routine to its time limit. The hook returns true in all three cases. It counts into
        // a local variable, which is valid because the frames are pumped inside this test.
        hooks.gamesServicesLogin = [&logins, answer = c.answer](std::function<void(bool)> done) {
            ++logins;
            if (answer != SignIn::NeverAnswers) done(answer == SignIn::Connected);
            return true;
        };
    }
    StartService();
    Boot();
    // A sign-in that never answers is given up after 30 s.
    ASSERT_TRUE(PumpUntil(MenuUp, 0.5));
    EXPECT_EQ(logins, c.expectedLogins);
    EXPECT_EQ(GameManager::Instance()->gameCenterState, c.expectedState);
    // The fallback true means that false can come only from a stored value.
    EXPECT_FALSE(prefs->GetBool(GameManager::kKeyWantConnectGameCenter, true));
    EXPECT_FALSE(GameManager::Instance()->wantToConnectGameCenter);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SignInTest,
    ::testing::Values(
        SignInCase{"NotWanted", false, SignIn::Connected, 0, Structs::GameCenterState::None},
        SignInCase{"Connected", true, SignIn::Connected, 1, Structs::GameCenterState::Connected},
        SignInCase{"Failed", true, SignIn::Failed, 1, Structs::GameCenterState::Disconnected},
        SignInCase{"NeverAnswers", true, SignIn::NeverAnswers, 1, Structs::GameCenterState::Disconnected},
        SignInCase{"NoGamesServices", true, SignIn::NoHook, 0, Structs::GameCenterState::Disconnected}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the content packs of the later stadiums

TEST_F(StartupTest, FromTheFifthStadiumTheShippedContentPacksComeFromTheService) {
    // Two runs in one test: the first with a new profile, which must not load the characters pack,
    // the second after the profile has been moved on.
    StartService();
    Boot();
    ASSERT_TRUE(PumpUntil(MenuUp));
    ASSERT_NE(AssetBundleDirector::instance, nullptr);
    EXPECT_FALSE(AssetBundleDirector::instance->HasBundle(AssetBundleDirector::kCharactersBundle));

    // The player has reached the fifth stadium, on this device only.
    PlayerManager* profile = GameManager::Instance()->playerManager.get();
    // Stadiums count from 0 here, so 4 is the fifth. It has to be saved locally before the
    // reconnection, because the next run loads the profile again.
    profile->max_stadium = 4;
    profile->ForceToSaveLocalData();
    ASSERT_TRUE(core::Reconnect());
    // The old menu must be gone first; otherwise MenuUp could hold at once and the checks below
    // would look at the first run.
    ASSERT_TRUE(PumpUntil([] { return !engine::SceneManager::GetSceneByName("1-Menu"); }));
    ASSERT_TRUE(PumpUntil(MenuUp));
    EXPECT_TRUE(AssetBundleDirector::instance->HasBundle(AssetBundleDirector::kCharactersBundle));
    EXPECT_TRUE(AssetBundleDirector::instance->HasBundle(AssetBundleDirector::kStadiumsBundle));
    // The number is padded with zeros, to two digits for stadiums and to three for characters: 5
    // gives 05, 33 gives 033.
    EXPECT_EQ(AssetBundleDirector::LoadStadium(5), "Bundles/stadiums/Stadium_05");
    EXPECT_EQ(AssetBundleDirector::LoadCharacter(33), "Bundles/characters/Character_033");
    EXPECT_TRUE(platform::PersistentFiles().Exists("Bundles/characters_1"));
}

// ---- the drill instead of the menu

TEST_F(StartupTest, WhileTheDrillIsToBePlayedTheTutorialSceneIsLoadedAndStarted) {
    // Registers a scene holding just the director, before Boot, so that the routine finds it when
    // it picks the drill over the menu.
    engine::SceneManager::RegisterScene("2-Tutorial", [](engine::Scene&) {
        engine::GameObject::Create("TutorialGameDirector")->AddComponent<TutorialGameDirector>();
    });
    int started = 0;
    core::Startup().initTutorialGame = [&started] { ++started; };
    StartService();
    Boot();
    ASSERT_TRUE(PumpUntil([] {
        return engine::SceneManager::GetSceneByName("2-Tutorial") &&
               !engine::SceneManager::GetSceneByName(SplashDirector::kLoadingScene);
    }));
    EXPECT_TRUE(GameManager::Instance()->tutorialGameActive) << "a new profile still has the drill to play";
    // The hook must run exactly once, so a second start of the drill fails as well as none.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("1-Menu"), nullptr);
}

// ---- a reconnection runs the routine again

TEST_F(StartupTest, AReconnectionDuringTheRoutineReplacesItAndTheIntroIsNotReplayed) {
    // Reconnects twice, first while the routine is still running and then from the menu. The
    // recorder and the log keep their entries across runs, so the counts below are totals.
    auto* audio = engine->AddSystem<engine::AudioSystem>();
    StartService();
    engine::LogCapture log;
    Boot();
    // The first progress line shows that the routine is under way, so the reconnection really
    // interrupts it.
    ASSERT_TRUE(PumpUntil([&] { return !Progress(log).empty(); }));
    ASSERT_TRUE(core::Reconnect());
    ASSERT_TRUE(PumpUntil(MenuUp));
    // A first run that had survived would get these frames to load its own menu, which the scene
    // count below would show as 2.
    PumpFor(5);
    EXPECT_EQ(LoadedScenes("1-Menu"), 1);
    // The first run stopped at its splash wait; only the second scheduled its reminders.
    EXPECT_EQ(reminders.size(), 5u);
    // Still 1 after two runs, so the second one skipped the intro.
    EXPECT_EQ(IntroSounds(*audio), 1);

    // From the menu: the whole routine again.
    const size_t before = Progress(log).size();
    ASSERT_TRUE(core::Reconnect());
    ASSERT_TRUE(PumpUntil([] { return !engine::SceneManager::GetSceneByName("1-Menu"); }));
    ASSERT_TRUE(PumpUntil(MenuUp));
    // Subtracting the earlier count leaves the lines of this run: 14, the full list from 0 to 100.
    EXPECT_EQ(Progress(log).size() - before, 14u);
    EXPECT_EQ(IntroSounds(*audio), 1);
}

}  // namespace
}  // namespace startup_test
