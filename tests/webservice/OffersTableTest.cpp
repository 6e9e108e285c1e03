// The special offers the web service puts into profiles from its table: windows that repeat from the
// table's start, ended and bought offers leaving the list, and every own profile and save answer carrying
// the offers running now.
#include <gtest/gtest.h>

#include <fstream>

#include "protocol/DateText.h"
#include "services/webservice/OffersTable.h"
#include "tests/webservice/ServiceFixture.h"

namespace {

using service_fixture::Json;
using webservice::OffersTable;

// Checks the offers at two levels: the table alone, with the time passed in by the test, and the
// service loaded with the same table, where the test passes no time. Refresh changes the profile
// in place, and Held reduces the outcome to pairs of offer id and window end. The profile carries
// over from one refresh to the next, so the steps of the purchase test depend on their order. At
// needs well-formed date text.
std::chrono::sys_seconds At(const char* text) {
    return *protocol::ParseDateText(text);
}

// A Monday start; offer 1 runs all week, offer 2 on Tuesdays only (a group offer), offer 3 on weekends.
const char* const kTable = R"({"start": "2026-01-05 00:00:00", "offers": [
    {"idOffer": 1, "type": 0, "periodHours": 168, "offsetHours": 0, "durationHours": 168},
    {"idOffer": 2, "type": 6, "fixedDay": 2, "visualGroup": 1, "periodHours": 168, "offsetHours": 24,
     "durationHours": 24},
    {"idOffer": 3, "type": 2, "periodHours": 168, "offsetHours": 120, "durationHours": 48}]})";

std::vector<std::pair<int, std::string>> Held(const Json& profile) {
    std::vector<std::pair<int, std::string>> held;
    // The profile is const here, so both keys must already exist: a refresh with no running offer
    // still has to leave an empty list behind.
    for (const Json& o : profile["offersManager"]["listOffers"])
        held.emplace_back(o["idOffer"].get<int>(), o["dateFinish"].get<std::string>());
    return held;
}

TEST(OffersTableTest, AProfileHoldsTheOffersWhoseWindowRunsNowWithTheWindowsEnd) {
    auto table = OffersTable::Parse(kTable);
    ASSERT_TRUE(table) << table.Error();
    struct Case {
        const char* now;
        std::vector<std::pair<int, std::string>> held;
    } cases[] = {
        {"2026-01-05 10:00:00", {{1, "2026-01-12 00:00:00"}}},
        // A Tuesday: the week began on Monday the 28th.
        {"2026-12-29 23:59:59", {{1, "2027-01-04 00:00:00"}, {2, "2026-12-30 00:00:00"}}},
        {"2027-01-03 12:00:00", {{1, "2027-01-04 00:00:00"}, {3, "2027-01-04 00:00:00"}}},
        {"2026-01-04 12:00:00", {}},  // before the table's start
    };
    // Windows count in whole periods from the table's start. 2026-12-29 lies 358 days after it,
    // which is 51 weeks and one day, so offer 1's window began on the 28th, and offer 2's, opening
    // 24 hours later, ends one second after the tested time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        Json profile = Json::object();
        table.Value().Refresh(profile, At(c.now));
        EXPECT_EQ(Held(profile), c.held);
    }
}

TEST(OffersTableTest, EndedOffersGoABoughtSingleOfferStaysOutForItsWindowAndAGroupOfferKeepsItsMark) {
    auto table = OffersTable::Parse(kTable);
    ASSERT_TRUE(table);
    Json profile = Json::object();
    const auto tuesday = At("2026-12-29 10:00:00");
    ASSERT_TRUE(table.Value().Refresh(profile, tuesday));
    // Refresh reports whether it changed the profile; the second call at the same time finds both
    // windows already listed.
    EXPECT_FALSE(table.Value().Refresh(profile, tuesday)) << "nothing new";
    // Both listed offers are marked: offer 1, a single one, must leave the list, while offer 2 has
    // a visualGroup and stays with its mark.
    for (Json& o : profile["offersManager"]["listOffers"]) o["purchased"] = true;
    table.Value().Refresh(profile, tuesday + std::chrono::hours(1));
    ASSERT_EQ(Held(profile), (std::vector<std::pair<int, std::string>>{{2, "2026-12-30 00:00:00"}}));
    EXPECT_EQ(profile["offersManager"]["listOffers"][0]["purchased"], true);

    // Wednesday: the group offer has ended; the bought weekly offer is still out until next Monday.
    table.Value().Refresh(profile, At("2026-12-30 10:00:00"));
    EXPECT_TRUE(Held(profile).empty());
    // A new week opens a new window for offer 1, so it returns with the mark cleared; the purchase
    // counted for the old window only.
    table.Value().Refresh(profile, At("2027-01-04 10:00:00"));
    EXPECT_EQ(Held(profile), (std::vector<std::pair<int, std::string>>{{1, "2027-01-11 00:00:00"}}));
    EXPECT_EQ(profile["offersManager"]["listOffers"][0]["purchased"], false);
}

TEST(OffersTableTest, ATableWithABadWindowOrNoStartIsRefused) {
    // In order: no start, no period or duration, a window of 48 hours in a period of 24, which
    // would overlap its own next one, and no offer id.
    for (const char* bad :
         {R"({"offers": []})", R"({"start": "2026-01-05 00:00:00", "offers": [{"idOffer": 1}]})",
          R"({"start": "2026-01-05 00:00:00", "offers": [{"idOffer": 1, "periodHours": 24,
              "durationHours": 48}]})",
          R"({"start": "2026-01-05 00:00:00", "offers": [{"periodHours": 24, "durationHours": 4}]})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(OffersTable::Parse(bad));
    }
    std::ifstream shipped(std::string(KICKVALE_DATA_DIR) + "/gamedata/Offers.json");
    std::string text((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(OffersTable::Parse(text)) << "the shipped table";
}

class OffersServiceTest : public service_fixture::ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        const std::string path = folder.path() + "/Offers.json";
        // The stream is a temporary that closes at the end of this statement, so the whole table
        // is on disk before the service is made with its path.
        std::ofstream(path) << kTable;
        service = Make([&](webservice::ServiceConfig& c) { c.offerDataFile = path; });
    }
};

TEST_F(OffersServiceTest, EveryOwnProfileAndSaveAnswerCarriesTheRunningOffers) {
    auto [code, first] = SaveResult(service_fixture::Pool(0, {{"guid", "OFFERS01"}, {"tutorial_menu", "1"}}));
    ASSERT_EQ(code, 2);
    const int64_t id = first.value("idplayers", int64_t{0});
    ASSERT_GT(id, 0);
    // Offer 1's window is as long as its period, so from the table's start on one is open at any
    // hour and the list is not empty, whatever the weekday of the run.
    EXPECT_FALSE(first["offersManager"]["listOffers"].empty()) << "the first upload's profile";

    const Json answer = PlainJson(Save(service_fixture::Pool(id, {{"coins", "10"}})));
    EXPECT_EQ(answer["offersManager"], first["offersManager"]) << "a save answer";
    const Json loaded = Profile(id);
    EXPECT_EQ(loaded["offersManager"]["listOffers"], first["offersManager"]["listOffers"]);
    EXPECT_EQ(Profile(id, 3).count("offersManager"), 0u) << "another player's view has none";

    // A bought single offer is gone from the next profile and cannot be bought again.
    const Json weekly = loaded["offersManager"]["listOffers"][0];
    const auto buy = [&] {
        return service
            ->Handle("buyOffer.php", {{"idPlayer", std::to_string(id)},
                                      {"idOffer", std::to_string(weekly["idOffer"].get<int>())},
                                      {"dateEnd", weekly["dateFinish"].get<std::string>()}})
            .status;
    };
    EXPECT_EQ(buy(), 200);
    const Json after = Profile(id);
    for (const Json& o : after["offersManager"]["listOffers"]) EXPECT_NE(o["idOffer"], weekly["idOffer"]);
    EXPECT_EQ(buy(), 403);
}

}  // namespace
