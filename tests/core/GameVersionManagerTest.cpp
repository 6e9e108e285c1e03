/*
 * Checks how the version manager fetches, decrypts and applies the version record, and how it
 * keeps the server clock afterwards. Requests go over HTTP either to the embedded web service, for
 * real answers, or to a scripted server, for damaged ones; the version address setting decides
 * which. A load ends in one of three visible ways: the loaded flag, a message for the player, or a
 * disconnection after repeated failures. Tests set the address first, then load and pump frames
 * until one of these appears.
 */
#include "core/GameVersionManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/CryptManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "platform/Json.h"
#include "services/webservice/EmbeddedServer.h"
#include "tests/core/WebTestSupport.h"

namespace {

using web_test::ScriptedServer;
using namespace std::chrono;

// Holds the service, the manager and the messages it raised. Messages go into a list instead of a
// dialog, so a test can count them, read their keys and run their buttons.
class GameVersionManagerTest : public web_test::WebTest {
  protected:
    // The version resource is written and its folder set before the manager is created, so the
    // shipped data version is in place whenever the manager reads it. The message hook is also
    // installed first, so no message can escape the list.
    void SetUp() override {
        WebTest::SetUp();
        // The shipped "Version" resource holds 12.
        std::ofstream(resources.path() + "/Version") << "12\n";
        engine::Resources::SetResourcesFolder(resources.path());
        GameVersionManager::showMessage = [this](const GameVersionManager::Message& m) {
            messages.push_back(m);
        };
        manager = engine::GameObject::Create("version")->AddComponent<GameVersionManager>();
    }
    // The service is stopped before the base fixture takes down what the test was running on.
    void TearDown() override {
        server.reset();
        WebTest::TearDown();
    }

    // Starts the service with defaults that lead to a plain successful load: the passphrase
    // matches the client's, so answers can be decrypted, and data version 12 equals the shipped
    // one, so no update is asked for. The tweak runs last and can override either value.
    void StartService(std::function<void(webservice::ServiceConfig&)> tweak = {}) {
        webservice::ServiceConfig config;
        config.passphrase = CryptManager::password();
        config.versionData = 12;
        if (tweak) tweak(config);
        auto started = webservice::EmbeddedServer::Start(config);
        ASSERT_TRUE(started.Ok()) << started.Error();
        server = std::move(started).Value();
        engine::Settings::Global().Set(GameVersionManager::kVersionUrlSetting, server->versionUrl());
    }

    // Loads the version and waits until the answer was handled.
    bool Load() {
        // Waiting for any of the three outcomes keeps a refused or failed load from running into
        // the pump's limit. A true result therefore means "answered", not "loaded", and callers
        // still check IsVersionLoaded. Messages and disconnections are not cleared here, so an old
        // entry would end a later wait at once.
        manager->LoadGameVersion();
        return PumpUntil(
            [&] { return manager->IsVersionLoaded || !messages.empty() || !disconnections.empty(); });
    }

    testing_support::TempFolder resources;
    std::unique_ptr<webservice::EmbeddedServer> server;
    GameVersionManager* manager = nullptr;
    std::vector<GameVersionManager::Message> messages;
};

TEST_F(GameVersionManagerTest, VersionRecordSetsTheBaseAddressAndTheClock) {
    StartService([](auto& c) {
        c.urlPhoton = "rooms.local";
        c.portPhoton = 5055;
    });
    ASSERT_TRUE(Load());
    EXPECT_TRUE(manager->IsVersionLoaded);
    // The base address for later requests comes out of the record itself, not from the setting,
    // which holds the version address alone.
    EXPECT_EQ(manager->urlWS, server->baseUrl());
    EXPECT_EQ(manager->urlPhoton, "rooms.local");
    EXPECT_EQ(manager->portPhoton, 5055);
    EXPECT_FALSE(manager->needToUpdateData);
    EXPECT_EQ(manager->resourcesVersionData, 12);
    EXPECT_EQ(manager->numTrys, 0);
    // The service sends its current time, so the manager's clock should be close to the local one.
    // Five seconds in either direction leave room for whole-second text and a slow run.
    auto drift = system_clock::now() - manager->currentTime;
    EXPECT_LT(std::abs(duration_cast<seconds>(drift).count()), 5);

    // The clock service sets it again through the base address.
    manager->currentTime -= hours(5);
    // Taken after the clock was set back five hours. Ordinary ticking gains seconds at most during
    // the wait, so a jump of more than four hours can only come from the service's answer.
    const auto before = manager->currentTime;
    manager->RefreshTime();
    ASSERT_TRUE(PumpUntil([&] { return manager->currentTime - before > hours(4); }));
}

TEST_F(GameVersionManagerTest, NewerDataVersionAsksForTheTables) {
    // One above the shipped 12, which is enough to ask for new tables; the equal version in the
    // test above asks for none.
    StartService([](auto& c) { c.versionData = 13; });
    ASSERT_TRUE(Load());
    EXPECT_TRUE(manager->needToUpdateData);
}

TEST_F(GameVersionManagerTest, RefusedVersionStopsWithTheStoreMessage) {
    // The required game version is far above the running one, so the service turns the client
    // away.
    StartService([](auto& c) { c.minimumGameVersion = "9.0"; });
    engine::Settings::Global().Set(GameVersionManager::kStorePageSetting, "https://store.example/kickvale");
    std::string opened;
    GameVersionManager::openUrl = [&](const std::string& url) { opened = url; };
    ASSERT_TRUE(Load());
    // Thirty more one-second frames show that the refusal is final: there is still one message and
    // no load behind it.
    Frames(30, 1.0);
    EXPECT_FALSE(manager->IsVersionLoaded);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "VersionTitle");
    EXPECT_EQ(messages[0].text, "VersionMsg");
    // Runs the button's action by hand; it has to pass the store page from the settings to the URL
    // hook.
    messages[0].action();
    EXPECT_EQ(opened, "https://store.example/kickvale");
}

TEST_F(GameVersionManagerTest, MaintenanceStopsWithItsMessageAndItsButtonAsksAgain) {
    StartService([](auto& c) { c.inMaintenance = true; });
    ASSERT_TRUE(Load());
    EXPECT_FALSE(manager->IsVersionLoaded);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "VersionMaintenance");
    EXPECT_EQ(messages[0].text, "VersionMaintenanceMsg");
    EXPECT_EQ(messages[0].button, "ButtonOK");
    EXPECT_TRUE(messages[0].action);
    // A maintenance answer is a valid one, so it does not use up any of the attempts kept for
    // unusable answers.
    EXPECT_EQ(manager->numTrys, 0);
}

TEST_F(GameVersionManagerTest, UnusableAnswersAreRequestedAgainUpToTheEighth) {
    // Seven bad answers (garbage, wrong form of time, not JSON), then a good one.
    const std::string good = CryptManager::EncryptString(
        R"({"idVersion":3,"urlWS":"http://x/","versionData":12,"currentTimeString":"2020-02-29 23:59:59"})");
    const std::string badTime = CryptManager::EncryptString(
        R"({"idVersion":3,"urlWS":"http://x/","currentTimeString":"2020-02-29T23:59:59"})");
    // Hits are counted from 1. Answers 1, 4 and 7 fail at base64, 2 and 5 decrypt to broken JSON,
    // and 3 and 6 hold a time with a "T" in the middle. The eighth is good, so each stage of
    // decoding fails at least twice before the load succeeds.
    ScriptedServer flaky([&](const httplib::Request&, int hit) -> ScriptedServer::Reply {
        if (hit == 8) return {200, good};
        if (hit % 3 == 0) return {200, badTime};
        if (hit % 3 == 1) return {200, "not base64 !"};
        return {200, CryptManager::EncryptString("[1,2")};
    });
    engine::Settings::Global().Set(GameVersionManager::kVersionUrlSetting, flaky.Url("gameInfoURL.php"));
    ASSERT_TRUE(Load());
    EXPECT_TRUE(manager->IsVersionLoaded);
    EXPECT_EQ(flaky.hits(), 8);
    EXPECT_TRUE(disconnections.empty());
    // A fixed date in the past can't be confused with the machine's own time, so the clock was
    // surely set from the eighth answer.
    EXPECT_EQ(GameVersionManager::FormatTime(manager->currentTime), "2020-02-29 23:59:59");

    ScriptedServer broken([&](const httplib::Request&, int) -> ScriptedServer::Reply {
        return {200, badTime};
    });
    engine::Settings::Global().Set(GameVersionManager::kVersionUrlSetting, broken.Url("gameInfoURL.php"));
    // The first load left IsVersionLoaded true. This wait and the last check rely on a new load
    // setting it back to false before the answers arrive.
    ASSERT_TRUE(Load());
    // Extra frames give a ninth request the chance to show up; the count has to stay at eight,
    // with a single disconnection reported.
    Frames(5);
    EXPECT_EQ(broken.hits(), 8);
    EXPECT_EQ(disconnections, std::vector<std::string>{"gameInfoURL:1"});
    EXPECT_FALSE(manager->IsVersionLoaded);
}

TEST_F(GameVersionManagerTest, AnswerWithAMistypedFieldIsUnusableAndChangesNothing) {
    const std::string rest = R"("urlWS":"http://after/","currentTimeString":"2021-03-04 05:06:07")";
    struct Case {
        const char* field;
        bool usable;
    };
    // Types are matched strictly: "3", null and 3.5 are all refused for a whole number, and 1 is
    // refused for a boolean. Leaving a field out is fine, as the first row shows, which has
    // neither versionData nor the photon fields.
    const Case cases[] = {
        {R"("idVersion":3)", true},       {R"("idVersion":"3")", false},
        {R"("idVersion":null)", false},   {R"("idVersion":3.5)", false},
        {R"("versionData":"12")", false}, {R"("portPhoton":"5055")", false},
        {R"("inMaintenance":1)", false},  {R"("photonChat":42)", false},
        {R"("urlPhoton":["a"])", false},  {R"("inMaintenance":false)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Both fields go back to known values, because a usable row has just overwritten them.
        manager->idVersion = 1;
        manager->urlWS = "http://before/";
        const std::string json = std::string("{") + c.field + "," + rest + "}";
        EXPECT_EQ(manager->LoadVersion(json).Ok(), c.usable);
        EXPECT_EQ(manager->urlWS, c.usable ? "http://after/" : "http://before/");
    }

    // Through the service path it is requested again, up to the eighth answer.
    ScriptedServer mistyped([&](const httplib::Request&, int) -> ScriptedServer::Reply {
        return {200, CryptManager::EncryptString(R"({"idVersion":"3",)" + rest + "}")};
    });
    engine::Settings::Global().Set(GameVersionManager::kVersionUrlSetting, mistyped.Url("gameInfoURL.php"));
    manager->urlWS = "http://before/";
    ASSERT_TRUE(Load());
    EXPECT_EQ(mistyped.hits(), 8);
    EXPECT_EQ(disconnections, std::vector<std::string>{"gameInfoURL:1"});
    EXPECT_FALSE(manager->IsVersionLoaded);
    EXPECT_EQ(manager->urlWS, "http://before/");
}

// Elapsed time is collected until it passes half a second and is then added in one go. After 0.3 s
// the clock stands still; after another 0.3 s it moves by the whole 0.6 s, so nothing collected is
// lost. The update event is cast by hand because no game manager runs here to tick the hub.
TEST_F(GameVersionManagerTest, ClockAdvancesByRealTimeInStepsPastHalfASecond) {
    StartService();
    ASSERT_TRUE(Load());
    const auto start = manager->currentTime;
    Frame(0.3);
    EventsManager::CastUpdate();
    EXPECT_EQ(manager->currentTime, start);
    Frame(0.3);
    EventsManager::CastUpdate();
    auto moved = duration_cast<milliseconds>(manager->currentTime - start).count();
    EXPECT_NEAR(static_cast<double>(moved), 600.0, 1.0);
    // A disabled manager no longer hears the frame tick.
    manager->SetEnabled(false);
    Frame(2.0);
    EventsManager::CastUpdate();
    EXPECT_EQ(duration_cast<milliseconds>(manager->currentTime - start).count(), moved);
}

TEST_F(GameVersionManagerTest, UnusableClockAnswerLeavesTheClockRunning) {
    StartService();
    ASSERT_TRUE(Load());
    // The answer is encrypted correctly, so it gets through decryption and fails where the text is
    // read as a time.
    ScriptedServer bad([](const httplib::Request&, int) -> ScriptedServer::Reply {
        return {200, CryptManager::EncryptString("yesterday")};
    });
    // Clock requests use the base address, so replacing it after the load sends just those to the
    // scripted server.
    manager->urlWS = bad.Url("");
    const auto before = manager->currentTime;
    // Read before the request starts, so the time spent waiting for the answer counts as passed.
    const double startedAt = clock->Now();
    manager->RefreshTime();
    // Until the answer was handled: the call's routine ends once its callback ran.
    ASSERT_TRUE(PumpUntil([&] { return bad.hits() == 1 && engine->RoutineCount() == 0; }));
    // Together 0.75 s, more than the half-second step, so a clock that still runs has moved by
    // now.
    Frames(3, 0.25);
    // The clock only ran on by the time that passed (however long the answer took on a busy machine);
    // it was neither set to the bad answer nor stopped.
    const auto passed = duration<double>(clock->Now() - startedAt);
    EXPECT_GE(manager->currentTime, before);
    // The clock moves in steps and may still add time collected before startedAt, so one second of
    // slack is allowed on top of the measured time.
    EXPECT_LE(manager->currentTime - before, duration_cast<system_clock::duration>(passed + seconds(1)));
    // Unlike the version record, a bad clock answer is not requested again.
    EXPECT_EQ(bad.hits(), 1);
}

// The text must have fixed-width fields and name a real date and hour: 29 February passes for 2020
// but not for 2019, and hour 24 is refused. The row with a leading space has the right total of 19
// characters, so checking the length alone would let it through.
TEST_F(GameVersionManagerTest, TimeTextMustHaveTheExactForm) {
    const std::pair<const char*, bool> cases[] = {
        {"2020-02-29 23:59:59", true},  {"2019-02-28 00:00:00", true},  {"2020-02-29T23:59:59", false},
        {"2019-02-29 12:00:00", false}, {"2020-13-01 00:00:00", false}, {"2020-1-01 00:00:00", false},
        {"2020-01-01 24:00:00", false}, {" 2020-01-01 00:00:0", false}, {"", false},
    };
    for (auto [text, ok] : cases) {
        auto t = GameVersionManager::ParseTime(text);
        EXPECT_EQ(t.has_value(), ok) << text;
        // Accepted text must come back unchanged from FormatTime, which shows that no field was
        // shifted or normalised on the way.
        if (t) {
            EXPECT_EQ(GameVersionManager::FormatTime(*t), text);
        }
    }
    manager->currentTime = *GameVersionManager::ParseTime("2026-12-25 10:00:00");  // a Friday
    // Friday already counts as the weekend, while the Thursday before it does not.
    EXPECT_TRUE(manager->IsWeekend());
    manager->currentTime = *GameVersionManager::ParseTime("2026-12-24 10:00:00");
    EXPECT_FALSE(manager->IsWeekend());
}

}  // namespace
