/*
 * Pins down the exact results of the general helpers: time texts, gem costs, rounding, parsing,
 * colours, geometry, identifiers and random choices. Most tests compare one call with a fixed
 * answer, often from a table whose rows sit on the limits where a rule changes. Bad input has a
 * different outcome by helper: an exception, an empty optional, a transparent colour or an empty
 * string. The random helpers are judged by the set of values they produce over many calls, in two
 * tests after setting a seed.
 */
#include "core/CorvathUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// Gives midnight at the start of the day, in the system clock's UTC count. The date must exist, as
// nothing here checks it.
CorvathUtils::DateTime Date(int y, unsigned m, unsigned d) {
    return CorvathUtils::DateTime(std::chrono::sys_days(std::chrono::year(y) / m / d));
}

}  // namespace

TEST(CorvathUtilsTest, FormatTimeFollowsTheUnitRules) {
    // A limit still belongs to the smaller unit: 60 s stays "60s", 60 min stays "60m 0s" and 24 h
    // stays "24h". One millisecond over an hour is enough for "1h 0m", while exactly 3 h drops the
    // minutes. Negative spans read as "0s".
    struct Case {
        CorvathUtils::TimeSpan t;
        const char* expected;
    } cases[] = {
        {45s, "45s"},        {5min + 3s, "5m 3s"}, {3h + 20min + 10s, "3h 20m"},
        {3h, "3h"},          {24h + 30min, "24h"}, {50h, "2d 2h"},
        {48h, "2d"},         {60s, "60s"},         {60min, "60m 0s"},
        {24h, "24h"},        {0s, "0s"},           {-5s, "0s"},
        {1h + 1ms, "1h 0m"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CorvathUtils::FormatTime(c.t, "h", "m", "s"), c.expected) << c.t.count() << " ms";
    }
}

TEST(CorvathUtilsTest, GemCostIsOneGemPerStartedTenMinutes) {
    // Rounds up to whole blocks of ten minutes: 10 min costs 1, one second more costs 2, and 95
    // min costs 10. Zero and negative spans are free.
    struct Case {
        CorvathUtils::TimeSpan t;
        int expected;
    } cases[] = {{0s, 0}, {1min, 1}, {10min, 1}, {10min + 1s, 2}, {-5min, 0}, {95min, 10}};
    for (const Case& c : cases) EXPECT_EQ(CorvathUtils::CalculateGemCost(c.t), c.expected) << c.t.count();
    // The overload for plain numbers counts minutes, so 11 gives 2.
    EXPECT_EQ(CorvathUtils::CalculateGemCost(0), 0);
    EXPECT_EQ(CorvathUtils::CalculateGemCost(11), 2);
    EXPECT_EQ(CorvathUtils::CalculateGemCost(-30), 0);
}

TEST(CorvathUtilsTest, NumbersRoundAndParseAsTheRulesSay) {
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Rounding away from zero
    // would give 3 for the first.
    EXPECT_EQ(CorvathUtils::RoundVector({2.5f, 3.5f}), (engine::Vector2{2.0f, 4.0f}));
    EXPECT_EQ(CorvathUtils::RoundVector({-2.5f, 0.49f}), (engine::Vector2{-2.0f, 0.0f}));
    // Rounds down at the fifth decimal, not to the nearest: 1.2345678 loses its tail, and a tiny
    // negative number drops to -0.00001.
    EXPECT_FLOAT_EQ(CorvathUtils::RoundFloatDecimals(-0.000001f), -0.00001f);
    EXPECT_FLOAT_EQ(CorvathUtils::RoundFloatDecimals(1.2345678f), 1.23456f);
    // The same rule for each component. The smallest step below -1 already falls to -1.00001.
    const engine::Vector3 v = CorvathUtils::RoundVectorDecimals({1.0000099f, -1.0000001f, 0.0f});
    EXPECT_FLOAT_EQ(v.x, 1.0f);
    EXPECT_FLOAT_EQ(v.y, -1.00001f);

    // Comma and point both work as the decimal separator, and blanks around the number are
    // ignored.
    EXPECT_FLOAT_EQ(CorvathUtils::FloatParse("1,5"), 1.5f);
    EXPECT_FLOAT_EQ(CorvathUtils::FloatParse("1.5"), 1.5f);
    EXPECT_FLOAT_EQ(CorvathUtils::FloatParse(" -2,25 "), -2.25f);
    // Text that is not entirely one number throws instead of giving 0; a second comma is not read
    // as a thousands mark.
    for (const char* bad : {"", "abc", "1,5,0", "1.5x"}) {
        EXPECT_THROW(CorvathUtils::FloatParse(bad), std::invalid_argument) << bad;
    }
    // Here each comma separates components, so the text reads as 1 and 5 and the third number is
    // ignored. It is not 1.5 and 2.
    EXPECT_EQ(CorvathUtils::StringToVector2("(1,5, 2)"), (engine::Vector2{1.0f, 5.0f}));
}

TEST(CorvathUtilsTest, DatesAsNumbersAndTexts) {
    // The digits are year, month and day: 2024 * 10000 + 12 * 100 + 31. Comparing two such numbers
    // therefore compares the dates, also across a new year.
    EXPECT_EQ(CorvathUtils::DateToInt(Date(2024, 12, 31)), 20241231);
    EXPECT_LT(CorvathUtils::DateToInt(Date(2024, 12, 31)), CorvathUtils::DateToInt(Date(2025, 1, 1)));

    const auto parsed = CorvathUtils::ParseDateTime("2025-03-07 09:05:59");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(CorvathUtils::FormatDateTime(*parsed), "2025-03-07 09:05:59");
    // Besides the empty text, the rows are a day that does not exist, a T in place of the blank,
    // hour 24, and fields without leading zeros.
    for (const char* bad :
         {"", "2025-02-30 10:00:00", "2025-03-07T09:05:59", "2025-03-07 24:00:00", "2025-3-7 9:5:9"}) {
        EXPECT_FALSE(CorvathUtils::ParseDateTime(bad).has_value()) << bad;
    }
}

TEST(CorvathUtilsTest, ColoursFromAndToHex) {
    // Alpha comes last, 0x80 being 128; with six digits the colour is opaque.
    EXPECT_EQ(CorvathUtils::HexToColor("#FF000080"), engine::Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(CorvathUtils::HexToColor("#00ff00"), engine::Color::FromBytes(0, 255, 0, 255));
    // The leading # is required and only hex digits are accepted. Bad text gives transparent
    // black, not an exception.
    for (const char* bad : {"", "FF0000", "#FF00", "#GG0000"}) {
        EXPECT_EQ(CorvathUtils::HexToColor(bad), engine::Color(0, 0, 0, 0)) << bad;
    }
    // The result is in capitals and has neither a # nor the alpha.
    EXPECT_EQ(CorvathUtils::RGBToHex(engine::Color::FromBytes(0x12, 0xAB, 0xFF)), "12ABFF");
    EXPECT_EQ(CorvathUtils::GetHex(10), 'A');
}

TEST(CorvathUtilsTest, Geometry) {
    // The sign of the cross product fits both rows: from (1, 0) to (0, 1) it is 1 * 1 - 0 * 0 = 1,
    // and swapped it is -1.
    EXPECT_FALSE(CorvathUtils::IsLeft({0, 1}, {1, 0}));
    EXPECT_TRUE(CorvathUtils::IsLeft({1, 0}, {0, 1}));
    const engine::Vector2 o{0, 0}, e{10, 0};
    // The foot of the perpendicular is clamped to the segment, so x = -3 gives the start and x =
    // 13 the end. The ray version does not stop at the second point and keeps 13.
    EXPECT_EQ(CorvathUtils::GetProjectionPointSegment({-3, 4}, o, e), o);
    EXPECT_EQ(CorvathUtils::GetProjectionPointSegment({13, 4}, o, e), e);
    EXPECT_EQ(CorvathUtils::GetProjectionPointSegment({4, 4}, o, e), (engine::Vector2{4, 0}));
    EXPECT_EQ(CorvathUtils::GetProjectionPointRay({13, 4}, o, e), (engine::Vector2{13, 0}));
    // The squared length to divide by is 0 here; the start point must come back, not NaN.
    EXPECT_EQ(CorvathUtils::GetProjectionPointSegment({1, 1}, o, o), o);  // a zero-length segment
}

TEST(CorvathUtilsTest, TextsAndIdentifiers) {
    // Each digit picks a letter: 0 is A, 1 is B, 9 is J. With true the ten letters run backwards,
    // so 0 is J and 9 is A.
    EXPECT_EQ(CorvathUtils::NumToAlpha("0190", false), "ABJA");
    EXPECT_EQ(CorvathUtils::NumToAlpha("0190", true), "JIAJ");

    const std::string nick = "Ana\xF0\x9F\x98\x80 P\xC3\xA9rez";  // an emoji between letters
    EXPECT_EQ(CorvathUtils::RemoveSpecialCharacters(nick), "Ana P\xC3\xA9rez");
    EXPECT_EQ(CorvathUtils::RemoveSpecialCharacters("Clan #1: los mejores!"), "Clan #1: los mejores!");
    // The literal is cut after each escape because b and c are hex digits and would be read as
    // part of it.
    EXPECT_EQ(CorvathUtils::RemoveSpecialCharacters("a\x01"
                                                    "b\xE2\x80\x8B"
                                                    "c\xFF"),
              "abc");                                                    // control, ZWSP, bad byte
    // The accent as a separate code point is dropped, while the ready-made letter in the nickname
    // above is kept.
    EXPECT_EQ(CorvathUtils::RemoveSpecialCharacters("e\xCC\x81"), "e");  // combining accent

    EXPECT_EQ(CorvathUtils::MyEscapeURL("help me now"), "help%20me%20now");
    EXPECT_EQ(CorvathUtils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(CorvathUtils::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");

    EXPECT_EQ(CorvathUtils::CreateGUID(0), "");
    EXPECT_EQ(CorvathUtils::CreateGUID(-3), "");
    CorvathUtils::SetRandomSeed(7);
    std::set<char> seen;
    // 200 identifiers of 12 characters are 2400 draws over 26 letters and 10 digits, about 67 for
    // each symbol. An upper bound one too low would leave 35 symbols in the set.
    for (int i = 0; i < 200; ++i) {
        const std::string id = CorvathUtils::CreateGUID(12);
        ASSERT_EQ(id.size(), 12u);
        for (char c : id) {
            ASSERT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << id;
            seen.insert(c);
        }
    }
    EXPECT_EQ(seen.size(), 36u) << "every symbol, 9 included, can appear";
}

TEST(CorvathUtilsTest, RandomRangeHasAnExclusiveUpperBound) {
    CorvathUtils::SetRandomSeed(1);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(CorvathUtils::RandomRange(3, 6));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    // An empty range gives its lower bound.
    EXPECT_EQ(CorvathUtils::RandomRange(4, 4), 4);
}

TEST(CorvathUtilsTest, ShuffleKeepsTheItemsAndChangesTheOrder) {
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    CorvathUtils::Shuffle(list);
    // A multiset ignores the order but still counts repeats, so a lost or doubled item shows.
    std::multiset<int> items(list.begin(), list.end());
    EXPECT_EQ(items, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> none;
    CorvathUtils::Shuffle(none);
    EXPECT_TRUE(none.empty());

    // Twenty items keep their order by chance once in 20! shuffles.
    std::vector<int> twenty(20);
    for (int i = 0; i < 20; ++i) twenty[static_cast<size_t>(i)] = i;
    std::vector<int> shuffled = twenty;
    CorvathUtils::Shuffle(shuffled);
    EXPECT_NE(shuffled, twenty);

    // Every item lands in every place, its own included (each of the 16 misses once in 10^50).
    int seen[4][4] = {};
    // Each cell expects about 400 / 4 = 100 hits. A shuffle that never leaves an item in its own
    // place would keep the diagonal at 0.
    for (int round = 0; round < 400; ++round) {
        std::vector<int> four{0, 1, 2, 3};
        CorvathUtils::Shuffle(four);
        for (int place = 0; place < 4; ++place) ++seen[four[static_cast<size_t>(place)]][place];
    }
    for (int item = 0; item < 4; ++item)
        for (int place = 0; place < 4; ++place) EXPECT_GT(seen[item][place], 0) << item << " at " << place;
}

TEST(CorvathUtilsTest, RotateTextureGridTurnsAQuarter) {
    // 3 wide, 2 high:  a b c / d e f
    const std::vector<char> px{'a', 'b', 'c', 'd', 'e', 'f'};
    // The result is 2 wide and 3 high. Without the flag the rows are d a / e b / f c, a clockwise
    // turn of the grid as drawn; with it they are c f / b e / a d, the other way round.
    EXPECT_EQ(CorvathUtils::rotateTextureGrid(px, 3, 2, false),
              (std::vector<char>{'d', 'a', 'e', 'b', 'f', 'c'}));
    EXPECT_EQ(CorvathUtils::rotateTextureGrid(px, 3, 2, true),
              (std::vector<char>{'c', 'f', 'b', 'e', 'a', 'd'}));
}
