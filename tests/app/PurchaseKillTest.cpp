// An offer bought for money, with the game killed at each step of its grant in turn: a headless game
// against kickvale-webservice buys the offer, stops dead at the step, and a restart on the same data folder
// finishes the purchase. Every time, the service ends with each content granted exactly once, the store has
// the payment confirmed and both stored lists are empty.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/Preferences.h"
#include "services/webservice/ProfileStore.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HangGuard.h"
#include "tests/support/OnlineServices.h"

namespace {

using testing_support::ChildProcess;
// The bound for each single wait, not for the whole test. A wait that runs out fails its
// assertion, and the assertion prints what the program wrote.
constexpr auto kWait = testing_support::kHangGuard;
constexpr int kOffer = 9;
constexpr int kCoins = 500;
constexpr int kGems = 20;

// Starts at zero, so the early returns in Stored give a zero balance along with the failed
// expectation.
struct Balance {
    int64_t coins = 0;
    int64_t gems = 0;
};

// Reads the balance straight from the database file, without going through the service; the test
// calls it only while no service runs on that file. It uses EXPECT with an early return because
// ASSERT returns nothing and so can't stand in a function that has a result. A profile without a
// coins or gems entry counts as 0.
Balance Stored(const std::string& db, int64_t id) {
    auto store = webservice::ProfileStore::Open(db);
    EXPECT_TRUE(store.Ok()) << store.Error();
    if (!store.Ok()) return {};
    auto player = store.Value()->LoadPlayer(id);
    EXPECT_TRUE(player);
    if (!player) return {};
    return {player->profile.value("coins", int64_t{0}), player->profile.value("gems", int64_t{0})};
}

// A file that can't be opened gives an empty text and no error, so a search in it finds nothing.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The parameter is the name of the grant step at which the game is killed.
class PurchaseKillTest : public ::testing::TestWithParam<const char*> {};

TEST_P(PurchaseKillTest, ARestartAfterAKillGrantsEveryContentOnceAndConfirmsThePurchase) {
    testing_support::TempFolder folder;
    const std::string db = folder.path() + "/web.db";
    int64_t id = 0;
    {
        // Port 0 lets the system pick a free port; the service prints the one it got, and PortOf
        // reads it from that line. This first service only creates the player, and is stopped
        // before the test opens the database itself.
        ChildProcess web(KICKVALE_WEBSERVICE_BIN, {"--port", "0", "--db", db});
        auto line = web.WaitForText("kickvale-webservice: serving on", kWait);
        ASSERT_TRUE(line) << web.Output();
        id = testing_support::SeedPlayer(testing_support::PortOf(*line), {{"guid", "GUIDBUYER001"},
                                                                          {"nickname", "Buyer"},
                                                                          {"tutorial_game", "0"},
                                                                          {"tutorial_menu", "0"},
                                                                          {"coins", "100"},
                                                                          {"gems", "5"}});
        ASSERT_GT(id, 0);
        web.Stop();
    }
    // Read back from the store instead of taken from the seeded values, so the final check
    // compares two stored balances.
    const Balance before = Stored(db, id);
    {
        // A running offer of coins and gems, sold as the catalogue's first offer pack.
        auto store = webservice::ProfileStore::Open(db);
        // The store opened here lives only in this block, so it is closed before the second
        // service starts on the same file.
        ASSERT_TRUE(store.Ok()) << store.Error();
        auto player = store.Value()->LoadPlayer(id);
        ASSERT_TRUE(player);
        // The finish date lies far ahead so that the offer is still running in both games.
        player->profile["offersManager"]["listOffers"].push_back({{"idOffer", kOffer},
                                                                  {"dateFinish", "2099-01-01 00:00:00"},
                                                                  {"bundleCost", "offer_pack_1"},
                                                                  {"coinsAmount", kCoins},
                                                                  {"gemsAmount", kGems}});
        ASSERT_TRUE(store.Value()->SavePlayer(id, player->profile).Ok());
    }
    // A new service with a new port, which stays up through both the kill and the restart.
    ChildProcess web(KICKVALE_WEBSERVICE_BIN, {"--port", "0", "--db", db});
    auto line = web.WaitForText("kickvale-webservice: serving on", kWait);
    ASSERT_TRUE(line) << web.Output();
    const std::string device = folder.path() + "/device";
    ASSERT_TRUE(testing_support::DeviceOf(device, id));
    // Both runs share the data folder, the service and the order to buy offer 9. An empty step
    // leaves out the kill setting, so the restart is told to buy again, and the balance check also
    // shows that this adds no second grant.
    auto game = [&](const std::string& killAt) {
        std::vector<std::string> args{"--headless",
                                      "--verbose",
                                      "--set",
                                      "dataFolder=" + device,
                                      "--set",
                                      "gameVersionUrl=http://127.0.0.1:" +
                                          std::to_string(testing_support::PortOf(*line)) + "/gameInfoURL.php",
                                      "--set",
                                      "test.buyOffer=" + std::to_string(kOffer)};
        if (!killAt.empty()) args.insert(args.end(), {"--set", "test.killAtGrantStep=" + killAt});
        return std::make_unique<ChildProcess>(
            KICKVALE_GAME_BIN, args,
            std::vector<std::string>{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    };

    // A std::string, because the wait below joins it to a literal.
    const std::string step = GetParam();
    {
        auto killed = game(step);
        // The line proves that the game reached the step; a step name the game never reaches fails
        // here.
        ASSERT_TRUE(killed->WaitForText("stopping at grant step " + step, kWait)) << killed->Output();
        // An orderly exit with status 0 would fail this check.
        EXPECT_EQ(killed->WaitExit(kWait), -1) << "killed at the step";
    }
    {
        auto restarted = game("");
        // Waits for the purchase to finish before stopping, or the stop itself could cut the grant
        // short.
        ASSERT_TRUE(restarted->WaitForText("ScriptedOfferPurchase: done", kWait)) << restarted->Output();
        restarted->Stop();
    }
    web.Stop();

    const Balance after = Stored(db, id);
    // With 500 coins in the offer, a lost grant leaves the difference at 0 and a doubled one makes
    // it 1000; both fail.
    EXPECT_EQ(after.coins, before.coins + kCoins);
    EXPECT_EQ(after.gems, before.gems + kGems);
    // Matches the exact text without spaces. A missing store file fails too, since it reads as
    // empty.
    EXPECT_EQ(ReadFile(device + "/store.json").find("\"unconfirmed\":[]") != std::string::npos, true)
        << ReadFile(device + "/store.json");
    platform::Preferences prefs(device + "/prefs.db");
    // The fallback equals the empty list, so a key that was never written passes as well as one
    // that was emptied.
    EXPECT_EQ(prefs.GetString("pendingPurchases_dat", "{\"data\":[]}"), R"({"data":[]})");
    EXPECT_EQ(prefs.GetString("RescueContent_dat", "{\"data\":[]}"), R"({"data":[]})");
}

// Each step runs as a test of its own with a fresh folder, database and player, so no run sees
// what another left.
INSTANTIATE_TEST_SUITE_P(EachGrantStep, PurchaseKillTest,
                         ::testing::Values("payment", "rescue", "buyOffer", "content0", "content1", "save",
                                           "confirm"));

}  // namespace
