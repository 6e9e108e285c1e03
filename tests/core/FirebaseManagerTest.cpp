/*
 * Checks the analytics and remote configuration service against a local SDK whose answers the
 * tests choose. Start-up goes through a dependency check, a fetch with activation, the
 * installation of the built-in defaults and a second fetch, and it raises one readiness event on
 * the way. If a step fails or never answers, start-up still ends after a bounded wait, and reads
 * fall back to the defaults. The other tests look at how event values become texts, how remote
 * numbers are converted, and when a scene load is reported.
 */
#include "core/FirebaseManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "tests/core/AnalyticsFixture.h"

namespace {

class FirebaseManagerTest : public AnalyticsTest {
  protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        readiness.clear();
        // Added after the base set-up and cleared list, so a test sees only the readiness events
        // of its own start-up.
        FirebaseManager::OnInit.Add(
            this, "test", [this](engine::Object*, bool completed) { readiness.push_back(completed); });
    }
    // One entry for each readiness event, so the size shows how often it was raised and the value
    // whether the first activation completed.
    std::vector<bool> readiness;
};

TEST_F(FirebaseManagerTest, StartUpTurnsAnalyticsOnAndEndsWithTheDefaultsInstalledAndFetchedAgain) {
    // Written before the start, so that the first fetch already finds it.
    WriteRemoteValues(R"({"wins_rate_us": 4})");
    EXPECT_EQ(firebase->RemoteConfig(), nullptr);
    // Sent before the service is ready; the check at the end shows that it is dropped and not kept
    // for later.
    firebase->SendEvent("too_early");
    StartService();

    EXPECT_EQ(readiness, std::vector<bool>{true});
    EXPECT_TRUE(firebase->IsInitiated());
    EXPECT_TRUE(firebase->analyticsIsInited);
    EXPECT_TRUE(RemoteConfigDefault::isCompletedFetched);
    // One fetch and activation come before the defaults are installed, and one after.
    EXPECT_EQ(sdk->CallCount(Call::Fetch), 2);
    EXPECT_EQ(sdk->CallCount(Call::Activate), 2);
    // No remote value is given for this key, so the default 5 answers, while the next key takes
    // the remote 4 over its default 2.
    EXPECT_EQ(firebase->GetValueInt("matchs_force_ia"), 5);
    EXPECT_EQ(firebase->GetValueInt("wins_rate_us"), 4);
    EXPECT_EQ(firebase->GetValueInt("max_cups_aim_assist"), 2000);
    EXPECT_EQ(firebase->GetValueString("ads_test_device_ids"), "");
    EXPECT_EQ(sdk->UserProperties().at("test_user"), "False");
    // Only the start-of-game event: the early send was dropped.
    ASSERT_EQ(EventNames(), std::vector<std::string>{"KickvaleInit"});
    EXPECT_EQ(Params(sdk->Events()[0]), std::vector<std::string>{"Inited=1"});
}

// Names the SDK step to disturb and what it does instead, followed by the two expected results:
// whether analytics was switched on, and the value carried by the readiness event.
struct SilentCase {
    const char* what;
    platform::LocalAnalyticsSdk::Call call;
    platform::LocalAnalyticsSdk::Outcome outcome;
    bool analyticsOn;
    bool firstActivationCompleted;
};

// Makes a failed case print its name instead of the raw bytes of the struct.
void PrintTo(const SilentCase& c, std::ostream* out) {
    *out << c.what;
}

class SilentSdkTest : public FirebaseManagerTest, public ::testing::WithParamInterface<SilentCase> {};

// Every way the SDK can fail or stay silent ends start-up with the readiness event raised once and the
// built-in defaults answering every read.
TEST_P(SilentSdkTest, EndsInTheDefaultsAfterABoundedWait) {
    const SilentCase& c = GetParam();
    WriteRemoteValues(R"({"matchs_force_ia": 0})");
    // Has to be set before Init, which begins the chain of SDK calls.
    sdk->SetOutcome(c.call, c.outcome);
    engine::LogCapture log;
    firebase->Init();
    // Twelve seconds of real time on the manual clock cover both bounded waits.
    for (int i = 0; i < 120 && !RemoteConfigDefault::isFetchFinished; ++i) Frame(0.1);
    // The loop also ends when the frames run out, so this tells a finished start-up from one that
    // is still waiting.
    ASSERT_TRUE(RemoteConfigDefault::isFetchFinished);
    EXPECT_EQ(readiness, std::vector<bool>{c.firstActivationCompleted});
    EXPECT_EQ(firebase->analyticsIsInited, c.analyticsOn);
    // Stays false even in the case where the first activation succeeded: readiness and a completed
    // fetch are separate states.
    EXPECT_FALSE(RemoteConfigDefault::isCompletedFetched);
    EXPECT_EQ(sdk->UserProperties().count("test_user"), 0u);
    EXPECT_EQ(firebase->GetValueInt("wins_rate_us"), 2);
    EXPECT_EQ(firebase->GetValueInt("max_cups_aim_assist"), 2000);
    EXPECT_EQ(RemoteConfigDefault::RemoteInt("wins_rate_us"), 2);
    EXPECT_TRUE(log.Contains("FirebaseManager"));

    // A late answer changes nothing: no second readiness event.
    sdk->FinishHangingTasks(true);
    Frames(5);
    EXPECT_EQ(readiness.size(), 1u);
}

using Call = platform::LocalAnalyticsSdk::Call;
using Outcome = platform::LocalAnalyticsSdk::Outcome;
// The expected flags show how far start-up got: analytics stays off only if the dependency check
// does not succeed. With the defaults hanging, the first activation is already over, so readiness
// is true. The names become parts of the test names and must be unique, made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, SilentSdkTest,
    ::testing::Values(
        SilentCase{"DependencyCheckFails", Call::CheckDependencies, Outcome::Fail, false, false},
        SilentCase{"DependencyCheckSilent", Call::CheckDependencies, Outcome::Hang, false, false},
        SilentCase{"DefaultsNeverInstalled", Call::SetDefaults, Outcome::Hang, true, true},
        SilentCase{"FetchSilent", Call::Fetch, Outcome::Hang, true, false},
        SilentCase{"ActivationFails", Call::Activate, Outcome::Fail, true, false},
        SilentCase{"ActivationSilent", Call::Activate, Outcome::Hang, true, false}),
    [](const auto& info) { return std::string(info.param.what); });

// Derives from the plain game fixture and not from the analytics one, so no local SDK is set up.
class NoSdkTest : public GameCoreTest {};

TEST_F(NoSdkTest, WithoutAnSdkTheGameGoesOnWithTheDefaults) {
    auto* manager = engine::GameObject::Create("GameManager");
    auto* firebase = manager->AddComponent<FirebaseManager>();
    manager->AddComponent<RemoteConfigDefault>();
    std::vector<bool> readiness;
    FirebaseManager::OnInit.Add(this, "test",
                                [&](engine::Object*, bool completed) { readiness.push_back(completed); });
    firebase->Init();
    Frames(3);
    EXPECT_EQ(readiness, std::vector<bool>{false});
    // Finished but not completed: the game may go on, although nothing was fetched.
    EXPECT_TRUE(RemoteConfigDefault::isFetchFinished);
    EXPECT_FALSE(RemoteConfigDefault::isCompletedFetched);
    EXPECT_EQ(firebase->GetValueInt("matchs_force_ia"), 5);
    // The full list of values is empty, while a single read still gets its default.
    EXPECT_TRUE(firebase->GetAllValues().empty());
}

TEST_F(FirebaseManagerTest, ValuesAreSentAsTheirTexts) {
    StartService();
    // Each type has its own text form: a whole float loses its decimals, so 250.0 is "250", and a
    // flag is written "True" with a capital.
    firebase->SendEvent(
        "map",
        {{"count", 3}, {"name", std::string("abc")}, {"ratio", 2.5f}, {"whole", 250.0f}, {"flag", true}});
    firebase->SendEvent("one_int", "n", 7);
    firebase->SendEvent("one_text", "t", "x");
    // The start-of-game event is first in the list, so the three sent here have the indices 1 to
    // 3.
    ASSERT_EQ(sdk->Events().size(), 4u);
    EXPECT_EQ(Params(sdk->Events()[1]),
              (std::vector<std::string>{"count=3", "name=abc", "ratio=2.5", "whole=250", "flag=True"}));
    EXPECT_EQ(Params(sdk->Events()[2]), std::vector<std::string>{"n=7"});
    EXPECT_EQ(Params(sdk->Events()[3]), std::vector<std::string>{"t=x"});
}

TEST_F(FirebaseManagerTest, ARemoteIntegerBeyond32BitsReadsAsItsLowerBits) {
    // The number is 2 to the power of 32 plus 2000, so its lower 32 bits are 2000. The second
    // value is a text and is expected to read as a number.
    WriteRemoteValues(R"({"max_cups_aim_assist": 4294969296, "matchs_force_ia": "7"})");
    StartService();
    EXPECT_EQ(firebase->GetValueInt("max_cups_aim_assist"), 2000);
    // The built-in default is 2000 as well, so this check is what shows that the remote value is
    // in use.
    EXPECT_EQ(firebase->GetValue("max_cups_aim_assist").LongValue(), 4294969296LL);
    EXPECT_EQ(firebase->GetValueInt("matchs_force_ia"), 7);
    EXPECT_FLOAT_EQ(firebase->GetValueFloat("matchs_force_ia"), 7.0f);
    // A key with neither a remote value nor a default reads as zero or false.
    EXPECT_EQ(firebase->GetValueInt("unknown_key"), 0);
    EXPECT_FALSE(firebase->GetValueBool("unknown_key"));
}

class TestUserTest : public FirebaseManagerTest,
                     public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

// The device id here is "DEVICE-42"; the match is a plain substring test.
TEST_P(TestUserTest, TheTestUserPropertyFollowsTheListedIds) {
    // The list is put between the quotes as it stands, so an id in a test case must not need JSON
    // escaping.
    WriteRemoteValues(std::string(R"({"ads_test_device_ids": ")") + GetParam().first + "\"}");
    StartService();
    EXPECT_EQ(sdk->UserProperties().at("test_user"), GetParam().second);
}

// Being a substring test, "XDEVICE-421" counts as a match because it contains the whole id, while
// "DEVICE-4" is only the beginning of it.
INSTANTIATE_TEST_SUITE_P(Ids, TestUserTest,
                         ::testing::Values(std::pair{"OTHER-1,DEVICE-42", "True"},
                                           std::pair{"XDEVICE-421", "True"}, std::pair{"DEVICE-4", "False"},
                                           std::pair{"", "False"}));

TEST_F(FirebaseManagerTest, SceneLoadsSendAnEventOnlyWhenSwitchedOn) {
    StartService();
    // The scene is registered with an empty builder: only the fact that it loads matters here.
    engine::SceneManager::RegisterScene("1-Menu", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneAsync("1-Menu", engine::LoadSceneMode::Additive);
    Frame();
    EXPECT_EQ(EventNames(), std::vector<std::string>{"KickvaleInit"});

    firebase->autoSendOnChangeScene = true;
    // Unloads the scene first, so that the second load is a new one.
    engine::SceneManager::UnloadSceneAsync("1-Menu");
    Frame();
    engine::SceneManager::LoadSceneAsync("1-Menu", engine::LoadSceneMode::Additive);
    Frame();
    // One new entry only: neither the load made before the switch nor the unloading sends an
    // event.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"KickvaleInit", "Scene - 1-Menu"}));
}

}  // namespace
