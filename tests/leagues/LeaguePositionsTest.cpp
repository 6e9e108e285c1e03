// The player's league table in the profile: which row is the player's, when the league counts as finished,
// and when the goals of a match are posted to the league group.
#include <gtest/gtest.h>

#include <string>

#include "core/CryptManager.h"
#include "core/GameVersionManager.h"
#include "core/LeaguePositions.h"
#include "tests/leagues/LeagueServiceFixture.h"

namespace leagues_test {
namespace {

// Drives LeaguePositions first on its own and then through a player joined to a scripted web
// service. The service tests start from a running league whose end lies one second after the
// clock, and vary the end, the league or the player's id from there. A change of the end text is
// followed by UpdateFinish before the league's state matters. AddGoals shows its effect only after
// frames are pumped, so a test waits for the recorded paths before it reads the deciphered body in
// `posted`.
LeaguePosition Row(int32_t place, int32_t id, int32_t goals = 0) {
    LeaguePosition row;
    row.position = place;
    row.idplayers = id;
    row.nickName = "P" + std::to_string(id);
    row.goals = goals;
    return row;
}

TEST(LeaguePositionsTest, ThePlayersRowIsFoundByIdAndAnAbsentPlayerCountsAsFortieth) {
    LeaguePositions table;
    table.listPositions = {Row(1, 10), Row(2, 7), Row(3, 12)};
    table.UpdateCurrentPosition(7);
    // This is an index into listPositions, not a place: id 7 stands at place 2, which is index 1.
    EXPECT_EQ(table.currentPositionID, 1);
    EXPECT_EQ(table.lastPositionID, 1) << "the first table sets the former place";
    EXPECT_EQ(table.GetCurrentLeaguePosition().idplayers, 7);

    // A new table without the player: no other player's row is taken for the player's.
    table.listPositions = {Row(1, 10), Row(2, 3), Row(3, 12)};
    table.UpdateCurrentPosition(7);
    EXPECT_EQ(table.currentPositionID, -1);
    // The former index survives a table without the player, so the -1 does not overwrite it.
    EXPECT_EQ(table.lastPositionID, 1);
    const LeaguePosition none = table.GetCurrentLeaguePosition();
    // With the index at -1 the getter hands out a stand-alone row with id 0 instead of indexing
    // the list.
    EXPECT_EQ(none.position, 40);
    EXPECT_EQ(none.idplayers, 0);
    EXPECT_EQ(none.goals, 0);
}

class LeagueGoalsTest : public LeagueServiceTest {
  protected:
    void SetUp() override {
        LeagueServiceTest::SetUp();
        StartService(R"({"idplayers":)" + std::to_string(kId) + "}", [this](const httplib::Request& req) {
            // The profile refresh that follows a post also comes through here; without this return
            // it would overwrite the body kept from the post.
            if (req.path != "/addGoalsLeague.php") return;
            auto plain = CryptManager::DecryptString(req.get_param_value("info"));
            // The fallback text is not JSON, so a body that cannot be deciphered fails the parse
            // check and is printed there.
            posted = plain ? plain.Value() : "<undecipherable>";
        });
        version->currentTime = *GameVersionManager::ParseTime("2026-05-01 12:00:00");
        player->idplayers = kId;
        player->pLevel(5);
        player->current_league = 2;
        // The id is larger than 32 bits can hold (4294967295 at most), so narrowing it anywhere on
        // the way would change the digits found in the post.
        player->current_league_game = 9000000000123LL;
        player->leaguePositions.idLeagues = 2;
        player->leaguePositions.finish = "2026-05-01 12:00:01";
        player->leaguePositions.UpdateFinish();
    }

    static constexpr int32_t kId = 31;
    std::string posted;
};

// With the clock at 12:00:00 an end at 11:59:59 is over, while an end at exactly 12:00:00 is not.
// League -1 is not finished even with an end in the past.
TEST_F(LeagueGoalsTest, TheLeaguesEndIsStrictlyBeforeTheServerClock) {
    LeaguePositions& table = player->leaguePositions;
    struct Case {
        const char* finish;
        int32_t league;
        bool finished;
    } cases[] = {{"2026-05-01 11:59:59", 2, true},
                 {"2026-05-01 12:00:00", 2, false},
                 {"2026-05-01 12:00:01", 2, false},
                 {"2026-05-01 11:59:59", -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finish);
        table.finish = c.finish;
        table.idLeagues = c.league;
        table.UpdateFinish();
        EXPECT_EQ(table.LeagueFinished(), c.finished);
    }
}

TEST_F(LeagueGoalsTest, GoalsArePostedOnlineInARunningLeagueThenTheTableIsReloaded) {
    // A goalless match is posted too; zero is not taken as nothing to send.
    player->leaguePositions.AddGoals(0);
    ASSERT_TRUE(PumpUntil([&] { return Paths().size() == 2; }));
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/addGoalsLeague.php", "/userInfo.php"}));
    auto sent = platform::ParseJson(posted);
    ASSERT_TRUE(sent.Ok()) << posted;
    EXPECT_EQ(sent.Value()["idplayer"], kId);
    // The match id travels as a JSON string, while the player id and the goals are numbers.
    EXPECT_EQ(sent.Value()["idleaguesgames"], "9000000000123");
    EXPECT_EQ(sent.Value()["goals"], 0);
}

TEST_F(LeagueGoalsTest, NoGoalsArePostedOfflineOutsideALeagueOrAfterItsEnd) {
    // Each case breaks one condition and keeps the other two valid, so a missing check shows up as
    // an extra post.
    struct Case {
        const char* what;
        int32_t id;
        int32_t league;
        const char* finish;
    } cases[] = {{"offline", 0, 2, "2026-05-01 12:00:01"},
                 {"outside a league", kId, -1, "2026-05-01 12:00:01"},
                 {"after the end", kId, 2, "2026-05-01 11:59:59"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->idplayers = c.id;
        player->current_league = c.league;
        player->leaguePositions.finish = c.finish;
        player->leaguePositions.UpdateFinish();
        player->leaguePositions.AddGoals(3);
    }
    // Then one allowed post: once its refresh is in, it is the only post the service has seen.
    player->idplayers = kId;
    // League 0 is a real league: a test for "greater than zero" in place of the -1 check would
    // block this post.
    player->current_league = 0;
    player->leaguePositions.finish = "2026-05-01 12:00:01";
    player->leaguePositions.UpdateFinish();
    player->leaguePositions.AddGoals(5);
    // The wait accepts more than two paths, so a surplus request fails the exact comparison below
    // instead of running the wait into its time limit.
    ASSERT_TRUE(PumpUntil([&] { return Paths().size() >= 2; }));
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/addGoalsLeague.php", "/userInfo.php"}));
    EXPECT_NE(posted.find("\"goals\":5"), std::string::npos) << posted;
}

}  // namespace
}  // namespace leagues_test
