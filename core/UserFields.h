// The numbered profile fields that can be saved one by one. A save request names changed fields by these
// numbers; the member's name is the key sent to the web service. The deck members (27 to 89) only lend
// their names to the deck save keys; number 2 is reserved and never saved.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The single list from which the enum, the number-to-name lookup and the name-to-number lookup are
// generated. Each user passes its own macro as X, which receives the member name and its number.
// Adding a field means one new row here plus a new kUserFieldCount; kFirstUploadFields is kept by
// hand and changes only if the field belongs in the first upload. Groups follow a fixed stride:
// deck d starts at 27 + 21 * d, chest slot s at 90 + 5 * s and shop card c at 110 + 4 * c, so
// shop_card5_cost is 110 + 20 + 2 = 132.
#define KV_USER_FIELDS(X)             \
    X(idplayers, 0)                   \
    X(isactive, 1)                    \
    X(reserved, 2)                    \
    X(isdev, 3)                       \
    X(googleaccount, 4)               \
    X(iosaccount, 5)                  \
    X(facebookaccount, 6)             \
    X(ismainfacebook, 7)              \
    X(guid, 8)                        \
    X(locale, 9)                      \
    X(nickname, 10)                   \
    X(idflag, 11)                     \
    X(tutorial_game, 12)              \
    X(tutorial_menu, 13)              \
    X(tutorial_menu_phase, 14)        \
    X(deckselected, 15)               \
    X(coins, 16)                      \
    X(gems, 17)                       \
    X(level, 18)                      \
    X(exp, 19)                        \
    X(cups, 20)                       \
    X(stadium, 21)                    \
    X(rating, 22)                     \
    X(freechesttime, 23)              \
    X(goalschestcurrent, 24)          \
    X(goalschestavailable, 25)        \
    X(goalschesttime, 26)             \
    X(deck0_slot0, 27)                \
    X(deck0_slot1, 28)                \
    X(deck0_slot2, 29)                \
    X(deck0_slot3, 30)                \
    X(deck0_slot4, 31)                \
    X(deck0_slot5, 32)                \
    X(deck0_slot6, 33)                \
    X(deck0_slot7, 34)                \
    X(deck0_idcolor, 35)              \
    X(deck0_idpattern, 36)            \
    X(deck0_iddetail, 37)             \
    X(deck0_idalignment, 38)          \
    X(deck0_emoji0, 39)               \
    X(deck0_emoji1, 40)               \
    X(deck0_emoji2, 41)               \
    X(deck0_emoji3, 42)               \
    X(deck0_emoji4, 43)               \
    X(deck0_emoji5, 44)               \
    X(deck0_emoji6, 45)               \
    X(deck0_emoji7, 46)               \
    X(deck0_idkits, 47)               \
    X(deck1_slot0, 48)                \
    X(deck1_slot1, 49)                \
    X(deck1_slot2, 50)                \
    X(deck1_slot3, 51)                \
    X(deck1_slot4, 52)                \
    X(deck1_slot5, 53)                \
    X(deck1_slot6, 54)                \
    X(deck1_slot7, 55)                \
    X(deck1_idcolor, 56)              \
    X(deck1_idpattern, 57)            \
    X(deck1_iddetail, 58)             \
    X(deck1_idalignment, 59)          \
    X(deck1_emoji0, 60)               \
    X(deck1_emoji1, 61)               \
    X(deck1_emoji2, 62)               \
    X(deck1_emoji3, 63)               \
    X(deck1_emoji4, 64)               \
    X(deck1_emoji5, 65)               \
    X(deck1_emoji6, 66)               \
    X(deck1_emoji7, 67)               \
    X(deck1_idkits, 68)               \
    X(deck2_slot0, 69)                \
    X(deck2_slot1, 70)                \
    X(deck2_slot2, 71)                \
    X(deck2_slot3, 72)                \
    X(deck2_slot4, 73)                \
    X(deck2_slot5, 74)                \
    X(deck2_slot6, 75)                \
    X(deck2_slot7, 76)                \
    X(deck2_idcolor, 77)              \
    X(deck2_idpattern, 78)            \
    X(deck2_iddetail, 79)             \
    X(deck2_idalignment, 80)          \
    X(deck2_emoji0, 81)               \
    X(deck2_emoji1, 82)               \
    X(deck2_emoji2, 83)               \
    X(deck2_emoji3, 84)               \
    X(deck2_emoji4, 85)               \
    X(deck2_emoji5, 86)               \
    X(deck2_emoji6, 87)               \
    X(deck2_emoji7, 88)               \
    X(deck2_idkits, 89)               \
    X(chest_slot0_state, 90)          \
    X(chest_slot0_type, 91)           \
    X(chest_slot0_time, 92)           \
    X(chest_slot0_arena, 93)          \
    X(chest_slot0_ad, 94)             \
    X(chest_slot1_state, 95)          \
    X(chest_slot1_type, 96)           \
    X(chest_slot1_time, 97)           \
    X(chest_slot1_arena, 98)          \
    X(chest_slot1_ad, 99)             \
    X(chest_slot2_state, 100)         \
    X(chest_slot2_type, 101)          \
    X(chest_slot2_time, 102)          \
    X(chest_slot2_arena, 103)         \
    X(chest_slot2_ad, 104)            \
    X(chest_slot3_state, 105)         \
    X(chest_slot3_type, 106)          \
    X(chest_slot3_time, 107)          \
    X(chest_slot3_arena, 108)         \
    X(chest_slot3_ad, 109)            \
    X(shop_card0_id, 110)             \
    X(shop_card0_amount, 111)         \
    X(shop_card0_cost, 112)           \
    X(shop_card0_used, 113)           \
    X(shop_card1_id, 114)             \
    X(shop_card1_amount, 115)         \
    X(shop_card1_cost, 116)           \
    X(shop_card1_used, 117)           \
    X(shop_card2_id, 118)             \
    X(shop_card2_amount, 119)         \
    X(shop_card2_cost, 120)           \
    X(shop_card2_used, 121)           \
    X(shop_card3_id, 122)             \
    X(shop_card3_amount, 123)         \
    X(shop_card3_cost, 124)           \
    X(shop_card3_used, 125)           \
    X(shop_card4_id, 126)             \
    X(shop_card4_amount, 127)         \
    X(shop_card4_cost, 128)           \
    X(shop_card4_used, 129)           \
    X(shop_card5_id, 130)             \
    X(shop_card5_amount, 131)         \
    X(shop_card5_cost, 132)           \
    X(shop_card5_used, 133)           \
    X(shop_card6_id, 134)             \
    X(shop_card6_amount, 135)         \
    X(shop_card6_cost, 136)           \
    X(shop_card6_used, 137)           \
    X(shop_card7_id, 138)             \
    X(shop_card7_amount, 139)         \
    X(shop_card7_cost, 140)           \
    X(shop_card7_used, 141)           \
    X(shop_card8_id, 142)             \
    X(shop_card8_amount, 143)         \
    X(shop_card8_cost, 144)           \
    X(shop_card8_used, 145)           \
    X(amount_refresh_shop, 146)       \
    X(show_chest_slot, 147)           \
    X(next_chest_id, 148)             \
    X(next_chest_type, 149)           \
    X(stats_matchs_wins, 150)         \
    X(stats_matchs_loses, 151)        \
    X(stats_matchs_ties, 152)         \
    X(stats_goal_favor, 153)          \
    X(stats_goal_against, 154)        \
    X(stats_total_matches, 155)       \
    X(stats_matchs_wins_3_goals, 156) \
    X(max_cups, 157)                  \
    X(show_coins, 158)                \
    X(show_gems, 159)                 \
    X(streak_victory, 160)            \
    X(streak_tie, 161)                \
    X(streak_lose, 162)               \
    X(streak_forceia, 163)            \
    X(streak_chest_plate, 164)        \
    X(sales, 165)                     \
    X(max_cups_season, 166)           \
    X(cups_best_season, 167)          \
    X(cups_last_season, 168)          \
    X(refresh_goal_chest, 169)        \
    X(current_league, 170)            \
    X(current_league_game, 171)       \
    X(current_season, 172)            \
    X(current_division, 173)          \
    X(current_club, 174)              \
    X(current_club_role, 175)         \
    X(cm_facebook, 176)               \
    X(cm_twitter, 177)                \
    X(cm_instagram, 178)              \
    X(cm_discord, 179)                \
    X(cm_chest, 180)                  \
    X(donation_common, 181)           \
    X(donation_rare, 182)             \
    X(donation_epic, 183)             \
    X(max_stadium, 184)               \
    X(amount_donated, 185)            \
    X(career_claim, 186)              \
    X(rate_reward, 187)

// Values are written out in the list, so moving a row changes no number, while renaming a member
// changes the text that UserFieldName returns for it. The fixed int32_t base lets any 32-bit
// number be cast to this type, including numbers that have no member, which is why the lookup
// below needs a result for them.
enum class UserFields : int32_t {
#define KV_USER_FIELD_MEMBER(name, number) name = number,
    // Expands to one enumerator per row, for example "coins = 16,". The helper macro is undefined
    // right after use so that it does not leak into files that include this header.
    KV_USER_FIELDS(KV_USER_FIELD_MEMBER)
#undef KV_USER_FIELD_MEMBER
};

// One more than the highest number, 187, and the reserved number 2 is counted too. It is not
// computed from the list, so it has to be raised by hand when a field is added at the end.
inline constexpr int32_t kUserFieldCount = 188;

// The member name of a field number (the save key); empty for a number outside 0..187.
[[nodiscard]] constexpr std::string_view UserFieldName(UserFields field) {
    // There is no default branch, which lets a compiler that checks enum switches report a member
    // without a case. Two rows with the same number would stop the build here as duplicate case
    // labels, although the enum alone would accept them.
    switch (field) {
// The # operator turns the member's name into a string literal, so the returned view points to
// static storage and stays valid for the whole run.
#define KV_USER_FIELD_NAME(name, number) \
    case UserFields::name:               \
        return #name;
        // One case per row: field 16 returns "coins". Number 2 has a row as well and returns
        // "reserved", so a caller that builds save keys has to leave it out itself.
        KV_USER_FIELDS(KV_USER_FIELD_NAME)
#undef KV_USER_FIELD_NAME
    }
    // Reached only by a number without a member, such as -1 or 188 cast to the enum.
    return {};
}

// The reverse of UserFieldName: a name it returns for a listed field parses back to that same
// field. The match is exact and case-sensitive, so "gems" gives member 17 and "Gems" gives
// nullopt. The name "reserved" is accepted like the others.
[[nodiscard]] constexpr std::optional<UserFields> ParseUserField(std::string_view name) {
// Each row becomes its own if statement that returns on a match, because a switch cannot work on
// strings.
#define KV_USER_FIELD_PARSE(member, number) \
    if (name == #member) return UserFields::member;
    // The comparisons run in list order, so a late name such as "rate_reward" is tested against
    // all the rows before it. An unknown name passes through the whole list and ends at nullopt.
    KV_USER_FIELDS(KV_USER_FIELD_PARSE)
#undef KV_USER_FIELD_PARSE
    return std::nullopt;
}

// The 93 fields sent when a profile made on the device is first uploaded.
inline constexpr std::array<int32_t, 93> kFirstUploadFields = {
    4,   5,   8,   9,   10,  11,  12,  13,  14,  16,  17,  18,  19,  20,  21,  24,  90,  91,  92,
    93,  94,  95,  96,  97,  98,  99,  110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121,
    122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140,
    141, 142, 143, 144, 145, 147, 148, 149, 150, 151, 152, 153, 154, 156, 157, 158, 159, 161, 162,
    163, 169, 170, 171, 172, 173, 174, 176, 177, 178, 179, 180, 181, 182, 183, 186, 187};

// Tells whether a field belongs to the first upload, by searching the list above. Being constexpr,
// it can also be evaluated at compile time. For example coins (16) is in the list and gives true,
// while deckselected (15) and the deck members 27 to 89 are not and give false.
[[nodiscard]] constexpr bool IsFirstUploadField(UserFields field) {
    // A plain scan that does not depend on the numbers being sorted, so entries may be added in
    // any order. The array's size of 93 is fixed in its type, though, and has to change along with
    // the entries: a larger size than the entries given would fill the rest with 0, and idplayers
    // would then count as listed.
    for (int32_t number : kFirstUploadFields) {
        if (number == static_cast<int32_t>(field)) return true;
    }
    // Also the answer for a number that has no member, since the list holds only numbers of listed
    // fields.
    return false;
}
