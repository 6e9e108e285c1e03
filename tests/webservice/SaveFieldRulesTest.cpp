#include "services/webservice/SaveFieldRules.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "protocol/DateText.h"
#include "protocol/UserFields.h"
#include "tests/webservice/ServiceFixture.h"

namespace {

using namespace service_fixture;
using SaveFieldRulesTest = ServiceTest;

// A bad value changes nothing in the profile: not that field, not any other; the save still answers 0.
TEST_F(SaveFieldRulesTest, EachBadValueIsRefusedWithTheProfileUnchanged) {
    const int64_t id = NewPlayer("GUIDTYPES001", {{"coins", "100"}, {"nickname", "Ana"}});
    struct Case {
        const char* key;
        std::string value;
    };
    const Case cases[] = {
        {"coins", "nan"},
        {"coins", "inf"},
        {"coins", "lots"},
        {"coins", "1e300"},
        {"coins", "12.5"},
        {"coins", "-5"},
        {"coins", " 7"},
        {"coins", "+7"},
        {"coins", ""},
        {"cups", "2147483648"},
        {"cups", "-2147483649"},
        {"current_league_game", "9223372036854775808"},
        {"current_league_game", "1.0"},
        {"nickname", std::string(129, 'a')},
        {"goalschesttime", "tomorrow"},
        {"goalschesttime", "2026-02-30 10:00:00"},
        {"chest_slot0_time", "2026-01-01T10:00:00"},
        {"donation_rare", "2026-01-01 24:00:00"},
        {"isdev", "1"},
        {"idplayers", "7"},
        {"isactive", "0"},
        {"reserved", "1"},
        {"deck1_slot3", "x"},
        {"deck1_slot8", "1"},
        {"deck3_slot0", "1"},
        {"deck0_idkits", "99999999999"},
        {"cardsManager", "{}"},
        {"noSuchField", "1"},
    };
    const Json before = Profile(id);
    // The save's answer is the stored profile; the profile load adds the player's mails to it.
    Json stored = before;
    stored.erase("mailsManager");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = '" + c.value.substr(0, 20) + "'");
        auto [code, answered] = SaveResult(Pool(id, {{c.key, c.value}}));
        EXPECT_EQ(code, 0);
        EXPECT_EQ(answered, stored);
        EXPECT_EQ(Profile(id), before);
    }
}

TEST_F(SaveFieldRulesTest, GoodValuesAreStoredAsTheFieldsKind) {
    const int64_t id = NewPlayer("GUIDTYPES002");
    auto [code, p] = SaveResult(Pool(id, {{"coins", "250"},
                                          {"cups", "-7"},
                                          {"current_league_game", "9000000000"},
                                          {"nickname", "007"},
                                          {"locale", std::string(128, 'b')},
                                          {"goalschesttime", "2028-02-29 23:59:59"},
                                          {"deck2_slot7", "40"}}));
    ASSERT_EQ(code, 0);
    EXPECT_EQ(p["coins"], 250);
    EXPECT_EQ(p["cups"], -7);
    EXPECT_EQ(p["current_league_game"], 9000000000);
    EXPECT_EQ(p["nickname"], "007");
    EXPECT_EQ(p["locale"].get<std::string>().size(), 128u);
    EXPECT_EQ(p["goalschesttime"], "2028-02-29 23:59:59");
    EXPECT_EQ(p["listCardsSlots"][2]["listCards"][7], 40);
}

// A first upload that names only the guid still holds every numbered field with a value of its kind.
TEST_F(SaveFieldRulesTest, ANewProfileHoldsEveryNumberedFieldWithItsKind) {
    const Json p = Profile(NewPlayer("GUIDTYPES003"));
    for (int32_t n = 0; n < protocol::kUserFieldCount; ++n) {
        const auto field = static_cast<protocol::UserFields>(n);
        const std::string key(protocol::UserFieldName(field));
        if (n == 2 || webservice::SavableDeckKey(key)) continue;
        SCOPED_TRACE(key);
        ASSERT_TRUE(p.contains(key));
        switch (protocol::UserFieldKindOf(field)) {
            case protocol::UserFieldKind::Int:
            case protocol::UserFieldKind::Int64:
                EXPECT_TRUE(p[key].is_number_integer());
                break;
            case protocol::UserFieldKind::Text:
                EXPECT_TRUE(p[key].is_string());
                break;
            case protocol::UserFieldKind::Date:
                EXPECT_TRUE(p[key].is_string() && protocol::ParseDateText(p[key].get<std::string>()));
                break;
        }
    }
    EXPECT_EQ(p["isactive"], 1);
    EXPECT_EQ(p["isdev"], 0);
    EXPECT_EQ(p["level"], 1);
    EXPECT_EQ(p["current_club"], -1);
    EXPECT_EQ(p["goalschestavailable"], 1);
}

TEST_F(SaveFieldRulesTest, ManyRefusedFieldsWriteOneLogLine) {
    const int64_t id = NewPlayer("GUIDTYPES004");
    FieldList fields;
    for (int i = 0; i < 60; ++i) fields.push_back({"coins", "x" + std::to_string(i)});
    fields.push_back({"gems", "5"});
    engine::LogCapture log;
    auto [code, p] = SaveResult(Pool(id, fields));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(p["gems"], 5);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].second.find("refused 60"), std::string::npos) << log.Lines()[0].second;
}

// A saved card keeps only the card record's fields, each within its range; its id is the server's row.
TEST_F(SaveFieldRulesTest, ASavedCardIsStoredAsThePlainRecord) {
    const int64_t id = NewPlayer("GUIDCARDS001");
    Json nested = {{"id", 999},
                   {"idCard", 7},
                   {"level", Json{{"x", 1}}},
                   {"amountCards", 5},
                   {"amountUsed", -1},
                   {"amountGoals", 4294967296},
                   {"owner", "yes"},
                   {"appearTime", 3},
                   {"shopAmount", Json::array({1, 2})},
                   {"isdev", 1},
                   {"cardsManager", Json{{"listCards", Json::array()}}}};
    Json answer = PlainJson(Save(Pool(id, {}, Json::array({nested}))));
    ASSERT_EQ(answer["listRespCard"].size(), 1u);
    const int64_t row = answer["listRespCard"][0]["id"].get<int64_t>();
    EXPECT_GT(row, 0);
    const Json expected = {{"id", row},        {"idCard", 7},     {"level", 1},
                           {"amountCards", 5}, {"amountUsed", 0}, {"amountGoals", 0},
                           {"owner", true},    {"appearTime", 3}, {"shopAmount", 0}};
    Json p = Profile(id);
    ASSERT_EQ(p["cardsManager"]["listCards"].size(), 1u);
    EXPECT_EQ(p["cardsManager"]["listCards"][0], expected);

    // Out-of-range values keep what is stored; in-range ones replace it.
    Save(Pool(id, {},
              Json::array({Json{{"idCard", 7}, {"level", 14}, {"amountCards", 9}, {"owner", false}}})));
    const Json card = Profile(id)["cardsManager"]["listCards"][0];
    EXPECT_EQ(card["level"], 1);
    EXPECT_EQ(card["amountCards"], 9);
    EXPECT_EQ(card["owner"], false);
    EXPECT_EQ(card["id"], row);
}

TEST_F(SaveFieldRulesTest, CardsThatAreNotCardsOfTheGameDataAreRefused) {
    const int64_t id = NewPlayer("GUIDCARDS002");
    const Json bad = Json::array({Json{{"idCard", 41}}, Json{{"idCard", -1}}, Json{{"idCard", "5"}},
                                  Json{{"level", 2}}, Json(5), Json{{"idCard", 3}, {"level", 2}}});
    Json answer = PlainJson(Save(Pool(id, {}, bad)));
    ASSERT_EQ(answer["listRespCard"].size(), 1u);
    EXPECT_EQ(answer["listRespCard"][0]["idCard"], 3);
    Json p = Profile(id);
    ASSERT_EQ(p["cardsManager"]["listCards"].size(), 1u);
    EXPECT_EQ(p["cardsManager"]["listCards"][0]["idCard"], 3);
}

}  // namespace
