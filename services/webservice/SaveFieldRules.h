// What a profile save may write: the keys a save pool names, the value each numbered field keeps for the
// text a save sends (its kind never changes, whatever the text), the deck keys, and the plain card record
// a saved card is reduced to. The save service applies a pool field by field and skips a field these
// rules refuse.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/Json.h"
#include "platform/Result.h"
#include "protocol/DeckKeys.h"
#include "protocol/UserFields.h"

namespace webservice {

// Texts longer than this (in bytes) are refused: account ids, guid, locale and nickname are far shorter.
inline constexpr size_t kMaxTextFieldBytes = 128;

// The numbered field a save may write under this key: not the service's own (player id, account state,
// developer flag, the reserved number, the club and the role in it, which the club services write) and
// not a deck member, which is saved under its deck key.
[[nodiscard]] std::optional<protocol::UserFields> SavableField(std::string_view key);

// The value the field stores for the text a save sends: a whole number in the field's range, a text
// within kMaxTextFieldBytes, or a date text; balances never go below zero.
[[nodiscard]] platform::Result<platform::Json> FieldValue(protocol::UserFields field, std::string_view text);

// A deck save key the service applies: one of the three deck slots and, for the two lists, one of their
// eight positions.
[[nodiscard]] std::optional<protocol::DeckKey> SavableDeckKey(std::string_view key);

// A saved card reduced to the card record's own fields over the stored one (or a new card's values):
// idCard must be a card of the game data; a field with a value of the wrong type or out of its range keeps
// the stored value; unknown keys and nested values are dropped. The row id is the caller's to set.
[[nodiscard]] platform::Result<platform::Json> PlainCard(const platform::Json& saved,
                                                         const platform::Json* stored,
                                                         const std::set<int64_t>& cardIds);

}  // namespace webservice
