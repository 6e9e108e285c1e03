/*
 * Parses room filter texts and matches the result against room properties. A filter is a list of
 * integer comparisons on keys such as C0 joined by AND, with an optional ascending order, and any
 * other text must be refused at parsing. Parse returns a result that has to be checked with Ok
 * before its value is used, and Matches then judges one room at a time. The tests go from accepted
 * texts to refused ones and end with the matching itself.
 */
#include "services/realtime/RoomFilter.h"

#include <gtest/gtest.h>

namespace {

using realtime::RoomFilter;

TEST(RoomFilterTest, AcceptsTheGamesFilters) {
    struct Case {
        const char* text;
        size_t comparisons;
        const char* orderBy;
    };
    // These cover negative numbers, operators without spaces, both spellings of "not equal",
    // lower-case keywords, one pair of brackets, an order without comparisons, and the empty text.
    const Case cases[] = {
        {"C0 = 0 AND C4 = 0 AND C1 <= 580 AND C1 >= 380 ORDER BY C1 ASC", 4, "C1"},
        {"C0 = 0 AND C4 = 1 AND C1 >= 3000", 3, ""},
        {"C0 = 0 AND C4 = 0 AND C1 <= 80 AND C1 >= -20 ORDER BY C1 ASC", 4, "C1"},
        {"( C0=2 )", 1, ""},
        {"C0 = 1 and (C2 <> 3 AND C3 != 4) order by C9 asc", 3, "C9"},
        {"", 0, ""},
        {"ORDER BY C2 ASC", 0, "C2"},
        {"C5<7 AND C6>-7", 2, ""},
    };
    for (const Case& c : cases) {
        auto filter = RoomFilter::Parse(c.text);
        ASSERT_TRUE(filter.Ok()) << c.text << ": " << filter.Error();
        EXPECT_EQ(filter.Value().comparisons().size(), c.comparisons) << c.text;
        // A filter without an order holds no key, which value_or turns into the "" of the table.
        EXPECT_EQ(filter.Value().orderBy().value_or(""), c.orderBy) << c.text;
    }
}

TEST(RoomFilterTest, RefusesAnythingOutsideTheWhitelist) {
    // Many entries sit just past a limit: 2147483648 is one more than a signed 32-bit integer
    // holds, C10 has one digit too many, and ten nested brackets are refused where one pair is
    // accepted. An order must spell out ASC and name a single key.
    const char* refused[] = {
        "C0 = 0 OR C1 = 1",
        "NOT C0 = 0",
        "C0 = 0; DROP TABLE rooms",
        "C0 = 0 -- AND C1 = 1",
        "C0 = '0'",
        "C0 = \"0\"",
        "C0 LIKE 0",
        "C0 IN (0, 1)",
        "C0 = C1",
        "C0 = 1.5",
        "C0 = 0x10",
        "C0 = 2147483648",
        "C0 = 99999999999999999999",
        "C10 = 1",
        "c0 = 1",
        "name = 1",
        "matchID = 1",
        "C0 =",
        "= 1",
        "C0 = 0 AND",
        "C0 = 0 C1 = 1",
        "(C0 = 0",
        "C0 = 0)",
        "((((((((((C0 = 0))))))))))",
        "C0 = 0 ORDER BY C1 DESC",
        "C0 = 0 ORDER BY C1",
        "C0 = 0 ORDER BY name ASC",
        "C0 = 0 ORDER BY C1 ASC, C2 ASC",
        "C0 = 0 ORDER BY C1 ASC AND C2 = 1",
        "C0 == 0",
        "C0 =! 0",
        "C0 = 0\nAND C1 = 1",
        "C0 = 1abc",
    };
    for (const char* text : refused) EXPECT_FALSE(RoomFilter::Parse(text).Ok()) << text;
    // The text holds only spaces, which accepted filters use as well, so its length of 1025 is
    // what counts here.
    EXPECT_FALSE(RoomFilter::Parse(std::string(1025, ' ')).Ok());
}

TEST(RoomFilterTest, MatchesIntegerPropertiesOnly) {
    auto filter = RoomFilter::Parse("C0 = 0 AND C4 = 0 AND C1 <= 580 AND C1 >= 380 ORDER BY C1 ASC").Value();
    struct Case {
        protocol::RoomProperties room;
        bool matches;
    };
    // Both bounds are inclusive: 380 and 580 match, 379 and 581 do not. A room without C4 does not
    // match, and neither the string "480" nor the boolean false is taken for a number.
    const Case cases[] = {
        {{{"C0", 0}, {"C4", 0}, {"C1", 480}}, true},    {{{"C0", 0}, {"C4", 0}, {"C1", 380}}, true},
        {{{"C0", 0}, {"C4", 0}, {"C1", 580}}, true},    {{{"C0", 0}, {"C4", 0}, {"C1", 581}}, false},
        {{{"C0", 0}, {"C4", 0}, {"C1", 379}}, false},   {{{"C0", 2}, {"C4", 0}, {"C1", 480}}, false},
        {{{"C0", 0}, {"C4", 1}, {"C1", 480}}, false},   {{{"C0", 0}, {"C1", 480}}, false},
        {{{"C0", 0}, {"C4", 0}, {"C1", "480"}}, false}, {{{"C0", false}, {"C4", 0}, {"C1", 480}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(filter.Matches(c.room), c.matches) << c.room.size();

    // The first room passes all four comparisons, and each later one changes a single value to
    // break one of them. C5 at -1 and C6 at 10 show that < and > leave out the bound itself.
    auto notEqual = RoomFilter::Parse("C2 <> 3 AND C3 != 4 AND C5 < -1 AND C6 > 10").Value();
    EXPECT_TRUE(notEqual.Matches({{"C2", 2}, {"C3", 5}, {"C5", -2}, {"C6", 11}}));
    EXPECT_FALSE(notEqual.Matches({{"C2", 3}, {"C3", 5}, {"C5", -2}, {"C6", 11}}));
    EXPECT_FALSE(notEqual.Matches({{"C2", 2}, {"C3", 4}, {"C5", -2}, {"C6", 11}}));
    EXPECT_FALSE(notEqual.Matches({{"C2", 2}, {"C3", 5}, {"C5", -1}, {"C6", 11}}));
    EXPECT_FALSE(notEqual.Matches({{"C2", 2}, {"C3", 5}, {"C5", -2}, {"C6", 10}}));
    EXPECT_TRUE(RoomFilter::Parse("").Value().Matches({}));
}

}  // namespace
