/*
 * Decides what a save may store by turning untrusted text or JSON into checked values.
 * SavableField and SavableDeckKey judge keys, FieldValue converts the text for an accepted
 * numbered field, and PlainCard rebuilds a card from known fields. The functions share no state
 * and write nothing themselves. A refused key gives an empty optional and a refused value a
 * failure, whereas a bad count inside a card is merely skipped.
 */
#include "services/webservice/SaveFieldRules.h"

#include <limits>

#include "platform/Numbers.h"
#include "protocol/DateText.h"

namespace webservice {

namespace {

using protocol::UserFieldKind;
using protocol::UserFields;

constexpr int32_t kFirstDeckField = 27;
constexpr int32_t kLastDeckField = 89;
constexpr size_t kDeckSlots = 3;
constexpr size_t kDeckPositions = 8;
// A card's own level: 1 for the first level of every rarity, at most 13.
constexpr int64_t kMaxCardLevel = 13;

// Both bounds are inclusive; text that does not parse and a number out of range give the same
// empty result.
std::optional<int64_t> WholeNumber(std::string_view text, int64_t min, int64_t max) {
    auto value = platform::ParseInteger(text);
    if (!value || *value < min || *value > max) return std::nullopt;
    return value;
}

}  // namespace

std::optional<UserFields> SavableField(std::string_view key) {
    auto field = protocol::ParseUserField(key);
    if (!field) return std::nullopt;
    const auto number = static_cast<int32_t>(*field);
    if (*field == UserFields::idplayers || *field == UserFields::isactive || *field == UserFields::reserved ||
        *field == UserFields::isdev || *field == UserFields::current_club ||
        *field == UserFields::current_club_role)
        return std::nullopt;
    // Both ends are refused: 27 and 89 stop here, while 26 and 90 pass this test.
    if (number >= kFirstDeckField && number <= kLastDeckField) return std::nullopt;
    return field;
}

platform::Result<platform::Json> FieldValue(UserFields field, std::string_view text) {
    switch (protocol::UserFieldKindOf(field)) {
        case UserFieldKind::Int: {
            // Balances have a floor of 0, so "-5" is refused for coins but accepted for another
            // Int field.
            const bool balance = field == UserFields::coins || field == UserFields::gems;
            auto value = WholeNumber(text, balance ? 0 : std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<int32_t>::max());
            if (!value)
                return platform::Fail(balance ? "not a whole number of 0 or more"
                                              : "not a 32-bit whole number");
            return platform::Json(*value);
        }
        case UserFieldKind::Int64: {
            auto value = platform::ParseInteger(text);
            if (!value) return platform::Fail("not a 64-bit whole number");
            return platform::Json(*value);
        }
        case UserFieldKind::Text:
            // The size counts bytes, not characters: 128 bytes pass and 129 fail, and a two-byte
            // UTF-8 letter counts twice.
            if (text.size() > kMaxTextFieldBytes) return platform::Fail("a text longer than 128 bytes");
            return platform::Json(std::string(text));
        case UserFieldKind::Date:
            // Parsing only validates here; the text is stored exactly as sent.
            if (!protocol::ParseDateText(text)) return platform::Fail("not a date \"yyyy-MM-dd HH:mm:ss\"");
            return platform::Json(std::string(text));
    }
    return platform::Fail("unknown field kind");
}

std::optional<protocol::DeckKey> SavableDeckKey(std::string_view key) {
    auto deck = protocol::ParseDeckKey(key);
    // Slots 0 to 2 and positions 0 to 7 pass. The position is compared only when the key has one.
    if (!deck || deck->deck >= kDeckSlots || (deck->position && *deck->position >= kDeckPositions))
        return std::nullopt;
    return deck;
}

platform::Result<platform::Json> PlainCard(const platform::Json& saved, const platform::Json* stored,
                                           const std::set<int64_t>& cardIds) {
    if (!saved.is_object()) return platform::Fail("a card that is not a record");
    auto idCard = saved.find("idCard");
    // The type is tested before get, which would throw on a string. The id comes from the save
    // alone; the stored card's idCard is never compared with it.
    if (idCard == saved.end() || !idCard->is_number_integer() || !cardIds.contains(idCard->get<int64_t>()))
        return platform::Fail("a card whose idCard is not a card of the game data");
    // A new card's values, then the stored card's, then what the save sends.
    platform::Json card = {{"id", -1},        {"idCard", idCard->get<int64_t>()},
                           {"level", 1},      {"amountCards", 0},
                           {"amountUsed", 0}, {"amountGoals", 0},
                           {"owner", true},   {"appearTime", 1},
                           {"shopAmount", 0}};
    struct Range {
        const char* key;
        int64_t min;
        int64_t max;
    };
    constexpr int64_t kMaxCount = std::numeric_limits<int32_t>::max();
    const Range ranges[] = {{"level", 1, kMaxCardLevel},  {"amountCards", 0, kMaxCount},
                            {"amountUsed", 0, kMaxCount}, {"amountGoals", 0, kMaxCount},
                            {"appearTime", 0, kMaxCount}, {"shopAmount", 0, kMaxCount}};
    // The order gives the save precedence, because later values overwrite earlier ones. With a
    // stored level of 5, a saved 6 gives 6, while a saved 14 is out of range and leaves 5; with no
    // stored card, 14 leaves the new card's 1. A null stored card is skipped.
    for (const platform::Json* source : {stored, &saved}) {
        if (!source || !source->is_object()) continue;
        for (const Range& r : ranges) {
            auto it = source->find(r.key);
            if (it == source->end() || !it->is_number_integer()) continue;
            // Large unsigned values are dropped before the signed conversion: 18446744073709551615
            // would otherwise turn into -1, and the range test would judge the wrong number.
            if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(kMaxCount)) continue;
            const int64_t v = it->get<int64_t>();
            if (v >= r.min && v <= r.max) card[r.key] = v;
        }
        if (auto it = source->find("owner"); it != source->end() && it->is_boolean()) card["owner"] = *it;
    }
    return card;
}

}  // namespace webservice
