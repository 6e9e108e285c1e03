// "buyOffer.php": an offer is bought only when the player holds it, it still runs and it was not bought
// before; a refused purchase changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "tests/webservice/ServiceFixture.h"

namespace {

using service_fixture::Json;

class BuyOfferTest : public service_fixture::ServiceTest {
  protected:
    // Gives the player an offer by writing it into the stored profile, as the offer rotation does.
    void GiveOffer(int64_t id, int idOffer, const std::string& dateFinish) {
        // The lock is taken before the profile is read and lives until the function returns, so
        // reading, changing and saving happen as one step under it.
        webservice::ProfileStore& store = service->store();
        auto lock = store.LockPlayer(id);
        auto player = store.TakePlayer(lock);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(player);
        player->profile["offersManager"]["listOffers"].push_back(
            Json{{"idOffer", idOffer}, {"dateFinish", dateFinish}, {"purchased", false}});
        ASSERT_TRUE(store.SavePlayer(id, player->profile));
    }
    // Returns the bare HTTP status; the effects of a purchase are read from the profile and the
    // item count.
    int Buy(int64_t id, int idOffer, const std::string& dateEnd) {
        return service
            ->Handle("buyOffer.php", {{"idPlayer", std::to_string(id)},
                                      {"idOffer", std::to_string(idOffer)},
                                      {"dateEnd", dateEnd}})
            .status;
    }
    // Counts the purchases recorded in the store, apart from the purchased flag in the profile, so
    // that the two can be checked separately.
    int64_t Bought(int64_t id) { return service->store().CountItems(id, "offer"); }
};

TEST_F(BuyOfferTest, OnlyARunningOfferOfThatPlayerIsBoughtAndOnlyOnce) {
    const int64_t me = NewPlayer("buyer-1");
    const int64_t other = NewPlayer("buyer-2");
    const std::string running = "2099-01-01 00:00:00";
    const std::string ended = "2020-01-01 00:00:00";
    GiveOffer(me, 3, running);
    GiveOffer(me, 4, ended);
    GiveOffer(other, 5, running);

    EXPECT_EQ(Buy(me, 3, running), 200);
    EXPECT_EQ(Bought(me), 1);
    const Json offers = Profile(me)["offersManager"]["listOffers"];
    // Offers keep the order in which they were given, so index 0 is offer 3 and index 1 the ended
    // offer 4.
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0]["purchased"], true);

    // These cases run after offer 3 was bought. Each is refused with 403, and the counts below
    // must still be 1 and 0.
    struct Case {
        const char* what;
        int64_t player;
        int idOffer;
        std::string dateEnd;
    } refused[] = {
        {"twice", me, 3, running},
        {"an ended offer", me, 4, ended},
        {"another player's offer", me, 5, running},
        {"an end date the offer does not have", me, 3, "2098-01-01 00:00:00"},
        {"an offer nobody holds", other, 3, running},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Buy(c.player, c.idOffer, c.dateEnd), 403);
    }
    EXPECT_EQ(Bought(me), 1);
    EXPECT_EQ(Bought(other), 0);
    EXPECT_EQ(Profile(other)["offersManager"]["listOffers"][0]["purchased"], false);

    // A player the service does not know gives 404, while a request without its dateEnd gives 400.
    EXPECT_EQ(Buy(987654, 3, running), 404);
    EXPECT_EQ(service->Handle("buyOffer.php", {{"idPlayer", std::to_string(me)}, {"idOffer", "3"}}).status,
              400);
}

}  // namespace
