#include "services/webservice/ProfileStore.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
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

}  // namespace
