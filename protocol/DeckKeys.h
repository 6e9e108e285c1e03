// The save keys of the deck slots, as the game sends them and its web service applies them: "deck" + slot
// + "_slot" + position (a card id), "_emoji" + position (an emoji id), or "_idcolor", "_idpattern",
// "_iddetail", "_idalignment", "_idkits", "_idkitcolor". They name a member of the slot record
// (listCardsSlots[slot]) and, for its two lists, a position.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace protocol {

struct DeckKey {
    size_t deck = 0;
    const char* member = nullptr;  // "listCards", "listEmojis", "idColor", ...
    std::optional<size_t> position;
};

// The key's slot (one digit) and member; positions 0 to 63 (the game's decks and wheels hold 8).
[[nodiscard]] std::optional<DeckKey> ParseDeckKey(std::string_view key);

}  // namespace protocol
