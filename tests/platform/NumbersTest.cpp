/*
 * Runs ParseInteger and ParseDouble over tables of texts: each gives a value when the whole text
 * is a number in range, and an empty optional otherwise. Leading spaces, a plus sign and trailing
 * characters are refused, as is text that is too long, whatever its value.
 */
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace platform {
namespace {

TEST(NumbersTest, ParseIntegerTakesOnlyAWholeDecimalNumber) {
    struct Case {
        std::string_view text;
        std::optional<int64_t> expected;
    };
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"-17", -17},
        {"007", 7},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"12abc", std::nullopt},
        {"1.5", std::nullopt},
        {"0x10", std::nullopt},
        {"9223372036854775808", std::nullopt},    // one past the 64-bit range
        {"000000000000000000001", std::nullopt},  // 21 characters
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseInteger(c.text), c.expected) << "'" << c.text << "'";
    }
}

TEST(NumbersTest, ParseDoubleTakesOnlyAWholeDecimalNumber) {
    struct Case {
        // Owns its text, unlike the string_view in the integer table, because two rows are built
        // by concatenation and a view of those temporaries would dangle.
        std::string text;
        std::optional<double> expected;
    };
    // A 1 with 63 zeros is exactly 64 characters and passes; one more zero is refused although
    // 1e64 fits a double easily.
    const Case cases[] = {
        {"0", 0.0},
        {"2.5", 2.5},
        {"-0.125", -0.125},
        {"1e3", 1000.0},
        {"12", 12.0},
        {"", std::nullopt},
        {"+2.5", std::nullopt},
        {" 2.5", std::nullopt},
        {"2.5x", std::nullopt},
        {"2,5", std::nullopt},
        {"1e999", std::nullopt},  // out of range
        {"1" + std::string(63, '0'), 1e63},
        {"1" + std::string(64, '0'), std::nullopt},  // longer than 64 characters
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseDouble(c.text), c.expected) << "'" << c.text << "'";
    }
}

}  // namespace
}  // namespace platform
