#include "protocol/UserFields.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Texts and dates by number (the profile record's field table); every other field is a 32-bit whole
// number except current_league_game.
TEST(UserFields, EachFieldHasTheKindOfTheProfileRecord) {
    const std::set<int32_t> texts = {4, 5, 6, 8, 9, 10};
    const std::set<int32_t> dates = {23, 26, 92, 97, 102, 107, 181, 182, 183};
    for (int32_t n = 0; n < protocol::kUserFieldCount; ++n) {
        SCOPED_TRACE(n);
        const auto kind = protocol::UserFieldKindOf(static_cast<protocol::UserFields>(n));
        if (texts.contains(n)) {
            EXPECT_EQ(kind, protocol::UserFieldKind::Text);
        } else if (dates.contains(n)) {
            EXPECT_EQ(kind, protocol::UserFieldKind::Date);
        } else if (n == 171) {
            EXPECT_EQ(kind, protocol::UserFieldKind::Int64);
        } else {
            EXPECT_EQ(kind, protocol::UserFieldKind::Int);
        }
    }
}

}  // namespace
