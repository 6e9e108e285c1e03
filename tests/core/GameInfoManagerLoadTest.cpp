/*
 * Runs the loading of the game data from its three sources: the cached text in the preferences,
 * the shipped file and a local HTTP server. A test sets the cache and the version manager's flag,
 * starts a load and, where a request is involved, steps frames until the data is loaded or a
 * disconnection is recorded. Changed values such as maxCups show which source was used, and the
 * server's hit count shows how many requests were made. The tests also pin down what is written
 * back to the cache and which adjustments follow a load.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/CryptManager.h"
#include "core/GameInfoManager.h"
#include "core/GameVersionManager.h"
#include "core/WebRequestDirector.h"
#include "tests/core/AnalyticsFixture.h"
#include "tests/core/ShippedData.h"
#include "tests/core/WebTestSupport.h"
#include "tests/support/HangGuard.h"

namespace {

using web_test::ScriptedServer;

// The game data on the persistent object, with a version manager that says whether the shipped data is
// current and where the game-data service is.
class GameInfoLoadTest : public AnalyticsTest {
  protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        // Only the third hook matters here: it records the code of each disconnection, which is
        // also one of the two ways PumpUntilLoaded can end.
        WebRequestDirector::SetHooks(
            {[] {}, [] {}, [this](const std::string& code) { disconnections.push_back(code); }});
        version = manager->AddComponent<GameVersionManager>();
        data = manager->AddComponent<GameInfoManager>();
        Frame();  // Start registers both with the game manager
        shipped = core_testing::ReadText(std::string(KICKVALE_DATA_DIR) + "/Info");
        ASSERT_FALSE(shipped.empty());
    }
    void TearDown() override {
        // The server goes first, so it's gone before the base fixture takes down the objects of
        // the test.
        server.reset();
        AnalyticsTest::TearDown();
    }

    // A game-data service answering `answer(hit)`; the shipped data is then out of date.
    void Serve(std::function<std::string(int hit)> answer) {
        // The answer function is captured by value because the handler is called long after Serve
        // has returned. Hits are counted from 1, and any other path gets a 404.
        server = std::make_unique<ScriptedServer>([answer](const httplib::Request& request, int hit) {
            return ScriptedServer::Reply{request.path == "/gameInfo.php" ? 200 : 404, answer(hit)};
        });
        version->urlWS = server->Url("");
        version->needToUpdateData = true;
    }
    // Steps frames until the load is over (loaded or disconnected); false when the hang guard runs out.
    bool PumpUntilLoaded() {
        // The limit is in real time, since the answer comes over a real connection however many
        // frames are stepped.
        auto deadline = std::chrono::steady_clock::now() + testing_support::kHangGuard;
        // A disconnection ends the wait as well, so true doesn't mean that the data is loaded;
        // tests check IsCardsLoaded or the codes themselves.
        while (!data->IsCardsLoaded && disconnections.empty()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame(0.05);
            // Gives the server real time to answer between frames instead of spinning through
            // them.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    // The shipped data with one change, enciphered.
    static std::string ShippedWithMaxCups(int cups) {
        auto json = platform::ParseJson(core_testing::ShippedInfoText()).Value();
        json["gameplayStat"]["maxCups"] = cups;
        return CryptManager::EncryptString(platform::DumpJson(json));
    }
    // Counts over the life of the server, not per load.
    int Requests() const { return server ? server->hits() : 0; }

    GameVersionManager* version = nullptr;
    GameInfoManager* data = nullptr;
    std::string shipped;
    std::unique_ptr<ScriptedServer> server;
    std::vector<std::string> disconnections;
};

TEST_F(GameInfoLoadTest, ACurrentCacheLoadsWithoutARequest) {
    // Serve also marks the shipped data as out of date, so a request would be possible; the
    // readable cache has to win regardless.
    Serve([](int) { return std::string("never asked"); });
    prefs->SetString("GAME_INFO_DATA", ShippedWithMaxCups(7777));
    data->LoadGameInfoFromFile();
    EXPECT_TRUE(data->IsCardsLoaded);
    EXPECT_EQ(data->gameplayStat.maxCups, 7777);
    EXPECT_EQ(Requests(), 0);
    EXPECT_EQ(data->listCards.size(), 41u);
}

TEST_F(GameInfoLoadTest, AnUnreadableCacheFallsBackToTheShippedDataWhichBecomesTheCache) {
    prefs->SetString("GAME_INFO_DATA", "not a cipher text");
    version->needToUpdateData = false;
    data->LoadGameInfoFromFile();
    EXPECT_TRUE(data->IsCardsLoaded);
    // The cache receives the enciphered file text unchanged, not a newly enciphered copy of the
    // tables.
    EXPECT_EQ(prefs->GetString("GAME_INFO_DATA"), shipped);
    EXPECT_EQ(data->listCards.size(), 41u);

    // A first start (no cache) with current shipped data: the same, without any request.
    prefs->DeleteKey("GAME_INFO_DATA");
    // The first load left the flag set; without clearing it, the check below would pass even if
    // the second load did nothing.
    data->IsCardsLoaded = false;
    data->LoadGameInfo();
    EXPECT_TRUE(data->IsCardsLoaded);
    EXPECT_EQ(prefs->GetString("GAME_INFO_DATA"), shipped);
}

TEST_F(GameInfoLoadTest, OutOfDateShippedDataIsFetchedAndTheAnswerCachedAsItCame) {
    const std::string answer = ShippedWithMaxCups(4242);
    Serve([answer](int) { return answer; });
    data->LoadGameInfo();
    // The request is still under way when LoadGameInfo returns; the tables are ready only after
    // some frames.
    EXPECT_FALSE(data->IsCardsLoaded);
    ASSERT_TRUE(PumpUntilLoaded());
    EXPECT_TRUE(data->IsCardsLoaded);
    EXPECT_EQ(Requests(), 1);
    EXPECT_EQ(data->gameplayStat.maxCups, 4242);
    EXPECT_EQ(prefs->GetString("GAME_INFO_DATA"), answer);
}

TEST_F(GameInfoLoadTest, EightUnusableAnswersDisconnectWithGameInfo1AndEachLoadStartsAfresh) {
    Serve([](int) { return std::string("garbage"); });
    data->LoadGameInfo();
    ASSERT_TRUE(PumpUntilLoaded());
    EXPECT_EQ(disconnections, std::vector<std::string>{"gameInfo:1"});
    EXPECT_EQ(Requests(), 8);
    EXPECT_FALSE(data->IsCardsLoaded);

    // The restarted loading routine loads again: eight more tries, not a single one.
    disconnections.clear();
    data->LoadGameInfo();
    ASSERT_TRUE(PumpUntilLoaded());
    // The server's count goes on from the first load: 8 + 8 = 16. A try counter kept between loads
    // would end the second one early.
    EXPECT_EQ(Requests(), 16);
}

TEST_F(GameInfoLoadTest, SevenUnusableAnswersThenAGoodOneLoad) {
    const std::string good = shipped;
    // A text that deciphers but is no game data counts as unusable too.
    const std::string notData = CryptManager::EncryptString(R"({"listCards": []})");
    // Hits 1 to 3 are garbage and 4 to 7 are not game data, which makes seven failures of two
    // kinds; hit 8 is the last try allowed.
    Serve([good, notData](int hit) { return hit < 4 ? std::string("garbage") : hit < 8 ? notData : good; });
    data->LoadGameInfo();
    ASSERT_TRUE(PumpUntilLoaded());
    EXPECT_TRUE(disconnections.empty());
    EXPECT_TRUE(data->IsCardsLoaded);
    EXPECT_EQ(Requests(), 8);
}

TEST_F(GameInfoLoadTest, SpeedNormalRunIsSquaredInTheTablesButNotInTheCache) {
    auto json = platform::ParseJson(core_testing::ShippedInfoText()).Value();
    json["listCardCharacters"][3]["speedNormalRun"] = 3;
    prefs->SetString("GAME_INFO_DATA", CryptManager::EncryptString(platform::DumpJson(json)));
    data->LoadGameInfoFromFile();
    EXPECT_FLOAT_EQ(data->listCardCharacters[3].speedNormalRun, 9.0f);
    // Loading again starts from the cached 3 and gives 9 once more. Had the squared value been
    // cached, this would be 81.
    data->LoadGameInfoFromFile();
    EXPECT_FLOAT_EQ(data->listCardCharacters[3].speedNormalRun, 9.0f);
}

TEST_F(GameInfoLoadTest, RemoteValuesOverrideTheGameDataAfterEveryLoad) {
    // Without any fetched value the built-in defaults replace the data's own values.
    auto json = platform::ParseJson(core_testing::ShippedInfoText()).Value();
    // 99 differs from each default, so a value left over from the data would be noticed.
    json["gameplayStat"]["matchsForceIA"] = 99;
    json["gameplayStat"]["winsRateUs"] = 99;
    json["gameplayStat"]["maxCupsAimAssist"] = 99;
    prefs->SetString("GAME_INFO_DATA", CryptManager::EncryptString(platform::DumpJson(json)));
    data->LoadGameInfoFromFile();
    EXPECT_EQ(data->gameplayStat.matchsForceIA, 5);
    EXPECT_EQ(data->gameplayStat.winsRateUs, 2);
    EXPECT_EQ(data->gameplayStat.maxCupsAimAssist, 2000);

    WriteRemoteValues(R"({"matchs_force_ia": 3, "max_cups_aim_assist": 1500})");
    StartService();
    data->LoadGameInfoFromFile();
    EXPECT_EQ(data->gameplayStat.matchsForceIA, 3);
    // winsRateUs isn't among the remote values, so its default of 2 still applies, not the 99 in
    // the cache.
    EXPECT_EQ(data->gameplayStat.winsRateUs, 2);
    EXPECT_EQ(data->gameplayStat.maxCupsAimAssist, 1500);

    version->needToUpdateData = false;
    // The other way into loading must apply the remote values too.
    data->LoadGameInfo();
    EXPECT_EQ(data->gameplayStat.matchsForceIA, 3);
}

}  // namespace
