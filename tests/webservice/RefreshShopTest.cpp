// "refreshShop.php": the nine daily offers drawn from the cards open at the player's stadium, the next
// automatic renewal at midnight, and the renewals bought on the device, which the service counts itself.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <string>

#include "protocol/DateText.h"
#include "tests/webservice/ServiceFixture.h"

namespace {

using service_fixture::Json;

// Card 0 is the first row, which no shop offers. Stadium 0: Commons 1-8, Rares 9-11, Epic 12 and the
// Legendary 13; stadium 1: Common 14 and Epic 15; stadium 2: Rare 16. Three stadiums.
const struct {
    int id, rarity, stadium;
} kCards[] = {{0, 0, 0},  {1, 0, 0},  {2, 0, 0},  {3, 0, 0},  {4, 0, 0},  {5, 0, 0},
              {6, 0, 0},  {7, 0, 0},  {8, 0, 0},  {9, 1, 0},  {10, 1, 0}, {11, 1, 0},
              {12, 2, 0}, {13, 3, 0}, {14, 0, 1}, {15, 2, 1}, {16, 1, 2}};

class RefreshShopTest : public service_fixture::ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        Json cards = Json::array();
        for (const auto& c : kCards)
            cards.push_back({{"idCard", c.id}, {"cardRarity", c.rarity}, {"idStadiums", c.stadium}});
        std::ofstream(gameData) << platform::DumpJson(
            Json{{"listCards", cards},
                 {"listStadiums", Json::array({Json::object(), Json::object(), Json::object()})}});
        service = Make({});
        id = NewPlayer("shop-guid");
    }

    webservice::Answer Refresh(const std::string& stadium = "0") {
        return service->Handle("refreshShop.php",
                               {{"idplayers", std::to_string(id)}, {"idstadium", stadium}});
    }
    // Moves the stored renewal time, as the passing of the day would.
    void SetRenewalTime(const std::string& text) {
        auto lock = service->store().Lock();
        auto player = service->store().LoadPlayer(id);
        ASSERT_TRUE(player.has_value());
        player->profile["auto_refresh_shop"] = text;
        ASSERT_TRUE(service->store().SavePlayer(id, player->profile).Ok());
    }

    int64_t id = 0;
};

TEST_F(RefreshShopTest, NineOffersOfTheStadiumsCardsGoToTheAnswerAndTheProfile) {
    const int kCopies[] = {10, 2, 1, 1};
    const int kCost[] = {3, 0, 0, 1, 0, 0, 1, 1, 1};
    struct Case {
        const char* stadium;
        int open;  // highest stadium whose cards may be offered
    } cases[] = {{"0", 0}, {"2", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stadium);
        Json answer = PlainJson(Refresh(c.stadium));
        ASSERT_EQ(answer.size(), 37u);
        EXPECT_EQ(answer.begin().key(), "auto_refresh_shop");
        Json profile = Profile(id);
        std::set<int> ids;
        for (int n = 0; n < 9; ++n) {
            const std::string prefix = "shop_card" + std::to_string(n);
            const int card = answer[prefix + "_id"].get<int>();
            ASSERT_GE(card, 1);
            ASSERT_LE(card, 16);
            const auto& row = kCards[card];
            EXPECT_LE(row.stadium, c.open) << card;
            EXPECT_NE(row.rarity, 3) << "a Legendary card while others are open";
            EXPECT_EQ(answer[prefix + "_amount"], kCopies[row.rarity]);
            EXPECT_EQ(answer[prefix + "_cost"], kCost[n]);
            EXPECT_EQ(answer[prefix + "_used"], 0);
            ids.insert(card);
            for (const char* part : {"_id", "_amount", "_cost", "_used"})
                EXPECT_EQ(profile[prefix + part], answer[prefix + part]);
        }
        EXPECT_EQ(ids.size(), 9u) << "nine different cards when the stadium has enough";
    }
}

TEST_F(RefreshShopTest, AFewCardsAreOfferedAgainAndALegendaryOnlyWhenNothingElseIsOpen) {
    Json cards = Json::array({Json{{"idCard", 0}, {"cardRarity", 0}, {"idStadiums", 0}},
                              Json{{"idCard", 1}, {"cardRarity", 3}, {"idStadiums", 0}},
                              Json{{"idCard", 2}, {"cardRarity", 0}, {"idStadiums", 1}}});
    std::ofstream(gameData) << platform::DumpJson(
        Json{{"listCards", cards}, {"listStadiums", Json::array({Json::object(), Json::object()})}});
    service = Make({});
    id = NewPlayer("few-guid");
    Json stadium0 = PlainJson(Refresh("0"));
    Json stadium1 = PlainJson(Refresh("1"));
    for (int n = 0; n < 9; ++n) {
        const std::string key = "shop_card" + std::to_string(n) + "_id";
        EXPECT_EQ(stadium0[key], 1);
        EXPECT_EQ(stadium1[key], 2);
    }
}

TEST_F(RefreshShopTest, TheServiceCountsBoughtRenewalsAndRefusesAFifthUntilTheNextDay) {
    // A new profile renews itself a day after its creation, so these requests come before that time.
    const std::string due = Profile(id)["auto_refresh_shop"].get<std::string>();
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        Json answer = PlainJson(Refresh());
        EXPECT_EQ(answer["auto_refresh_shop"], due) << "a bought renewal keeps the period";
        EXPECT_EQ(Profile(id)["amount_refresh_shop"], n);
    }
    const Json before = Profile(id);
    EXPECT_EQ(Refresh().status, 403);
    EXPECT_EQ(Profile(id), before) << "a refused renewal changes nothing";

    // The device's own count is not what the service goes by.
    EXPECT_EQ(SaveResult(service_fixture::Pool(id, {{"amount_refresh_shop", "0"}})).first, 0);
    EXPECT_EQ(Profile(id)["amount_refresh_shop"], 0);
    EXPECT_EQ(Refresh().status, 403);

    // The renewal time passes: the next request starts a new period at the next midnight.
    SetRenewalTime("2020-03-04 00:00:00");
    Json renewed = PlainJson(Refresh());
    const std::string next = renewed["auto_refresh_shop"].get<std::string>();
    auto nextTime = protocol::ParseDateText(next);
    ASSERT_TRUE(nextTime.has_value()) << next;
    EXPECT_EQ(next.substr(11), "00:00:00");
    const auto now = std::chrono::system_clock::now();
    EXPECT_GT(*nextTime, now);
    EXPECT_LE(*nextTime, now + std::chrono::hours(24));
    EXPECT_EQ(Profile(id)["amount_refresh_shop"], 0);
    EXPECT_EQ(Profile(id)["auto_refresh_shop"], next);
    PlainJson(Refresh());
    EXPECT_EQ(Profile(id)["amount_refresh_shop"], 1) << "renewals can be bought again";
}

TEST_F(RefreshShopTest, RequestsThatNameNoPlayerOrStadiumAreRefused) {
    const std::string ids = std::to_string(id);
    struct Case {
        webservice::Fields fields;
        int status;
    } cases[] = {
        {{{"idplayers", ids}}, 400},
        {{{"idstadium", "0"}}, 400},
        {{{"idplayers", ids}, {"idstadium", "-1"}}, 400},
        {{{"idplayers", ids}, {"idstadium", "3"}}, 400},
        {{{"idplayers", ids}, {"idstadium", "0 OR 1=1"}}, 400},
        {{{"idplayers", "0"}, {"idstadium", "0"}}, 400},
        {{{"idplayers", "987654"}, {"idstadium", "0"}}, 404},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(service->Handle("refreshShop.php", c.fields).status, c.status);
    }
    EXPECT_EQ(Profile(id)["amount_refresh_shop"], 0);
}

}  // namespace
