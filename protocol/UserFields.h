// The numbered profile fields that can be saved one by one, as the game and its web service both know
// them. A save request names changed fields by these numbers; the member's name is the key sent to the web
// service and the value travels as text. Each field keeps one kind of value whatever a request sends: a
// 32-bit whole number, a 64-bit whole number, a text, or a date text "yyyy-MM-dd HH:mm:ss". The deck
// members (27 to 89) only lend their names to the deck save keys; number 2 is reserved and never saved.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace protocol {

// The last column of KV_USER_FIELDS must be one of these members: UserFieldKindOf pastes that word
// after UserFieldKind::, so a misspelt kind does not compile. The enum and the two name lookups
// ignore that column.
enum class UserFieldKind { Int, Int64, Text, Date };

// One list feeds the enum, both name lookups and the kind lookup, so a new entry reaches all four.
// X is a macro the user passes in; it is called with name, number and kind. Numbers in the
// repeated groups follow from a start and a step. A deck takes 21 numbers from 27, so deck2_slot3
// is 27 + 2*21 + 3 = 72. A chest slot takes 5 from 90, so chest_slot2_time is 90 + 2*5 + 2 = 102.
// A shop card takes 4 from 110, so shop_card3_cost is 110 + 3*4 + 2 = 124.
#define KV_USER_FIELDS(X)                  \
    X(idplayers, 0, Int)                   \
    X(isactive, 1, Int)                    \
    X(reserved, 2, Int)                    \
    X(isdev, 3, Int)                       \
    X(googleaccount, 4, Text)              \
    X(iosaccount, 5, Text)                 \
    X(facebookaccount, 6, Text)            \
    X(ismainfacebook, 7, Int)              \
    X(guid, 8, Text)                       \
    X(locale, 9, Text)                     \
    X(nickname, 10, Text)                  \
    X(idflag, 11, Int)                     \
    X(tutorial_game, 12, Int)              \
    X(tutorial_menu, 13, Int)              \
    X(tutorial_menu_phase, 14, Int)        \
    X(deckselected, 15, Int)               \
    X(coins, 16, Int)                      \
    X(gems, 17, Int)                       \
    X(level, 18, Int)                      \
    X(exp, 19, Int)                        \
    X(cups, 20, Int)                       \
    X(stadium, 21, Int)                    \
    X(rating, 22, Int)                     \
    X(freechesttime, 23, Date)             \
    X(goalschestcurrent, 24, Int)          \
    X(goalschestavailable, 25, Int)        \
    X(goalschesttime, 26, Date)            \
    X(deck0_slot0, 27, Int)                \
    X(deck0_slot1, 28, Int)                \
    X(deck0_slot2, 29, Int)                \
    X(deck0_slot3, 30, Int)                \
    X(deck0_slot4, 31, Int)                \
    X(deck0_slot5, 32, Int)                \
    X(deck0_slot6, 33, Int)                \
    X(deck0_slot7, 34, Int)                \
    X(deck0_idcolor, 35, Int)              \
    X(deck0_idpattern, 36, Int)            \
    X(deck0_iddetail, 37, Int)             \
    X(deck0_idalignment, 38, Int)          \
    X(deck0_emoji0, 39, Int)               \
    X(deck0_emoji1, 40, Int)               \
    X(deck0_emoji2, 41, Int)               \
    X(deck0_emoji3, 42, Int)               \
    X(deck0_emoji4, 43, Int)               \
    X(deck0_emoji5, 44, Int)               \
    X(deck0_emoji6, 45, Int)               \
    X(deck0_emoji7, 46, Int)               \
    X(deck0_idkits, 47, Int)               \
    X(deck1_slot0, 48, Int)                \
    X(deck1_slot1, 49, Int)                \
    X(deck1_slot2, 50, Int)                \
    X(deck1_slot3, 51, Int)                \
    X(deck1_slot4, 52, Int)                \
    X(deck1_slot5, 53, Int)                \
    X(deck1_slot6, 54, Int)                \
    X(deck1_slot7, 55, Int)                \
    X(deck1_idcolor, 56, Int)              \
    X(deck1_idpattern, 57, Int)            \
    X(deck1_iddetail, 58, Int)             \
    X(deck1_idalignment, 59, Int)          \
    X(deck1_emoji0, 60, Int)               \
    X(deck1_emoji1, 61, Int)               \
    X(deck1_emoji2, 62, Int)               \
    X(deck1_emoji3, 63, Int)               \
    X(deck1_emoji4, 64, Int)               \
    X(deck1_emoji5, 65, Int)               \
    X(deck1_emoji6, 66, Int)               \
    X(deck1_emoji7, 67, Int)               \
    X(deck1_idkits, 68, Int)               \
    X(deck2_slot0, 69, Int)                \
    X(deck2_slot1, 70, Int)                \
    X(deck2_slot2, 71, Int)                \
    X(deck2_slot3, 72, Int)                \
    X(deck2_slot4, 73, Int)                \
    X(deck2_slot5, 74, Int)                \
    X(deck2_slot6, 75, Int)                \
    X(deck2_slot7, 76, Int)                \
    X(deck2_idcolor, 77, Int)              \
    X(deck2_idpattern, 78, Int)            \
    X(deck2_iddetail, 79, Int)             \
    X(deck2_idalignment, 80, Int)          \
    X(deck2_emoji0, 81, Int)               \
    X(deck2_emoji1, 82, Int)               \
    X(deck2_emoji2, 83, Int)               \
    X(deck2_emoji3, 84, Int)               \
    X(deck2_emoji4, 85, Int)               \
    X(deck2_emoji5, 86, Int)               \
    X(deck2_emoji6, 87, Int)               \
    X(deck2_emoji7, 88, Int)               \
    X(deck2_idkits, 89, Int)               \
    X(chest_slot0_state, 90, Int)          \
    X(chest_slot0_type, 91, Int)           \
    X(chest_slot0_time, 92, Date)          \
    X(chest_slot0_arena, 93, Int)          \
    X(chest_slot0_ad, 94, Int)             \
    X(chest_slot1_state, 95, Int)          \
    X(chest_slot1_type, 96, Int)           \
    X(chest_slot1_time, 97, Date)          \
    X(chest_slot1_arena, 98, Int)          \
    X(chest_slot1_ad, 99, Int)             \
    X(chest_slot2_state, 100, Int)         \
    X(chest_slot2_type, 101, Int)          \
    X(chest_slot2_time, 102, Date)         \
    X(chest_slot2_arena, 103, Int)         \
    X(chest_slot2_ad, 104, Int)            \
    X(chest_slot3_state, 105, Int)         \
    X(chest_slot3_type, 106, Int)          \
    X(chest_slot3_time, 107, Date)         \
    X(chest_slot3_arena, 108, Int)         \
    X(chest_slot3_ad, 109, Int)            \
    X(shop_card0_id, 110, Int)             \
    X(shop_card0_amount, 111, Int)         \
    X(shop_card0_cost, 112, Int)           \
    X(shop_card0_used, 113, Int)           \
    X(shop_card1_id, 114, Int)             \
    X(shop_card1_amount, 115, Int)         \
    X(shop_card1_cost, 116, Int)           \
    X(shop_card1_used, 117, Int)           \
    X(shop_card2_id, 118, Int)             \
    X(shop_card2_amount, 119, Int)         \
    X(shop_card2_cost, 120, Int)           \
    X(shop_card2_used, 121, Int)           \
    X(shop_card3_id, 122, Int)             \
    X(shop_card3_amount, 123, Int)         \
    X(shop_card3_cost, 124, Int)           \
    X(shop_card3_used, 125, Int)           \
    X(shop_card4_id, 126, Int)             \
    X(shop_card4_amount, 127, Int)         \
    X(shop_card4_cost, 128, Int)           \
    X(shop_card4_used, 129, Int)           \
    X(shop_card5_id, 130, Int)             \
    X(shop_card5_amount, 131, Int)         \
    X(shop_card5_cost, 132, Int)           \
    X(shop_card5_used, 133, Int)           \
    X(shop_card6_id, 134, Int)             \
    X(shop_card6_amount, 135, Int)         \
    X(shop_card6_cost, 136, Int)           \
    X(shop_card6_used, 137, Int)           \
    X(shop_card7_id, 138, Int)             \
    X(shop_card7_amount, 139, Int)         \
    X(shop_card7_cost, 140, Int)           \
    X(shop_card7_used, 141, Int)           \
    X(shop_card8_id, 142, Int)             \
    X(shop_card8_amount, 143, Int)         \
    X(shop_card8_cost, 144, Int)           \
    X(shop_card8_used, 145, Int)           \
    X(amount_refresh_shop, 146, Int)       \
    X(show_chest_slot, 147, Int)           \
    X(next_chest_id, 148, Int)             \
    X(next_chest_type, 149, Int)           \
    X(stats_matchs_wins, 150, Int)         \
    X(stats_matchs_loses, 151, Int)        \
    X(stats_matchs_ties, 152, Int)         \
    X(stats_goal_favor, 153, Int)          \
    X(stats_goal_against, 154, Int)        \
    X(stats_total_matches, 155, Int)       \
    X(stats_matchs_wins_3_goals, 156, Int) \
    X(max_cups, 157, Int)                  \
    X(show_coins, 158, Int)                \
    X(show_gems, 159, Int)                 \
    X(streak_victory, 160, Int)            \
    X(streak_tie, 161, Int)                \
    X(streak_lose, 162, Int)               \
    X(streak_forceia, 163, Int)            \
    X(streak_chest_plate, 164, Int)        \
    X(sales, 165, Int)                     \
    X(max_cups_season, 166, Int)           \
    X(cups_best_season, 167, Int)          \
    X(cups_last_season, 168, Int)          \
    X(refresh_goal_chest, 169, Int)        \
    X(current_league, 170, Int)            \
    X(current_league_game, 171, Int64)     \
    X(current_season, 172, Int)            \
    X(current_division, 173, Int)          \
    X(current_club, 174, Int)              \
    X(current_club_role, 175, Int)         \
    X(cm_facebook, 176, Int)               \
    X(cm_twitter, 177, Int)                \
    X(cm_instagram, 178, Int)              \
    X(cm_discord, 179, Int)                \
    X(cm_chest, 180, Int)                  \
    X(donation_common, 181, Date)          \
    X(donation_rare, 182, Date)            \
    X(donation_epic, 183, Date)            \
    X(max_stadium, 184, Int)               \
    X(amount_donated, 185, Int)            \
    X(career_claim, 186, Int)              \
    X(rate_reward, 187, Int)

// The fixed int32_t base makes every 32-bit number a legal value of this type, even one without a
// member, so a cast from a plain number checks nothing; the returns after the switches below cover
// such values. Each number is written out, so moving an entry within the list changes no field's
// number.
enum class UserFields : int32_t {
// Keeps the name and number and drops the kind: X(coins, 16, Int) becomes coins = 16. The helper
// is undefined right after use because macros ignore namespaces and would leak into every file
// that includes this header.
#define KV_USER_FIELD_MEMBER(name, number, kind) name = number,
    // The backslashes join the list into one line before comments are removed, so a line comment
    // among its entries would swallow every entry after it.
    KV_USER_FIELDS(KV_USER_FIELD_MEMBER)
#undef KV_USER_FIELD_MEMBER
};

// One past the highest number, so valid numbers run from 0 to kUserFieldCount - 1. It is written
// by hand: an entry numbered 188 means raising it to 189, or a range check built on it would turn
// the new field away.
inline constexpr int32_t kUserFieldCount = 188;

// The member name of a field number (the save key); empty for a number outside 0..187.
[[nodiscard]] constexpr std::string_view UserFieldName(UserFields field) {
    // Two entries with the same number would make two equal case labels, so a duplicate stops the
    // build here; the enum alone would accept it.
    switch (field) {
// The # operator takes the member's spelling as written, so renaming an entry also renames its
// save key. The result views a string literal, which lives as long as the program, so a caller may
// keep it without copying.
#define KV_USER_FIELD_NAME(name, number, kind) \
    case UserFields::name:                     \
        return #name;
        KV_USER_FIELDS(KV_USER_FIELD_NAME)
#undef KV_USER_FIELD_NAME
    }
    // Reached for a value without a member, such as 188 cast to UserFields; a caller must test for
    // the empty name before using it as a key.
    return {};
}

// Finds the field by comparing the key with the member names in list order, so a miss costs 188
// comparisons. The match is exact: "Coins" gives nullopt, and so does an empty text. "reserved" is
// a member like the others here and comes back as number 2, so a caller that saves has to turn it
// away itself.
[[nodiscard]] constexpr std::optional<UserFields> ParseUserField(std::string_view name) {
// The first parameter is called member, not name as in the other helpers, because the body also
// uses the function's argument name. A macro parameter with that spelling would replace it by the
// field's own word, and the input would no longer be compared.
#define KV_USER_FIELD_PARSE(member, number, kind) \
    if (name == #member) return UserFields::member;
    KV_USER_FIELDS(KV_USER_FIELD_PARSE)
#undef KV_USER_FIELD_PARSE
    return std::nullopt;
}

// The kind of value a field holds.
[[nodiscard]] constexpr UserFieldKind UserFieldKindOf(UserFields field) {
    switch (field) {
// Pastes the third column after the enum's name, so freechesttime gives UserFieldKind::Date. Nine
// entries are dates (23, 26, 92, 97, 102, 107 and 181 to 183), six are texts (4, 5, 6, 8, 9 and
// 10), current_league_game is the one Int64, and the other 172 are Int.
#define KV_USER_FIELD_KIND(name, number, kind) \
    case UserFields::name:                     \
        return UserFieldKind::kind;
        KV_USER_FIELDS(KV_USER_FIELD_KIND)
#undef KV_USER_FIELD_KIND
    }
    // A value without a member also answers Int, so this result does not prove that the field
    // exists; check the range or the name first.
    return UserFieldKind::Int;
}

// The 93 fields sent when a profile made on the device is first uploaded.
inline constexpr std::array<int32_t, 93> kFirstUploadFields = {
    4,   5,   8,   9,   10,  11,  12,  13,  14,  16,  17,  18,  19,  20,  21,  24,  90,  91,  92,
    93,  94,  95,  96,  97,  98,  99,  110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121,
    122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140,
    141, 142, 143, 144, 145, 147, 148, 149, 150, 151, 152, 153, 154, 156, 157, 158, 159, 161, 162,
    163, 169, 170, 171, 172, 173, 174, 176, 177, 178, 179, 180, 181, 182, 183, 186, 187};

// Walks the list from the front: coins (16) is found at the tenth entry, while deckselected (15)
// is compared with all 93 and gives false. The list steps from 24 to 90, so no deck member belongs
// to it. The search does not rely on the order, but the size in the array's type must follow the
// entries: too small does not compile, and too large fills the rest with zeros, which would add
// idplayers to the upload.
[[nodiscard]] constexpr bool IsFirstUploadField(UserFields field) {
    for (int32_t number : kFirstUploadFields) {
        if (number == static_cast<int32_t>(field)) return true;
    }
    return false;
}

}  // namespace protocol
