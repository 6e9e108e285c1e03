/*
 * Checks that date texts convert to seconds since 1970 and back unchanged, and that anything but a
 * real date in the one 19-character form is refused.
 */
#include "protocol/DateText.h"

#include <gtest/gtest.h>

namespace {

TEST(DateText, OnlyRealDatesInTheOneFormRoundTrip) {
    for (const char* good : {"2028-02-29 23:59:59", "1970-01-01 00:00:00", "2026-12-31 00:00:01"}) {
        auto date = protocol::ParseDateText(good);
        ASSERT_TRUE(date.has_value()) << good;
        EXPECT_EQ(protocol::FormatDateText(*date), good);
    }
    EXPECT_EQ(protocol::ParseDateText("1970-01-02 00:00:00")->time_since_epoch().count(), 86400);
    // 2026 is no leap year, unlike 2028 above. "+026" keeps the right length, so a check on length
    // alone would let it through.
    for (const char* bad :
         {"2026-02-29 10:00:00", "2026-01-01 10:00:60", "2026-13-01 10:00:00", "+026-01-01 10:00:00",
          "2026-01-01 10:00:00 ", "2026/01/01 10:00:00", "2026-01-01"}) {
        EXPECT_FALSE(protocol::ParseDateText(bad).has_value()) << bad;
    }
}

}  // namespace
