// Where the league definitions and the season divisions come from: the device's enciphered copy, the
// shipped resource or the web service, and what happens to a copy or an answer that cannot be used. Both
// tables load the same way, so every case runs for each of them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/CryptManager.h"
#include "core/LeagueHooks.h"
#include "engine/Resources.h"
#include "leagues/LeaguesManager.h"
#include "leagues/SeasonsManager.h"
#include "tests/core/WebTestSupport.h"
#include "tests/leagues/LeagueServiceFixture.h"

namespace leagues_test {
namespace {

// One of the two tables, seen through what the tests need of it.
struct Table {
    const char* name;
    // The key in the preferences under which the enciphered text is kept.
    const char* cacheKey;
    // A file name relative to the resources folder; Ship writes to this path.
    const char* resource;
    // The service's path without its leading slash, which the path check adds.
    const char* service;
    // The code handed to the disconnection hook when the loader gives up, which tells the two
    // tables apart there.
    const char* disconnectCode;
    // The text of a table whose first row carries the marker (a league's positionsUp, a division's cups).
    std::string (*json)(int32_t marker);
};

// The marker sits in the first league's positionsUp, so a test can tell from the loaded table
// which source it came from. The second league has no rewards, which must not make the table
// unusable.
std::string LeaguesJson(int32_t marker) {
    return R"({"leagues":[{"idleagues":0,"name":"L0","positionsUp":)" + std::to_string(marker) +
           R"(,"positionsDown":0,"listRewards":[{"cardType":1,"cardAmount":2,"coins":30,"gems":0}]},)"
           R"({"idleagues":1,"name":"L1","positionsUp":5,"positionsDown":8,"listRewards":[]}]})";
}
std::string SeasonsJson(int32_t marker) {
    return R"({"seasons":[{"idseasons":0,"name":"S0","cups":)" + std::to_string(marker) +
           R"(,"coinsWin":1},{"idseasons":1,"name":"S1","cups":9000,"coinsWin":2}]})";
}

const Table kTables[] = {
    {"leagues", LeaguesManager::kCacheKey, LeaguesManager::kShippedResource, LeaguesManager::kService,
     LeaguesManager::kDisconnectCode, LeaguesJson},
    {"seasons", SeasonsManager::kCacheKey, SeasonsManager::kShippedResource, SeasonsManager::kService,
     SeasonsManager::kDisconnectCode, SeasonsJson},
};

class LeagueTablesTest : public LeagueServiceTest {
  protected:
    void SetUp() override {
        LeagueServiceTest::SetUp();
        // The resources folder becomes the test's temporary folder, so the shipped table is
        // whatever Ship has written there.
        engine::Resources::SetResourcesFolder(memory.path());
        // These tests make their own servers instead of calling StartService, which would replace
        // this hook with an empty one and lose the recorded codes.
        WebRequestDirector::SetHooks(
            {[] {}, [] {}, [this](const std::string& code) { disconnections.push_back(code); }});
        leagues = gameManager->gameObject()->AddComponent<LeaguesManager>();
        seasons = gameManager->gameObject()->AddComponent<SeasonsManager>();
        Frame();
    }

    void Ship(const Table& t, const std::string& text) {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before a load reads it.
        std::ofstream(memory.path() + "/" + t.resource) << text;
    }
    // The default text separates a key that is absent from one that holds an empty string.
    [[nodiscard]] std::string Cached(const Table& t) { return prefs->GetString(t.cacheKey, "<none>"); }
    void Load(const Table& t, bool fromCache) {
        // The table's JSON function doubles as its identity; Loaded and Marker choose the manager
        // by the same comparison.
        if (t.json == LeaguesJson) {
            fromCache ? leagues->LoadLeaguesInfoFromFile() : leagues->LoadLeaguesInfo();
        } else {
            fromCache ? seasons->LoadSeasonsInfoFromFile() : seasons->LoadSeasonsInfo();
        }
    }
    [[nodiscard]] bool Loaded(const Table& t) const {
        return t.json == LeaguesJson ? leagues->IsLeaguesLoaded : seasons->IsSeasonsLoaded;
    }
    // The marker of the loaded table's first row; -1 when it is empty.
    [[nodiscard]] int32_t Marker(const Table& t) const {
        if (t.json == LeaguesJson) return leagues->leagues.empty() ? -1 : leagues->leagues[0].positionsUp;
        return seasons->seasons.empty() ? -1 : seasons->seasons[0].cups;
    }
    // Clears only what is in memory. The kept copy and the shipped file stay, so the next Load has
    // to take its table from one of the sources again.
    void Forget() {
        leagues->leagues.clear();
        leagues->IsLeaguesLoaded = false;
        seasons->seasons.clear();
        seasons->IsSeasonsLoaded = false;
    }

    LeaguesManager* leagues = nullptr;
    SeasonsManager* seasons = nullptr;
    std::vector<std::string> disconnections;
};

TEST_F(LeagueTablesTest, ACurrentCopyLoadsWithoutARequestAndABrokenOneFallsBackToTheShippedTable) {
    // The answer is unusable, so a table could not load through a stray request, and the hit count
    // would reveal it.
    web_test::ScriptedServer server([](const httplib::Request&, int) {
        return web_test::ScriptedServer::Reply{200, "<html>no</html>"};
    });
    version->urlWS = server.Url("");
    for (const Table& t : kTables) {
        SCOPED_TRACE(t.name);
        // Each source has its own marker: 11 for the shipped table, 77 for the good copy and 5 for
        // the copy under another key.
        const std::string shipped = CryptManager::EncryptString(t.json(11));
        Ship(t, shipped);
        // The copy wins even when the version service would send the loader to the web.
        version->needToUpdateData = true;
        prefs->SetString(t.cacheKey, CryptManager::EncryptString(t.json(77)));
        Forget();
        Load(t, true);
        EXPECT_TRUE(Loaded(t));
        EXPECT_EQ(Marker(t), 77);

        // From here the data counts as current, so a copy that fails leads to the shipped table
        // and not to the web.
        version->needToUpdateData = false;
        // The copies fail at different stages: nothing there, text that was not enciphered, a
        // deciphered array where an object is expected, and a proper table enciphered with another
        // key.
        for (const std::string& broken :
             {std::string(), std::string("plain"), CryptManager::EncryptString("[1]"),
              CryptManager::EncryptString(t.json(5), "another")}) {
            prefs->SetString(t.cacheKey, broken);
            Forget();
            Load(t, true);
            EXPECT_TRUE(Loaded(t));
            EXPECT_EQ(Marker(t), 11);
            // The broken copy is replaced by the shipped text exactly as shipped, still
            // enciphered, so the next start finds a usable one.
            EXPECT_EQ(Cached(t), shipped);
        }
    }
    EXPECT_EQ(server.hits(), 0);
}

TEST_F(LeagueTablesTest, OutOfDateDataIsAskedOfTheServiceAndItsEncipheredAnswerIsKept) {
    for (const Table& t : kTables) {
        SCOPED_TRACE(t.name);
        // Enciphered once and kept, because the copy is later compared with this very text: the
        // loader stores the answer as it came.
        const std::string answer = CryptManager::EncryptString(t.json(42));
        // Declared before the server, whose handler writes to them, so that they outlive it.
        std::string method, path;
        web_test::ScriptedServer server([&](const httplib::Request& req, int) {
            method = req.method;
            path = req.path;
            return web_test::ScriptedServer::Reply{200, answer};
        });
        // The shipped table is usable too, but marked 1; finding 42 later shows that it was passed
        // over.
        Ship(t, CryptManager::EncryptString(t.json(1)));
        version->needToUpdateData = true;
        version->urlWS = server.Url("");
        Forget();
        Load(t, false);
        // The load only starts the request; the table arrives in a later frame.
        EXPECT_FALSE(Loaded(t));
        ASSERT_TRUE(PumpUntil([&] { return Loaded(t); }));
        EXPECT_EQ(server.hits(), 1);
        EXPECT_EQ(method, "GET");
        EXPECT_EQ(path, std::string("/") + t.service);
        EXPECT_EQ(Marker(t), 42);
        EXPECT_EQ(Cached(t), answer);
    }
}

// The limit is eight requests in all. With 7 bad answers the eighth request gets the good table
// and loads it. With 8 bad ones the eighth failure ends in the disconnection and no ninth request
// follows.
TEST_F(LeagueTablesTest, EightUnusableAnswersEndInTheTablesDisconnectionSevenDoNot) {
    for (const Table& t : kTables) {
        for (int bad : {8, 7}) {
            SCOPED_TRACE(std::string(t.name) + " " + std::to_string(bad));
            disconnections.clear();
            // Removes the copy left by an earlier round, so that what is found at the end was
            // stored by this one.
            prefs->DeleteKey(t.cacheKey);
            const std::string good = CryptManager::EncryptString(t.json(9));
            web_test::ScriptedServer server([&](const httplib::Request&, int hit) {
                // Hits count from 1. Odd ones answer with text that is not enciphered, even ones
                // with an enciphered array, so both kinds of failure add to the same count.
                if (hit <= bad) {
                    return web_test::ScriptedServer::Reply{
                        200, hit % 2 ? std::string("<html>busy</html>") : CryptManager::EncryptString("[]")};
                }
                return web_test::ScriptedServer::Reply{200, good};
            });
            version->needToUpdateData = true;
            version->urlWS = server.Url("");
            Forget();
            Load(t, false);
            ASSERT_TRUE(PumpUntil([&] { return Loaded(t) || !disconnections.empty(); }));
            // Two more seconds of game time in which a surplus request or a late disconnection
            // would show.
            for (int i = 0; i < 8; ++i) Frame(0.25);
            EXPECT_EQ(server.hits(), 8);
            EXPECT_EQ(Loaded(t), bad == 7);
            if (bad == 7) {
                EXPECT_TRUE(disconnections.empty());
                EXPECT_EQ(Cached(t), good);
            } else {
                EXPECT_EQ(disconnections, std::vector<std::string>{t.disconnectCode});
                EXPECT_EQ(Cached(t), "<none>");
            }
        }
    }
}

// The loading routine's steps through the core's hooks, with the tables the game ships.
class StepHost : public engine::Component {};

TEST_F(LeagueTablesTest, TheLoadingStepsLoadTheShippedTables) {
    engine::Resources::SetResourcesFolder(KICKVALE_DATA_DIR);
    version->needToUpdateData = false;
    auto* host = engine::GameObject::Create("Host")->AddComponent<StepHost>();
    bool done = false;
    // The lambda is a coroutine that reaches `done` through its captures, which live in the lambda
    // object. It therefore has a name and stays in scope until the routine has finished; a
    // temporary would be gone at the first suspension.
    auto steps = [&]() -> engine::Routine {
        co_await core::LoadLeagueTable(false);
        co_await core::LoadSeasonTable(false);
        done = true;
    };
    host->StartRoutine(steps());
    ASSERT_TRUE(PumpUntil([&] { return done; }));
    ASSERT_GE(leagues->leagues.size(), 2u);
    EXPECT_FALSE(leagues->leagues[0].listRewards.empty());
    ASSERT_GE(seasons->seasons.size(), 2u);
    // The core's list of cups follows the loaded seasons, starting with the first division.
    EXPECT_EQ(core::DivisionCups().front(), seasons->seasons[0].cups);
    // A load from the shipped resource also leaves a copy in the preferences.
    EXPECT_NE(Cached(kTables[0]), "<none>");
    EXPECT_NE(Cached(kTables[1]), "<none>");
}

}  // namespace
}  // namespace leagues_test
