// The league groups and seasons behind the profile answers: joining a group from level 3, the group's
// table, the end of a league and of a season, and what another player's profile carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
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
    Json FinishLeagueOf(int64_t id) {
        return FinishLeague(id, Profile(id, 1)["current_league"].get<int64_t>(), 1);
    }
    webservice::Answer AddGoals(int64_t id, const Json& group, const Json& goals) {
        return service->Handle(
            "addGoalsLeague.php",
            {{"info", Enc(Json{{"idplayer", id}, {"idleaguesgames", group}, {"goals", goals}})}});
    }
    void CloseWindow(int64_t group) {
        ASSERT_TRUE(
            service->store().SetLeagueWindow(group, "1999-12-25 00:00:00", "2000-01-01 00:00:00").Ok());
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

    // Before the window closes the report changes nothing.
    EXPECT_EQ(FinishLeague(id, 0, 40)["current_league_game"], group);
    EXPECT_EQ(service->store().CountItems(id, "league"), 0);
    CloseWindow(group);

    // The place is the one of the service's table, whatever the game reports.
    Json after = FinishLeague(id, 0, 40);
    const int64_t next = after["current_league_game"].get<int64_t>();
    EXPECT_GT(next, group);
    EXPECT_EQ(after["leaguePositions"]["listPositions"].size(), 1u);
    auto finished = service->store().LoadLeagueGroup(group);
    ASSERT_TRUE(finished.has_value());
    ASSERT_EQ(finished->members.size(), 1u);
    EXPECT_EQ(finished->members[0].position, 1);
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

TEST_F(LeagueServicesTest, TheLeagueAndSeasonTablesAreServedEnciphered) {
    auto leagues = platform::ParseJson(Plain(service->Handle("leaguesInfo.php", {})));
    ASSERT_TRUE(leagues.Ok());
    const Json& rows = leagues.Value()["leagues"];
    ASSERT_EQ(rows.size(), 8u);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]["idleagues"], i);
        // Nobody goes down from the lowest league or up from the highest.
        EXPECT_EQ(rows[i]["positionsDown"], i == 0 ? 0 : 10);
        EXPECT_EQ(rows[i]["positionsUp"], i + 1 == rows.size() ? 0 : 10);
        EXPECT_EQ(rows[i]["listRewards"].size(), 10u);
    }
    auto seasons = platform::ParseJson(Plain(service->Handle("seasonsInfo.php", {})));
    ASSERT_TRUE(seasons.Ok());
    const Json& divisions = seasons.Value()["seasons"];
    ASSERT_EQ(divisions.size(), 10u);
    for (size_t i = 1; i < divisions.size(); ++i) EXPECT_GT(divisions[i]["cups"], divisions[i - 1]["cups"]);

    const std::string wrongList = folder.path() + "/NoList.json";
    std::ofstream(wrongList) << R"({"rows": []})";
    for (const std::string& path : {std::string("/nonexistent/Table.json"), wrongList}) {
        auto missing = Make([&](auto& c) {
            c.leagueDataFile = path;
            c.seasonDataFile = path;
        });
        EXPECT_EQ(missing->Handle("leaguesInfo.php", {}).status, 503) << path;
        EXPECT_EQ(missing->Handle("seasonsInfo.php", {}).status, 503) << path;
    }
}

TEST_F(LeagueServicesTest, GoalsGoOnlyToThePlayersRunningGroupWithinTheirBound) {
    const int64_t id = NewPlayer("GUIDGOALS001", {{"level", "4"}});
    const int64_t other = NewPlayer("GUIDGOALS002", {{"level", "2"}});
    const int64_t disabled = NewPlayer("GUIDGOALS003", {{"level", "4"}});
    const int64_t group = Profile(id, 4)["current_league_game"].get<int64_t>();
    const int64_t disabledGroup = Profile(disabled, 4)["current_league_game"].get<int64_t>();
    ASSERT_TRUE(service->store().SetActive(disabled, false).Ok());
    const std::string text = std::to_string(group);

    // The game sends the group id in decimal text.
    EXPECT_EQ(AddGoals(id, text, 3).status, 200);
    EXPECT_EQ(AddGoals(id, text, 0).status, 200);
    EXPECT_EQ(AddGoals(id, text, webservice::LeagueServices::kMaxGoalsPerPost).status, 200);
    auto goals = [&] { return service->store().LoadLeagueGroup(group)->members.at(0).goals; };
    EXPECT_EQ(goals(), 3 + webservice::LeagueServices::kMaxGoalsPerPost);

    struct Case {
        const char* what;
        int64_t player;
        Json group;
        Json goals;
        int status;
    } cases[] = {
        {"too many goals", id, text, webservice::LeagueServices::kMaxGoalsPerPost + 1, 400},
        {"negative goals", id, text, -1, 400},
        {"goals as text", id, text, "5", 400},
        {"group not a number", id, text + " OR 1=1", 2, 400},
        {"no group", id, "", 2, 400},
        {"unknown player", 999, text, 2, 404},
        {"another player's group", other, text, 2, 403},
        {"a disabled player", disabled, std::to_string(disabledGroup), 2, 403},
        {"a group the player is not in", id, std::to_string(group + 100), 2, 403},
    };
    for (const Case& c : cases) EXPECT_EQ(AddGoals(c.player, c.group, c.goals).status, c.status) << c.what;
    EXPECT_EQ(service->Handle("addGoalsLeague.php", {{"info", "garbage"}}).status, 400);
    EXPECT_EQ(goals(), 3 + webservice::LeagueServices::kMaxGoalsPerPost);

    // After the window has closed no goals count.
    CloseWindow(group);
    EXPECT_EQ(AddGoals(id, text, 2).status, 403);
    EXPECT_EQ(goals(), 3 + webservice::LeagueServices::kMaxGoalsPerPost);
}

TEST_F(LeagueServicesTest, AGroupOfFiftyEndsWithTheTopZoneUpAndTheBottomZoneDown) {
    std::vector<int64_t> ids;
    for (int i = 0; i < 50; ++i) {
        char guid[16];
        std::snprintf(guid, sizeof guid, "GUIDZONES%03d", i);
        ids.push_back(NewPlayer(guid, {{"level", "5"}, {"current_league", "1"}}));
    }
    int64_t group = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        const Json p = Profile(ids[i], 4);
        ASSERT_EQ(p["current_league"], 1);
        if (i == 0) group = p["current_league_game"].get<int64_t>();
        ASSERT_EQ(p["current_league_game"], group) << i;
        // Later joiners score less: the table's order is the join order, by goals.
        int64_t left = 49 - static_cast<int64_t>(i);
        while (left > 0) {
            const int64_t post = std::min(left, webservice::LeagueServices::kMaxGoalsPerPost);
            ASSERT_EQ(AddGoals(ids[i], std::to_string(group), post).status, 200);
            left -= post;
        }
    }
    // Nobody moves while the group runs.
    EXPECT_EQ(FinishLeagueOf(ids[0])["current_league"], 1);
    CloseWindow(group);

    for (size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(i);
        const int expected = i < 10 ? 2 : i >= 40 ? 0 : 1;
        // Everyone reports first place; the service's own table decides.
        const Json after = FinishLeagueOf(ids[i]);
        EXPECT_EQ(after["current_league"], expected);
        EXPECT_NE(after["current_league_game"], group);
        EXPECT_EQ(after["leaguePositions"]["idLeagues"], expected);
    }
    auto ended = service->store().LoadLeagueGroup(group);
    ASSERT_TRUE(ended.has_value());
    ASSERT_EQ(ended->members.size(), 50u);
    for (size_t i = 0; i < 50; ++i) {
        EXPECT_EQ(ended->members[i].idPlayer, ids[i]);
        EXPECT_EQ(ended->members[i].position, static_cast<int64_t>(i) + 1);
    }
    // A repeated report is answered once: no second move, no second result.
    for (size_t i : {size_t{0}, size_t{25}, size_t{49}}) {
        const Json again = FinishLeagueOf(ids[i]);
        EXPECT_EQ(again["current_league"], i == 0 ? 2 : i == 25 ? 1 : 0);
        EXPECT_EQ(service->store().CountItems(ids[i], "league"), 1);
    }
}

TEST_F(LeagueServicesTest, ATableShorterThanFiftyRelegatesOnlyBeyondFiftyLessTheZone) {
    // The highest league: nobody goes up, places above 40 go down. A table of two is not filled up, so
    // its last place is the second of 50 and stays.
    const int64_t first = NewPlayer("GUIDSHORT001", {{"level", "5"}, {"current_league", "7"}});
    const int64_t last = NewPlayer("GUIDSHORT002", {{"level", "5"}, {"current_league", "7"}});
    const int64_t group = Profile(first, 4)["current_league_game"].get<int64_t>();
    ASSERT_EQ(Profile(last, 4)["current_league_game"], group);
    CloseWindow(group);
    EXPECT_EQ(FinishLeagueOf(first)["current_league"], 7);
    EXPECT_EQ(FinishLeagueOf(last)["current_league"], 7);
}

TEST_F(LeagueServicesTest, ASeasonsEndIsTakenOncePerSeason) {
    service = Make([](webservice::ServiceConfig& c) { c.seasonDays = 100000; });
    const int64_t id = NewPlayer("GUIDSEASON03", {{"cups", "3000"}, {"current_division", "1"}});
    ASSERT_EQ(SaveResult(Pool(id, {{"current_season", "-2"}})).first, 0);
    Json ended = FinishSeason(id);
    EXPECT_EQ(ended["cups_last_season"], 3000);
    EXPECT_EQ(ended["current_season"], 0);
    // The running season has not ended: a report changes nothing.
    ASSERT_EQ(SaveResult(Pool(id, {{"cups", "3500"}})).first, 0);
    Json again = FinishSeason(id);
    EXPECT_EQ(again["cups_last_season"], 3000);
    EXPECT_EQ(again["max_cups_season"], 3000);
    // An ended season reported again is not taken a second time.
    ASSERT_EQ(SaveResult(Pool(id, {{"current_season", "-2"}})).first, 0);
    EXPECT_EQ(FinishSeason(id)["cups_last_season"], 3000);
    EXPECT_EQ(service->store().CountItems(id, "season"), 1);
}

}  // namespace
