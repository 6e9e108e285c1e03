/*
 * Drives the local analytics system inside a test engine and checks its two halves: events,
 * properties and ids kept in memory and appended to a log file, and a remote configuration fetched
 * from a JSON file. The Async calls return tasks that finish when a frame runs, so a test starts a
 * call, runs Frame() and then looks at the outcome. The remote configuration can be had once a
 * dependency check has succeeded, and fetched values take effect once they are activated. The last
 * tests cover the conversions between values and text.
 */
#include "platform/LocalAnalyticsSdk.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::LocalAnalyticsSdk;
using Call = LocalAnalyticsSdk::Call;
using Outcome = LocalAnalyticsSdk::Outcome;

class LocalAnalyticsSdkTest : public testing_support::EngineTest {
  protected:
    // The base set-up comes first because AddSystem needs the engine. Both files are named here
    // but not created, so a test that wants remote values has to write them itself.
    void SetUp() override {
        EngineTest::SetUp();
        LocalAnalyticsSdk::Options options;
        options.logFile = folder.Path() / "analytics.jsonl";
        options.remoteValuesFile = folder.Path() / "remote.json";
        sdk = engine->AddSystem<LocalAnalyticsSdk>(options);
    }

    // Replaces the whole file. The unnamed stream is closed at the end of the statement, so the
    // text is on disk before a later fetch reads it.
    void WriteRemoteValues(const std::string& json) const {
        std::ofstream(folder.Path() / "remote.json") << json;
    }
    // Reads the log while the system is still running, so a line has to reach the file by the time
    // the call that logged it returns.
    std::vector<std::string> LogLines() const {
        std::ifstream in(folder.Path() / "analytics.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Runs the dependency check to its end so the remote configuration is usable.
    platform::RemoteConfig* Available() {
        // The task's own outcome is not looked at: when the check fails or reports a missing
        // dependency, callers see it as a null result.
        auto task = sdk->CheckAndFixDependenciesAsync();
        Frame();
        return sdk->DefaultRemoteConfig();
    }

    // Members are constructed before SetUp runs, so the paths put into the options lie in a folder
    // that already exists.
    platform::testing::TempFolder folder;
    LocalAnalyticsSdk* sdk = nullptr;
};

// AddSystem in SetUp is the sole step taken, so adding the system to the engine is what installs
// it.
TEST_F(LocalAnalyticsSdkTest, IsFoundAsTheInstalledSdk) {
    EXPECT_EQ(platform::AnalyticsSdk::Installed(), sdk);
}

TEST_F(LocalAnalyticsSdkTest, EventsAndPropertiesAreKeptAndAppendedOneJsonLineEach) {
    sdk->LogEvent("KickvaleInit", {{"Inited", 1.0}});
    sdk->LogEvent("open_chest", {{"chest_name", std::string("Gold")}, {"balance_gold", int64_t{250}}});
    sdk->SetUserProperty("test_user", "False");
    sdk->SetUserId("ABC123");

    ASSERT_EQ(sdk->Events().size(), 2u);
    EXPECT_EQ(sdk->Events()[1].name, "open_chest");
    EXPECT_EQ(sdk->Events()[1].parameters[1].name, "balance_gold");
    EXPECT_EQ(sdk->UserProperties().at("test_user"), "False");
    EXPECT_EQ(sdk->UserId(), "ABC123");

    std::vector<std::string> lines = LogLines();
    // Two events, one property and one user id give four lines, in the order of the calls.
    ASSERT_EQ(lines.size(), 4u);
    auto first = platform::ParseJson(lines[0]);
    ASSERT_TRUE(first) << lines[0];
    EXPECT_EQ(first.Value()["event"], "KickvaleInit");
    EXPECT_EQ(first.Value()["parameters"]["Inited"], 1.0);
    auto second = platform::ParseJson(lines[1]);
    ASSERT_TRUE(second) << lines[1];
    // Comparing the dumped text checks order and number type too: chest_name stays ahead of
    // balance_gold as passed, where sorting would swap them, and the integer is 250, not 250.0.
    EXPECT_EQ(second.Value()["parameters"].dump(), R"({"chest_name":"Gold","balance_gold":250})");
    EXPECT_EQ(platform::ParseJson(lines[2]).Value()["userProperty"], "test_user");
    EXPECT_EQ(platform::ParseJson(lines[3]).Value()["userId"], "ABC123");
    EXPECT_EQ(first.Value()["time"].get<std::string>().size(), 19u);
}

TEST_F(LocalAnalyticsSdkTest, TasksCompleteOnALaterFrameAndLateContinuationsRunOnTheNextOne) {
    auto task = sdk->CheckAndFixDependenciesAsync();
    EXPECT_EQ(sdk->DefaultRemoteConfig(), nullptr);
    int early = 0, late = 0;
    // A failure adds 100 and a second run adds another 1, so the later check for exactly 1 catches
    // both.
    task->ContinueWithOnMainThread([&](const auto& t) { early += t.Succeeded() ? 1 : 100; });
    EXPECT_FALSE(task->IsDone());
    Frame();
    EXPECT_TRUE(task->Succeeded());
    EXPECT_EQ(task->Result(), platform::DependencyStatus::Available);
    EXPECT_EQ(early, 1);
    EXPECT_NE(sdk->DefaultRemoteConfig(), nullptr);

    // Attached to a task that is already done, the continuation still waits for the next frame and
    // does not run inside this call.
    task->ContinueWithOnMainThread([&](const auto&) { ++late; });
    EXPECT_EQ(late, 0);
    Frame();
    EXPECT_EQ(late, 1);
}

TEST_F(LocalAnalyticsSdkTest, TheRemoteConfigurationNeedsAnAvailableDependencyCheck) {
    sdk->SetDependencyStatus(platform::DependencyStatus::UnavailableMissing);
    EXPECT_EQ(Available(), nullptr);
    // Put back to Available so that the second null can come from the failed call alone. The first
    // case is a check that reports a bad status, the second a check that itself fails.
    sdk->SetDependencyStatus(platform::DependencyStatus::Available);
    sdk->SetOutcome(Call::CheckDependencies, Outcome::Fail);
    EXPECT_EQ(Available(), nullptr);
}

TEST_F(LocalAnalyticsSdkTest, ValuesComeFromDefaultsUntilAFetchIsActivated) {
    // One key also gets a default below and must win over it (5 becomes 9); the other two exist in
    // the file alone.
    WriteRemoteValues(R"({"matchs_force_ia": 9, "ads_test_device_ids": "a,b", "flag": true})");
    platform::RemoteConfig* remote = Available();
    ASSERT_NE(remote, nullptr);
    remote->SetDefaultsAsync({{"matchs_force_ia", int64_t{5}}, {"wins_rate_us", int64_t{2}}});
    Frame();
    EXPECT_EQ(remote->GetValue("matchs_force_ia").LongValue(), 5);
    EXPECT_EQ(remote->GetValue("matchs_force_ia").source, platform::ConfigValue::Source::Default);
    // A key with neither a default nor an active remote value is not an error: it answers with
    // empty text and says so through its source.
    EXPECT_EQ(remote->GetValue("nothing").source, platform::ConfigValue::Source::Static);
    EXPECT_EQ(remote->GetValue("nothing").StringValue(), "");

    auto fetch = remote->FetchAsync(std::chrono::seconds(0));
    Frame();
    ASSERT_TRUE(fetch->Succeeded());
    EXPECT_EQ(remote->GetValue("matchs_force_ia").LongValue(), 5) << "fetched values wait for activation";
    auto activate = remote->ActivateAsync();
    Frame();
    ASSERT_TRUE(activate->Succeeded());
    EXPECT_TRUE(activate->Result());
    EXPECT_EQ(remote->GetValue("matchs_force_ia").LongValue(), 9);
    EXPECT_EQ(remote->GetValue("matchs_force_ia").source, platform::ConfigValue::Source::Remote);
    EXPECT_EQ(remote->GetValue("wins_rate_us").LongValue(), 2);
    EXPECT_EQ(remote->GetValue("ads_test_device_ids").StringValue(), "a,b");
    EXPECT_TRUE(remote->GetValue("flag").BooleanValue());
    // Defaults and active values are merged by key: matchs_force_ia counts once, plus
    // wins_rate_us, ads_test_device_ids and flag.
    EXPECT_EQ(remote->AllValues().size(), 4u);
}

TEST_F(LocalAnalyticsSdkTest, AFetchWithoutItsFileFailsAndActivationKeepsWhatWasActive) {
    platform::RemoteConfig* remote = Available();
    ASSERT_NE(remote, nullptr);
    remote->SetDefaultsAsync({{"wins_rate_us", int64_t{2}}});
    auto fetch = remote->FetchAsync(std::chrono::seconds(0));
    Frame();
    EXPECT_TRUE(fetch->IsFaulted());
    EXPECT_NE(fetch->Error().find("remote.json"), std::string::npos);
    auto activate = remote->ActivateAsync();
    Frame();
    // Activating when nothing was fetched succeeds as a task; the false result is what says that
    // no new values came in, and the default 2 still answers.
    EXPECT_TRUE(activate->Succeeded());
    EXPECT_FALSE(activate->Result());
    EXPECT_EQ(remote->GetValue("wins_rate_us").LongValue(), 2);

    // A file that is there but does not parse faults the fetch just as a missing one does.
    WriteRemoteValues("not json");
    fetch = remote->FetchAsync(std::chrono::seconds(0));
    Frame();
    EXPECT_TRUE(fetch->IsFaulted());
}

TEST_F(LocalAnalyticsSdkTest, ACallSetToFailOrHangDoesSoAndHeldTasksCanAnswerLate) {
    platform::RemoteConfig* remote = Available();
    ASSERT_NE(remote, nullptr);
    // Outcomes are set per kind of call, and after Available() has run, so the dependency check
    // itself is not affected.
    sdk->SetOutcome(Call::Activate, Outcome::Fail);
    auto failed = remote->ActivateAsync();
    sdk->SetOutcome(Call::Fetch, Outcome::Hang);
    auto held = remote->FetchAsync(std::chrono::seconds(0));
    // An ordinary task is done after one frame, so one still open after ten is really being held.
    // It is counted as a call all the same.
    Frames(10);
    EXPECT_TRUE(failed->IsFaulted());
    EXPECT_FALSE(held->IsDone());
    EXPECT_EQ(sdk->HangingTasks(), 1u);
    EXPECT_EQ(sdk->CallCount(Call::Fetch), 1);

    // Passing false ends the held tasks as failed and empties the list of them.
    sdk->FinishHangingTasks(false);
    EXPECT_TRUE(held->IsFaulted());
    EXPECT_EQ(sdk->HangingTasks(), 0u);
}

TEST(ConfigValueTest, ViewsOfTheText) {
    struct Case {
        const char* text;
        int64_t asLong;
        double asDouble;
        bool asBool;
    };
    // 4294969296 is 2^32 + 2000, so a detour through 32 bits would give 2000. A fraction loses its
    // decimals as a long (2.75 gives 2), text that is no number gives 0, and 2000 is not true
    // although it is not zero.
    const Case cases[] = {
        {"2000", 2000, 2000.0, false}, {"4294969296", 4294969296LL, 4294969296.0, false},
        {"-7", -7, -7.0, false},       {"2.75", 2, 2.75, false},
        {"abc", 0, 0.0, false},        {"", 0, 0.0, false},
        {"true", 0, 0.0, true},        {"TRUE", 0, 0.0, true},
        {"1", 1, 1.0, true},           {"no", 0, 0.0, false},
    };
    for (const Case& c : cases) {
        platform::ConfigValue value{platform::ConfigValue::Source::Remote, c.text};
        EXPECT_EQ(value.LongValue(), c.asLong) << c.text;
        EXPECT_DOUBLE_EQ(value.DoubleValue(), c.asDouble) << c.text;
        EXPECT_EQ(value.BooleanValue(), c.asBool) << c.text;
    }
}

TEST(AnalyticsValueText, IntegersAndDoublesInTheirShortestForm) {
    EXPECT_EQ(platform::ToText(platform::AnalyticsValue(int64_t{250})), "250");
    // A double with a whole value gets no decimal part, so its text is the same as that of the
    // integer 250.
    EXPECT_EQ(platform::ToText(platform::AnalyticsValue(250.0)), "250");
    EXPECT_EQ(platform::ToText(platform::AnalyticsValue(2.5)), "2.5");
    EXPECT_EQ(platform::ToText(platform::AnalyticsValue(std::string("x"))), "x");
    // Booleans become the word true, which ConfigValue reads back as true.
    EXPECT_EQ(platform::RemoteDefaultText(platform::RemoteDefault(true)), "true");
    EXPECT_EQ(platform::RemoteDefaultText(platform::RemoteDefault(int64_t{5})), "5");
}

}  // namespace
