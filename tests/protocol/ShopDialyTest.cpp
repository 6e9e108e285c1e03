/*
 * Checks that the shop record writes its keys in a fixed order, reads back the same, and is
 * refused when a key is missing or has the wrong kind of value.
 */
#include "protocol/ShopDialy.h"

#include <gtest/gtest.h>

namespace {

protocol::ShopDialy Sample() {
    protocol::ShopDialy shop;
    shop.auto_refresh_shop = "2027-01-02 00:00:00";
    // Gives the offers differing values, so a swap between them would show: offer 8 has the id 9,
    // and only offer 4 is marked as used.
    for (int n = 0; n < 9; ++n) shop.offers[static_cast<size_t>(n)] = {n + 1, 10 * n, n % 4, n == 4 ? 1 : 0};
    return shop;
}

TEST(ShopDialy, WritesItsKeysInOrderAndReadsThemBack) {
    const platform::Json j = Sample().ToJson();
    // One renewal time and nine offers of four keys each make 37.
    ASSERT_EQ(j.size(), 37u);
    auto key = j.begin();
    EXPECT_EQ(key.key(), "auto_refresh_shop");
    EXPECT_EQ((++key).key(), "shop_card0_id");
    EXPECT_EQ((++key).key(), "shop_card0_amount");
    EXPECT_EQ((++key).key(), "shop_card0_cost");
    EXPECT_EQ((++key).key(), "shop_card0_used");
    EXPECT_EQ((++key).key(), "shop_card1_id");
    EXPECT_EQ(j["shop_card8_id"], 9);
    EXPECT_EQ(j["shop_card4_used"], 1);

    auto back = protocol::ShopDialy::Parse(platform::DumpJson(j));
    ASSERT_TRUE(back.Ok()) << back.Error();
    EXPECT_EQ(back.Value().ToJson(), j);
}

TEST(ShopDialy, ARecordWithAKeyMissingOrOfTheWrongKindIsRefused) {
    struct Case {
        const char* what;
        const char* key;
        platform::Json value;  // null: the key is taken out
    } cases[] = {
        {"no renewal time", "auto_refresh_shop", nullptr},
        {"a renewal time in another form", "auto_refresh_shop", "2027-01-02"},
        {"an offer key missing", "shop_card8_used", nullptr},
        {"a fraction", "shop_card3_amount", 2.5},
        {"a number as text", "shop_card0_id", "4"},
        {"beyond 32 bits", "shop_card2_id", 4294967296LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Json j = Sample().ToJson();
        // A null value stands for removal, so the table cannot express a key that is present with
        // the value null.
        if (c.value.is_null()) {
            j.erase(c.key);
        } else {
            j[c.key] = c.value;
        }
        // Each case changes one key of a complete record, so the refusal can only come from that
        // key.
        EXPECT_FALSE(protocol::ShopDialy::Parse(platform::DumpJson(j)).Ok());
    }
    for (const char* text : {"[1,2]", "", "<html>busy</html>", "{}"})
        EXPECT_FALSE(protocol::ShopDialy::Parse(text).Ok()) << text;
}

}  // namespace
