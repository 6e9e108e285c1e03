// One of the profile's three deck slots: eight cards, the crest, formation, emote wheel and kit, with the
// save keys under which the deck operations store each value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Json.h"

class DeckSlots {
  public:
    static constexpr int32_t kCards = 8;
    static constexpr int32_t kEmojis = 8;

    std::vector<int32_t> listCards;  // card ids, 8 positions
    int32_t idColor = 0;
    int32_t idPattern = 0;
    int32_t idDetail = 0;
    int32_t idAlignment = 0;
    std::vector<int32_t> listEmojis;  // emote wheel, 8 positions
    int32_t idKits = 0;
    int32_t idKitColor = 0;

    // Save keys of deck slot `deck` ("deck1_slot3", "deck1_idkitcolor", ...), numbers in plain decimal.
    [[nodiscard]] static std::string SlotKey(int32_t deck, int32_t position) {
        return Prefix(deck) + "_slot" + std::to_string(position);
    }
    [[nodiscard]] static std::string EmojiKey(int32_t deck, int32_t position) {
        return Prefix(deck) + "_emoji" + std::to_string(position);
    }
    [[nodiscard]] static std::string ColorKey(int32_t deck) { return Prefix(deck) + "_idcolor"; }
    [[nodiscard]] static std::string PatternKey(int32_t deck) { return Prefix(deck) + "_idpattern"; }
    [[nodiscard]] static std::string DetailKey(int32_t deck) { return Prefix(deck) + "_iddetail"; }
    [[nodiscard]] static std::string AlignmentKey(int32_t deck) { return Prefix(deck) + "_idalignment"; }
    [[nodiscard]] static std::string KitsKey(int32_t deck) { return Prefix(deck) + "_idkits"; }
    [[nodiscard]] static std::string KitColorKey(int32_t deck) { return Prefix(deck) + "_idkitcolor"; }

  private:
    static std::string Prefix(int32_t deck) { return "deck" + std::to_string(deck); }
};
KV_JSON_FIELDS(DeckSlots, listCards, idColor, idPattern, idDetail, idAlignment, listEmojis, idKits,
               idKitColor)
