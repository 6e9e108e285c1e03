#include "services/webservice/ProfileStore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "tests/support/Gate.h"
#include "tests/support/HangGuard.h"
#include "tests/webservice/ServiceFixture.h"

namespace {

using namespace service_fixture;

class ProfileStoreTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // A file store, as the service keeps it (write-ahead log, checkpoints on their own connection).
        service = Make([&](webservice::ServiceConfig& c) { c.databasePath = folder.path() + "/store.db"; });
        id = NewPlayer("GUIDSTORE001", {{"coins", "100"}});
    }
    void Refuse(const char* statement) {
        service->store().RefuseTransactionStatements(
            [statement](std::string_view s) { return s == statement; });
    }
    void RefuseNothing() { service->store().RefuseTransactionStatements({}); }
    // The next BEGIN opens `inside` and waits for `release`; later ones go on.
    void HoldFirstBegin(testing_support::Gate& inside, testing_support::Gate& release) {
        auto held = std::make_shared<std::atomic<bool>>(false);
        service->store().RefuseTransactionStatements([&inside, &release, held](std::string_view statement) {
            if (statement == "BEGIN" && !held->exchange(true)) {
                inside.Open();
                release.Wait();
            }
            return false;
        });
    }

    // One request of each service that writes in a transaction.
    std::vector<std::pair<const char*, webservice::Fields>> Writers() const {
        const std::string ids = std::to_string(id);
        return {{"saveUserInfo.php", {{"json", Enc(Pool(id, {{"coins", "555"}}))}}},
                {"userFinishSeason.php", {{"info", Enc(Json{{"idplayer", id}})}}},
                {"saveBuyKit.php", {{"idPlayer", ids}, {"idKit", "4"}}}};
    }

    int64_t id = 0;
};

TEST_F(ProfileStoreTest, AFailedBeginAnswersAnErrorWithNothingWritten) {
    const Json before = Profile(id);
    engine::LogCapture log;
    Refuse("BEGIN");
    for (const auto& [name, fields] : Writers()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(service->Handle(name, fields).status, 500);
    }
    RefuseNothing();
    EXPECT_TRUE(log.ContainsError("BEGIN"));
    EXPECT_EQ(Profile(id), before);
    EXPECT_EQ(service->store().CountItems(id, "kit"), 0);
    EXPECT_EQ(service->store().CountItems(id, "season"), 0);
}

// A COMMIT that fails (as a busy or full disk makes it) rolls back: nothing of the request is kept, and
// the next requests are not left inside its open transaction.
TEST_F(ProfileStoreTest, AFailedCommitRollsBackAndLaterRequestsGoOn) {
    const Json before = Profile(id);
    engine::LogCapture log;
    Refuse("COMMIT");
    for (const auto& [name, fields] : Writers()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(service->Handle(name, fields).status, 500);
        EXPECT_EQ(Profile(id), before);
    }
    EXPECT_EQ(service->store().CountItems(id, "kit"), 0);
    EXPECT_TRUE(log.ContainsError("COMMIT"));
    RefuseNothing();
    for (const auto& [name, fields] : Writers()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(service->Handle(name, fields).status, 200);
    }
    EXPECT_EQ(Profile(id)["coins"], 555);
    EXPECT_EQ(service->store().CountItems(id, "kit"), 1);

    // What was committed is on disk: a second service on the same file reads it.
    auto reopened = Make([&](webservice::ServiceConfig& c) { c.databasePath = folder.path() + "/store.db"; });
    auto lock = reopened->store().Lock();
    auto player = reopened->store().LoadPlayer(id);
    ASSERT_TRUE(player.has_value());
    EXPECT_EQ(player->profile["coins"], 555);
}

// Saves of many players at once share commits; saves of one player follow each other. Every save that
// was answered is kept, whatever group it committed in.
TEST_F(ProfileStoreTest, ConcurrentSavesAreAllKept) {
    constexpr int kThreads = 12;
    constexpr int kSaves = 40;
    std::vector<int64_t> players;
    for (int t = 0; t < kThreads; ++t) players.push_back(NewPlayer("GUIDCONCUR" + std::to_string(10 + t)));
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int n = 1; n <= kSaves; ++n) {
                // Its own player's coins, and one card of the shared player per save.
                auto own = service->Handle("saveUserInfo.php",
                                           {{"json", Enc(Pool(players[t], {{"coins", std::to_string(n)}}))}});
                const int idCard = (t * kSaves + n) % 40 + 1;
                auto shared = service->Handle(
                    "saveUserInfo.php",
                    {{"json",
                      Enc(Pool(id, {}, Json::array({Json{{"idCard", idCard}, {"amountCards", n}}})))}});
                if (own.status != 200 || shared.status != 200) ++failures;
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(failures, 0);
    for (int64_t player : players) EXPECT_EQ(Profile(player)["coins"], kSaves);
    EXPECT_EQ(Profile(id)["cardsManager"]["listCards"].size(), 40u);
}

// Writes queued behind a running commit share the next one; a write that fails there (its player is gone)
// fails alone, and a save is acknowledged only once its commit is done: another connection reads it.
TEST_F(ProfileStoreTest, AFailingWriteOfAGroupFailsAloneAndAcknowledgedWritesAreCommitted) {
    webservice::ProfileStore& store = service->store();
    const int64_t other = NewPlayer("GUIDSTORE002");
    const int64_t gone = other + 1000;
    // A second connection to the file looks at the row the moment a save is acknowledged.
    auto opened = webservice::ProfileStore::Open(folder.path() + "/store.db", 0);
    ASSERT_TRUE(opened) << opened.Error();
    auto observer = std::move(opened).Value();
    struct Saved {
        platform::Status status;
        Json seen;
    };
    auto save = [&](int64_t player, int coins) {
        const Json profile{{"coins", coins}};
        Saved saved{store.SaveInGroup(player, profile, platform::DumpJson(profile)), Json()};
        if (auto row = observer->LoadPlayer(player)) saved.seen = row->profile.value("coins", Json());
        return saved;
    };
    // The first group's BEGIN is held until the next group has queued behind it.
    testing_support::Gate inside;
    testing_support::Gate release;
    HoldFirstBegin(inside, release);
    Saved first, second, failing;
    std::thread firstSave([&] { first = save(id, 201); });
    inside.Wait();
    std::thread secondSave([&] { second = save(other, 202); });
    std::thread failingSave([&] { failing = save(gone, 203); });
    const auto deadline = std::chrono::steady_clock::now() + testing_support::kHangGuard;
    while (store.QueuedGroupWrites() < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_EQ(store.QueuedGroupWrites(), 2u);
    release.Open();
    for (std::thread* t : {&firstSave, &secondSave, &failingSave}) t->join();
    RefuseNothing();

    EXPECT_TRUE(first.status) << first.status.Error();
    EXPECT_EQ(first.seen, 201);
    EXPECT_TRUE(second.status) << second.status.Error();
    EXPECT_EQ(second.seen, 202);
    EXPECT_FALSE(failing.status);
    EXPECT_TRUE(failing.seen.is_null());
}

// When SQLite rolls a group's whole transaction back at one of its writes (as a full disk or an I/O error
// can), no write of the group is reported saved unless it is, and none reported failed is in the store.
TEST_F(ProfileStoreTest, AGroupWhoseTransactionIsRolledBackReportsEachWriteAsItIsStored) {
    webservice::ProfileStore& store = service->store();
    const int64_t players[] = {NewPlayer("GUIDSTORE011"), NewPlayer("GUIDSTORE012"),
                               NewPlayer("GUIDSTORE013")};
    auto opened = webservice::ProfileStore::Open(folder.path() + "/store.db", 0);
    ASSERT_TRUE(opened) << opened.Error();
    auto observer = std::move(opened).Value();
    // The first group (one write) holds its BEGIN until the three writes have queued, in order, behind it.
    testing_support::Gate inside;
    testing_support::Gate release;
    HoldFirstBegin(inside, release);
    store.InterruptGroupWritesOf(players[1]);
    auto save = [&](int64_t player, int coins) {
        const Json profile{{"coins", coins}};
        return store.SaveInGroup(player, profile, platform::DumpJson(profile));
    };
    platform::Status results[4];
    std::vector<std::thread> threads;
    threads.emplace_back([&] { results[0] = save(id, 300); });
    inside.Wait();
    const auto deadline = std::chrono::steady_clock::now() + testing_support::kHangGuard;
    for (size_t i = 0; i < 3; ++i) {
        threads.emplace_back([&, i] { results[i + 1] = save(players[i], 301 + static_cast<int>(i)); });
        while (store.QueuedGroupWrites() < i + 1 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
    }
    ASSERT_EQ(store.QueuedGroupWrites(), 3u);
    release.Open();
    for (auto& t : threads) t.join();
    store.InterruptGroupWritesOf(0);
    RefuseNothing();

    EXPECT_TRUE(results[0]) << results[0].Error();
    const int64_t ids[] = {id, players[0], players[1], players[2]};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto row = observer->LoadPlayer(ids[i]);
        ASSERT_TRUE(row);
        const bool stored = row->profile.value("coins", Json()) == Json(300 + static_cast<int>(i));
        EXPECT_EQ(static_cast<bool>(results[i]), stored);
    }
    EXPECT_FALSE(results[2]);
    // The store goes on.
    EXPECT_TRUE(save(players[2], 400));
    EXPECT_EQ(observer->LoadPlayer(players[2])->profile.value("coins", Json()), 400);
}

// A store file that is no database: the standalone service refuses it with a message; the game's own
// service moves it aside, says where, and starts a fresh store that serves new players.
TEST(CorruptStoreTest, IsRefusedOrMovedAsideWithAMessageAndAFreshStoreStarted) {
    testing_support::TempFolder folder;
    const std::string path = folder.path() + "/webservice.db";
    const std::string garbage(4096, 'x');
    std::ofstream(path) << garbage;
    std::ofstream(path + "-wal") << "stale";

    auto refused = webservice::ProfileStore::Open(path);
    ASSERT_FALSE(refused.Ok());
    EXPECT_NE(refused.Error().find("the store '" + path + "' is corrupt (store: file is not a database)"),
              std::string::npos)
        << refused.Error();
    EXPECT_TRUE(std::filesystem::exists(path));

    engine::LogCapture log;
    auto fresh = webservice::ProfileStore::Open(path, 16, true);
    ASSERT_TRUE(fresh.Ok()) << fresh.Error();
    EXPECT_TRUE(log.ContainsError("the store '" + path +
                                  "' is corrupt (store: file is not a database); moved it to '" + path +
                                  ".corrupt' and started a fresh one"));
    std::stringstream kept;
    kept << std::ifstream(path + ".corrupt").rdbuf();
    EXPECT_EQ(kept.str(), garbage) << "the damaged file is kept for a look";
    auto id = fresh.Value()->CreatePlayer(Json{{"guid", "GUIDFRESH001"}});
    ASSERT_TRUE(id.Ok()) << id.Error();
    EXPECT_TRUE(fresh.Value()->LoadPlayer(id.Value()).has_value());
}

}  // namespace
