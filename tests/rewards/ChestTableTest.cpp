// Where the chest table comes from: the device's enciphered copy, the shipped resource or "chestsInfo.php",
// and what happens to a copy or an answer that cannot be used.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/ChestHooks.h"
#include "core/CryptManager.h"
#include "engine/Resources.h"
#include "services/webservice/EmbeddedServer.h"
#include "tests/core/WebTestSupport.h"
#include "tests/support/HangGuard.h"
#include "tests/support/RewardsFixture.h"

namespace rewards_test {
namespace {

// Nine rows of one arena each; row N's coins are N + 1, so a loaded table shows where it came from.
std::string TableJson(int32_t marker = 0) {
    // Each marker keeps the tables of different sources apart: with marker 100 the row of type 8
    // holds 8 + 1 + 100 = 109 coins, with the default marker only 9.
    platform::Json rows = platform::Json::array();
    for (int32_t type = 0; type < 9; ++type) {
        ChestsManager::Chest row;
        row.idChest = type;
        row.chestName = "Chest" + std::to_string(type);
        row.hours = 3;
        ChestsManager::ChestData arena;
        // Both amounts are equal, so reading max alone in CoinsOf is enough to tell which table
        // was loaded.
        arena.gold = {true, type + 1 + marker, type + 1 + marker};
        row.arenas.push_back(arena);
        rows.push_back(platform::ToJson(row));
    }
    return platform::DumpJson(platform::Json{{"chests", rows}});
}

// Makes the fixture's folder the resource folder, so that a file written by Ship is what the
// manager finds as the shipped table. A test that ships nothing has to fill the cache or run a
// server.
class ChestTableTest : public RewardsTest {
  protected:
    void SetUp() override {
        RewardsTest::SetUp();
        engine::Resources::SetResourcesFolder(memory.path());
        // The first two hooks do nothing here. The third collects the disconnection codes, which
        // the test of unusable answers uses both to stop waiting and to check how the load ended.
        WebRequestDirector::SetHooks(
            {[] {}, [] {}, [this](const std::string& code) { disconnections.push_back(code); }});
    }

    // The temporary stream replaces any earlier file and is closed at the end of the statement, so
    // the whole text is on disk before a load starts.
    void Ship(const std::string& cipherText) { std::ofstream(memory.path() + "/Chests") << cipherText; }
    [[nodiscard]] std::string Cached() { return prefs->GetString(ChestsManager::kCacheKey, "<none>"); }
    // The checked at() calls make a short table or a row without arenas throw instead of reading
    // out of range.
    [[nodiscard]] int32_t CoinsOf(int32_t type) const {
        return chests->chests.at(static_cast<size_t>(type)).arenas.at(0).gold.max;
    }
    // Steps frames until cond holds; false when the wall-time bound, a guard against hangs, runs out first.
    bool PumpUntil(const std::function<bool()>& cond) {
        // The deadline is in wall time because the server answers in real time, while each Frame
        // steps the game by 0.25. The short sleep lets the request make progress between frames.
        // Since cond is tested first, a condition that already holds steps no frame at all.
        auto deadline = std::chrono::steady_clock::now() + testing_support::kHangGuard;
        while (!cond()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame(0.25);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    std::vector<std::string> disconnections;
};

TEST_F(ChestTableTest, TheDevicesCopyLoadsAtOnceWithoutAskingTheService) {
    // Copy and shipped table are both usable and differ only by the marker, so 109 coins for type
    // 8 can come only from the copy; the shipped table would give 9.
    prefs->SetString(ChestsManager::kCacheKey, CryptManager::EncryptString(TableJson(100)));
    Ship(CryptManager::EncryptString(TableJson()));
    // Asking for fresh data and giving an address on port 1 makes any detour to the service show:
    // the checks below run without stepping a frame, so the table must be in place when the call
    // returns.
    version->needToUpdateData = true;
    version->urlWS = "http://127.0.0.1:1/";
    chests->LoadChestInfoFromFile();
    EXPECT_TRUE(chests->IsChestsLoaded);
    ASSERT_EQ(chests->chests.size(), 9u);
    EXPECT_EQ(CoinsOf(8), 109);
    EXPECT_EQ(chests->chests[4].chestName, "Chest4");
}

TEST_F(ChestTableTest, ACopyThatCannotBeUsedIsDroppedAndTheShippedTableTakesItsPlace) {
    const std::string shipped = CryptManager::EncryptString(TableJson());
    Ship(shipped);
    // The stored texts fail at different stages: deciphering, parsing, the count of rows (one
    // instead of nine) and the arenas of a row (nine rows, the fifth with an empty list).
    struct Case {
        const char* what;
        std::string stored;
    } cases[] = {
        {"absent", ""},
        {"not enciphered", "{\"chests\":[]}"},
        {"enciphered with another passphrase", CryptManager::EncryptString(TableJson(100), "another")},
        {"no JSON", CryptManager::EncryptString("chests: none")},
        {"too few rows", CryptManager::EncryptString(R"({"chests":[{"arenas":[{}]}]})")},
        {"a row without arenas",
         CryptManager::EncryptString(R"({"chests":[{"arenas":[{}]},{"arenas":[{}]},{"arenas":[{}]},)"
                                     R"({"arenas":[{}]},{"arenas":[]},{"arenas":[{}]},{"arenas":[{}]},)"
                                     R"({"arenas":[{}]},{"arenas":[{}]}]})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The manager is shared by all cases, so without this reset the table loaded by the case
        // before would satisfy the checks.
        chests->chests.clear();
        chests->IsChestsLoaded = false;
        prefs->SetString(ChestsManager::kCacheKey, c.stored);
        chests->LoadChestInfoFromFile();
        EXPECT_TRUE(chests->IsChestsLoaded);
        ASSERT_EQ(chests->chests.size(), 9u);
        // 8 + 1 = 9 is the shipped row; the copy made with the other passphrase would have shown
        // 109. The cache then holds the shipped cipher text itself, not the rejected one.
        EXPECT_EQ(CoinsOf(8), 9);
        EXPECT_EQ(Cached(), shipped);
    }
}

TEST_F(ChestTableTest, AShippedTableThatCannotBeReadIsAskedOfTheService) {
    const std::string answer = CryptManager::EncryptString(TableJson(30));
    web_test::ScriptedServer server([&](const httplib::Request&, int) {
        return web_test::ScriptedServer::Reply{200, answer};
    });
    Ship("not a table");
    // No update is wanted, so the unreadable shipped file is the only reason left to ask the
    // service.
    version->needToUpdateData = false;
    version->urlWS = server.Url("");
    chests->LoadChestInfo();
    ASSERT_TRUE(PumpUntil([&] { return chests->IsChestsLoaded; }));
    EXPECT_EQ(server.hits(), 1);
    // 0 + 1 + 30 = 31, the service's marker.
    EXPECT_EQ(CoinsOf(0), 31);
    EXPECT_EQ(Cached(), answer);
}

TEST_F(ChestTableTest, AnOldShippedTableIsReplacedByTheServicesAnswerWhichBecomesTheCopy) {
    const std::string answer = CryptManager::EncryptString(TableJson(50));
    // Declared before the server because its handler writes to them by reference, and read only
    // after the load has ended, when the single request has been handled.
    std::string method, path;
    web_test::ScriptedServer server([&](const httplib::Request& req, int) {
        method = req.method;
        path = req.path;
        return web_test::ScriptedServer::Reply{200, answer};
    });
    // This shipped table is readable, yet it must lose to the service because an update is wanted:
    // type 0 ends with 51 coins, not 1.
    Ship(CryptManager::EncryptString(TableJson()));
    version->needToUpdateData = true;
    version->urlWS = server.Url("");
    // Set beforehand so that the check after the call proves the load clears the flag. If it
    // stayed true, PumpUntil would return at once and the remaining checks would run before the
    // answer.
    chests->IsChestsLoaded = true;

    chests->LoadChestInfo();
    EXPECT_FALSE(chests->IsChestsLoaded) << "a load from the service clears the flag until it is done";
    ASSERT_TRUE(PumpUntil([&] { return chests->IsChestsLoaded; }));
    EXPECT_EQ(server.hits(), 1);
    EXPECT_EQ(method, "GET");
    EXPECT_EQ(path, "/chestsInfo.php");
    EXPECT_EQ(CoinsOf(0), 51);
    EXPECT_EQ(Cached(), answer);
    EXPECT_EQ(chests->numTrys, 0);
}

TEST_F(ChestTableTest, TheLocalWebServiceHandsOutTheShippedTable) {
    webservice::ServiceConfig config;
    // The server must encipher with the passphrase the game deciphers with; otherwise its answer
    // would be rejected like the copy made with another passphrase.
    config.passphrase = CryptManager::password();
    config.gameDataFile = std::string(KICKVALE_DATA_DIR) + "/gamedata/Info.json";
    config.chestDataFile = std::string(KICKVALE_DATA_DIR) + "/gamedata/Chests.json";
    auto started = webservice::EmbeddedServer::Start(config);
    ASSERT_TRUE(started.Ok()) << started.Error();
    std::unique_ptr<webservice::EmbeddedServer> server = std::move(started).Value();
    version->needToUpdateData = true;
    version->urlWS = server->baseUrl();
    chests->LoadChestInfo();
    ASSERT_TRUE(PumpUntil([&] { return chests->IsChestsLoaded; }));
    ASSERT_EQ(chests->chests.size(), 9u);
    EXPECT_EQ(chests->chests[8].chestName, "Legendary");
    // The cache keeps cipher text, so it has to be deciphered before its rows can be searched.
    auto copy = CryptManager::DecryptString(Cached());
    ASSERT_TRUE(copy.Ok());
    EXPECT_NE(copy.Value().find("\"SuperMagic\""), std::string::npos);
}

TEST_F(ChestTableTest, EightUnusableAnswersEndInTheDisconnectionAndLeaveNoCopy) {
    // The two cases stand on either side of the limit: eight bad answers end the load, while after
    // seven the eighth request still gets the good table.
    struct Case {
        int badAnswers;
        bool loads;
    } cases[] = {{8, false}, {7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badAnswers);
        // Both cases run in one fixture, so the codes and the copy of the case before must go.
        // IsChestsLoaded needs no reset, as a load from the service clears it.
        disconnections.clear();
        prefs->DeleteKey(ChestsManager::kCacheKey);
        const std::string good = CryptManager::EncryptString(TableJson(7));
        web_test::ScriptedServer server([&](const httplib::Request&, int hit) {
            // Garbage, then a text that deciphers to something else than a table.
            if (hit <= c.badAnswers) {
                // Hits count from 1: odd ones get plain garbage, even ones a text that deciphers
                // and parses but is an array without "chests". Both kinds use up a try.
                return web_test::ScriptedServer::Reply{
                    200, hit % 2 ? std::string("<html>busy</html>") : CryptManager::EncryptString("[1,2]")};
            }
            return web_test::ScriptedServer::Reply{200, good};
        });
        version->needToUpdateData = true;
        version->urlWS = server.Url("");
        chests->LoadChestInfo();
        ASSERT_TRUE(PumpUntil([&] { return chests->IsChestsLoaded || !disconnections.empty(); }));
        // Extra frames after the end give an unwanted ninth request the chance to be sent and
        // counted.
        for (int i = 0; i < 8; ++i) Frame(0.25);
        // Both cases come to eight requests: 7 + 1 when the table loads, 8 when it does not.
        EXPECT_EQ(server.hits(), c.loads ? c.badAnswers + 1 : 8);
        EXPECT_EQ(chests->IsChestsLoaded, c.loads);
        if (c.loads) {
            EXPECT_TRUE(disconnections.empty());
            EXPECT_EQ(Cached(), good);
        } else {
            EXPECT_EQ(disconnections, std::vector<std::string>{"chestsInfo:1"});
            EXPECT_EQ(Cached(), "<none>");
        }
    }
}

// The loading routine's step, through the core's hook: from the copy when it is current, else afresh,
// returning once the table is in place.
class ChestStepHost : public engine::Component {};

TEST_F(ChestTableTest, TheLoadingStepWaitsForTheTable) {
    const std::string answer = CryptManager::EncryptString(TableJson(20));
    web_test::ScriptedServer server([&](const httplib::Request&, int) {
        return web_test::ScriptedServer::Reply{200, answer};
    });
    prefs->SetString(ChestsManager::kCacheKey, CryptManager::EncryptString(TableJson(90)));
    version->needToUpdateData = true;
    version->urlWS = server.Url("");
    // Routines are started on a component, so an empty one serves as host.
    auto* host = engine::GameObject::Create("Splash")->AddComponent<ChestStepHost>();

    engine::RoutineHandle fromCopy = host->StartRoutine(core::LoadChestTable(true));
    EXPECT_FALSE(fromCopy.IsRunning()) << "the copy loads at once";
    // 0 + 1 + 90 = 91 is the copy's value, taken although an update is wanted.
    EXPECT_EQ(CoinsOf(0), 91);

    // With false the copy is passed over even though it is still usable, so the routine stays
    // running until the service's table, 0 + 1 + 20 = 21, has replaced the 91.
    engine::RoutineHandle afresh = host->StartRoutine(core::LoadChestTable(false));
    EXPECT_TRUE(afresh.IsRunning());
    ASSERT_TRUE(PumpUntil([&] { return !afresh.IsRunning(); }));
    EXPECT_TRUE(core::IsChestsLoaded());
    EXPECT_EQ(CoinsOf(0), 21);
}

}  // namespace
}  // namespace rewards_test
