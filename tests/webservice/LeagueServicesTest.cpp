// The league groups and seasons behind the profile answers: joining a group from level 3, the group's
// table, the end of a league and of a season, and what another player's profile carries.
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "protocol/DateText.h"
#include "services/webservice/WebService.h"
#include "tests/webservice/ServiceFixture.h"

namespace {

using namespace service_fixture;

class LeagueServicesTest : public ServiceTest {
  protected:
    Json FinishLeague(int64_t id, int64_t league, int64_t position) {
        return PlainJson(service->Handle(
            "userFinishLeague.php",
            {{"info", Enc(Json{{"idplayer", id}, {"idleagues", league}, {"position", position}})}}));
    }
    Json FinishSeason(int64_t id) {
        return PlainJson(service->Handle("userFinishSeason.php", {{"info", Enc(Json{{"idplayer", id}})}}));
    }
    int64_t Seconds(const Json& date) {
        auto parsed = protocol::ParseDateText(date.get<std::string>());
        EXPECT_TRUE(parsed.has_value()) << date;
        return parsed ? parsed->time_since_epoch().count() : 0;
    }
    static int64_t Now() {
        return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())
            .time_since_epoch()
            .count();
    }
};

TEST_F(LeagueServicesTest, FromLevelThreeAPlayerJoinsAGroupOnceAndItsTableCarriesIt) {
    const int64_t id = NewPlayer("GUIDLEAGUE01", {{"nickname", "Ana"}, {"level", "2"}, {"idflag", "7"}});
    const int64_t other = NewPlayer("GUIDLEAGUE02", {{"nickname", "Bea"}, {"level", "2"}});
    // Level 2: the load puts the player into no group.
    Json p = Profile(id, 1);
    EXPECT_EQ(p["current_league_game"], -1);
    EXPECT_FALSE(p.contains("leaguePositions"));
    // From level 3 on the load does; the league refresh does whatever level the service has stored, as the
    // game asks for it at level 3, possibly before its save of the level has come.
    ASSERT_EQ(SaveResult(Pool(other, {{"level", "3"}})).first, 0);
    EXPECT_GT(Profile(other, 1)["current_league_game"], 0);
    Json joined = Profile(id, 4);
    const int64_t group = joined["current_league_game"].get<int64_t>();
    EXPECT_GT(group, 0);
    EXPECT_EQ(joined["current_league"], 0);
    const Json& table = joined["leaguePositions"];
    EXPECT_EQ(table["idLeagues"], 0);
    // Both are in the group, in the order they joined.
    EXPECT_EQ(table["listPositions"],
              Json::parse(R"([{"position":1,"idplayers":)" + std::to_string(other) +
                          R"(,"nickName":"Bea","idFB":"","idflag":0,"goals":0},{"position":2,"idplayers":)" +
                          std::to_string(id) + R"(,"nickName":"Ana","idFB":"","idflag":7,"goals":0}])"));
    // The window runs 7 days from the join; the game keeps its own row indexes.
    EXPECT_NEAR(Seconds(table["finish"]) - Seconds(table["start"]), 7 * 86400, 1);
    EXPECT_NEAR(Seconds(table["start"]), Now(), 5);
    EXPECT_FALSE(table.contains("currentPositionID"));
    EXPECT_FALSE(table.contains("lastPositionID"));
    // The stored profile keeps the group, and the next loads stay in it.
    EXPECT_EQ(Profile(id, 1)["current_league_game"], group);
    EXPECT_EQ(Profile(id, 4)["current_league_game"], group);
    // A group the game saved over it is put right at the next answer.
    ASSERT_EQ(SaveResult(Pool(id, {{"current_league_game", "999"}})).first, 0);
    EXPECT_EQ(Profile(id, 4)["current_league_game"], group);
}

TEST_F(LeagueServicesTest, AGroupHoldsFiftyPlayersAndShowsOthersWithoutTheirAccounts) {
    std::vector<int64_t> ids;
    for (int i = 0; i < 51; ++i) {
        char guid[16];
        std::snprintf(guid, sizeof guid, "GUIDFIFTY%03d", i);
        ids.push_back(NewPlayer(guid, {{"nickname", "P" + std::to_string(i)},
                                       {"level", "5"},
                                       {"facebookaccount", "fb-" + std::to_string(i)},
                                       {"googleaccount", "g-" + std::to_string(i)}}));
    }
    std::set<int64_t> groups;
    for (int64_t id : ids) groups.insert(Profile(id, 4)["current_league_game"].get<int64_t>());
    EXPECT_EQ(groups.size(), 2u);
    const Json first = Profile(ids[0], 4);
    const Json& rows = first["leaguePositions"]["listPositions"];
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(rows[0]["idFB"], "fb-0");  // the player's own row
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]["position"], i + 1);
        EXPECT_EQ(rows[i]["nickName"], "P" + std::to_string(i));
        if (i > 0) EXPECT_EQ(rows[i]["idFB"], "") << i;
    }
    EXPECT_EQ(Profile(ids[50], 4)["leaguePositions"]["listPositions"].size(), 1u);
    EXPECT_EQ(first.dump().find("g-1\""), std::string::npos);
}

TEST_F(LeagueServicesTest, TheEndOfALeagueKeepsThePlaceAndStartsTheNextGroup) {
    const int64_t id = NewPlayer("GUIDFINISH01", {{"level", "4"}});
    const int64_t group = Profile(id, 4)["current_league_game"].get<int64_t>();
    // Another league than the player's is refused.
    EXPECT_EQ(service
                  ->Handle("userFinishLeague.php",
                           {{"info", Enc(Json{{"idplayer", id}, {"idleagues", 3}, {"position", 40}})}})
                  .status,
              403);

    Json after = FinishLeague(id, 0, 40);
    const int64_t next = after["current_league_game"].get<int64_t>();
    EXPECT_GT(next, group);
    EXPECT_EQ(after["leaguePositions"]["listPositions"].size(), 1u);
    auto finished = service->store().LoadLeagueGroup(group);
    ASSERT_TRUE(finished.has_value());
    ASSERT_EQ(finished->members.size(), 1u);
    EXPECT_EQ(finished->members[0].position, 40);
    EXPECT_EQ(service->store().CurrentLeagueGroup(id), next);
    EXPECT_EQ(Profile(id, 1)["current_league_game"], next);
}

TEST_F(LeagueServicesTest, APlayerInADivisionPlaysTheRunningSeasonAndMovesOnAtItsEnd) {
    // Seasons of 100000 days from 2024-01-01: the running one is season 0.
    service = Make([](webservice::ServiceConfig& c) { c.seasonDays = 100000; });
    const int64_t id = NewPlayer("GUIDSEASON01", {{"cups", "2500"}, {"current_division", "0"}});
    Json loaded = Profile(id, 1);
    EXPECT_EQ(loaded["current_season"], 0);
    EXPECT_EQ(loaded["season_finish_date"], "2297-10-16 00:00:00");

    // A season the game kept from long ago moves on to the running one at its end.
    ASSERT_EQ(SaveResult(Pool(id, {{"current_season", "-3"}, {"current_division", "-1"}})).first, 0);
    Json ended = FinishSeason(id);
    EXPECT_EQ(ended["current_season"], 0);
    EXPECT_EQ(ended["season_finish_date"], "2297-10-16 00:00:00");
    EXPECT_EQ(ended["cups_last_season"], 2500);
    EXPECT_EQ(ended["max_cups_season"], 2500);
    EXPECT_EQ(service->store().CountItems(id, "season"), 1);
}

TEST_F(LeagueServicesTest, SeasonsFollowEachOtherOnTheirGrid) {
    service = Make([](webservice::ServiceConfig& c) { c.seasonDays = 28; });
    const int64_t id = NewPlayer("GUIDSEASON02", {{"current_division", "2"}});
    Json p = Profile(id, 4);
    // 2024-01-01 00:00:00 is 1704067200 s; seasons are 2419200 s long.
    const int64_t finish = Seconds(p["season_finish_date"]);
    EXPECT_EQ((finish - 1704067200) % 2419200, 0);
    EXPECT_EQ(p["current_season"], (finish - 1704067200) / 2419200 - 1);
    EXPECT_GT(finish, Now());
    EXPECT_LE(finish - 2419200, Now());
}

TEST_F(LeagueServicesTest, AnotherPlayersProfileCarriesOnlyWhatTheProfileScreenShows) {
    const int64_t id = NewPlayer("GUIDPUBLIC01", {{"nickname", "Marta"},
                                                  {"googleaccount", "g-31"},
                                                  {"iosaccount", "i-31"},
                                                  {"facebookaccount", "fb-31"},
                                                  {"level", "6"},
                                                  {"cups", "845"},
                                                  {"coins", "5000"},
                                                  {"deckselected", "1"},
                                                  {"deck1_slot0", "9"}});
    ASSERT_EQ(
        SaveResult(Pool(id, {}, Json::array({Json{{"idCard", 9}, {"level", 3}, {"amountCards", 4}}}))).first,
        0);
    Profile(id, 4);  // in a league group, with a table of its own
    Json seen = Profile(id, 3);
    std::set<std::string> keys;
    for (auto it = seen.begin(); it != seen.end(); ++it) keys.insert(it.key());
    EXPECT_EQ(keys, (std::set<std::string>{
                        "idplayers", "nickname", "idflag", "level", "cups", "stadium", "current_division",
                        "current_league", "stats_matchs_wins", "stats_goal_favor", "max_cups", "current_club",
                        "current_club_role", "deckselected", "listCardsSlots", "cardsManager"}));
    EXPECT_EQ(seen["nickname"], "Marta");
    EXPECT_EQ(seen["deckselected"], 0);
    EXPECT_EQ(seen["listCardsSlots"].size(), 1u);
    EXPECT_EQ(seen["listCardsSlots"][0]["listCards"][0], 9);
    EXPECT_EQ(seen["cardsManager"]["listCards"],
              Json::parse(R"([{"idCard":9,"level":3,"amountCards":4,"amountUsed":0,"amountGoals":0}])"));
    const std::string text = seen.dump();
    for (const char* secret : {"g-31", "i-31", "fb-31", "GUIDPUBLIC01", "5000"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
}

}  // namespace
