// The cup rankings of getRanking.php: global, the player's own country and the clubs, with the refusals
// of a malformed request and of a player the service does not know or has disabled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/webservice/WebService.h"
#include "tests/webservice/ServiceFixture.h"

namespace {

using namespace service_fixture;

class RankingServicesTest : public ServiceTest {
  protected:
    webservice::Answer Ask(const std::string& id, const std::string& flag, const std::string& tab) {
        return service->Handle("getRanking.php", {{"idplayer", id}, {"idflag", flag}, {"rankSelected", tab}});
    }
    Json Rank(int64_t id, int64_t flag, int tab) {
        return PlainJson(Ask(std::to_string(id), std::to_string(flag), std::to_string(tab)));
    }
    static std::vector<int64_t> Ids(const Json& rows) {
        std::vector<int64_t> ids;
        for (const Json& row : rows) ids.push_back(row["idPlayer"].get<int64_t>());
        return ids;
    }
};

TEST_F(RankingServicesTest, GlobalAndCountryRankPlayersByCupsAndClubsByTheirTotal) {
    const int64_t ana =
        NewPlayer("GUIDRANK0001",
                  {{"nickname", "Ana"}, {"cups", "300"}, {"idflag", "7"}, {"facebookaccount", "fb-ana"}});
    const int64_t bea =
        NewPlayer("GUIDRANK0002",
                  {{"nickname", "Bea"}, {"cups", "900"}, {"idflag", "9"}, {"facebookaccount", "fb-bea"}});
    const int64_t cai = NewPlayer("GUIDRANK0003", {{"nickname", "Cai"}, {"cups", "500"}, {"idflag", "7"}});
    const int64_t gone = NewPlayer("GUIDRANK0004", {{"cups", "5000"}, {"idflag", "7"}});
    ASSERT_TRUE(service->store().SetActive(gone, false).Ok());

    const Json global = Rank(ana, 7, 1);
    EXPECT_FALSE(global.contains("rankLocale"));
    EXPECT_FALSE(global.contains("rankClubs"));
    const Json& rows = global["rankGlobal"];
    EXPECT_EQ(Ids(rows), (std::vector<int64_t>{bea, cai, ana}));
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]["position"], i + 1);
    EXPECT_EQ(rows[0]["playerName"], "Bea");
    EXPECT_EQ(rows[0]["cups"], 900);
    EXPECT_EQ(rows[0]["idFlag"], 9);
    // Only the player's own row carries its account id.
    EXPECT_EQ(rows[0]["idFacebook"], "");
    EXPECT_EQ(rows[2]["idFacebook"], "fb-ana");

    // The country is the player's stored flag, whatever flag the request names.
    EXPECT_EQ(Ids(Rank(ana, 7, 2)["rankLocale"]), (std::vector<int64_t>{cai, ana}));
    EXPECT_EQ(Ids(Rank(ana, 9, 2)["rankLocale"]), (std::vector<int64_t>{cai, ana}));
    EXPECT_EQ(Ids(Rank(bea, 7, 2)["rankLocale"]), (std::vector<int64_t>{bea}));

    // Clubs by total cups, the club's id in idPlayer.
    webservice::ClubStore& clubs = service->clubs();
    auto small = clubs.CreateClub(0, "Small", 0, 0);
    auto big = clubs.CreateClub(0, "Big", 0, 0);
    ASSERT_TRUE(small.Ok() && big.Ok());
    ASSERT_TRUE(clubs.SetTotalCups(small.Value(), 100).Ok());
    ASSERT_TRUE(clubs.SetTotalCups(big.Value(), 4000).Ok());
    const Json clubRows = Rank(ana, 7, 3)["rankClubs"];
    EXPECT_EQ(Ids(clubRows), (std::vector<int64_t>{big.Value(), small.Value()}));
    EXPECT_EQ(clubRows[0]["playerName"], "Big");
    EXPECT_EQ(clubRows[0]["cups"], 4000);
    EXPECT_EQ(clubRows[1]["position"], 2);

    // The league tab is answered with no list, so the game keeps what it has.
    EXPECT_EQ(Rank(ana, 7, 0), Json::object());
}

TEST_F(RankingServicesTest, RefusesMalformedRequestsAndUnknownOrDisabledPlayers) {
    const int64_t id = NewPlayer("GUIDRANK0101", {{"cups", "10"}, {"idflag", "3"}});
    const int64_t disabled = NewPlayer("GUIDRANK0102", {{"cups", "10"}});
    ASSERT_TRUE(service->store().SetActive(disabled, false).Ok());
    const std::string ids = std::to_string(id);
    struct Case {
        const char* what;
        std::string player, flag, tab;
        int status;
    } cases[] = {
        {"a good request", ids, "3", "1", 200},
        {"no such ranking", ids, "3", "4", 400},
        {"a negative ranking", ids, "3", "-1", 400},
        {"no flag number", ids, "198", "2", 400},
        {"an id with SQL", ids + " OR 1=1", "3", "1", 400},
        {"a flag with SQL", ids, "3) OR (1=1", "2", 400},
        {"no player", "", "3", "1", 400},
        {"an unknown player", "999", "3", "1", 404},
        {"a disabled player", std::to_string(disabled), "3", "1", 403},
    };
    for (const Case& c : cases) EXPECT_EQ(Ask(c.player, c.flag, c.tab).status, c.status) << c.what;
    EXPECT_EQ(service->Handle("getRanking.php", {}).status, 400);
}

}  // namespace
