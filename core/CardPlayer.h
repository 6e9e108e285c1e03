// One owned card of the player's collection, as kept in the profile and sent with the profile save.
#pragma once

#include <cstdint>

#include "platform/Json.h"

class CardPlayer {
  public:
    CardPlayer() = default;
    // A card not yet stored by the web service: row id -1, level 1, appearTime 1.
    CardPlayer(int32_t idCard, int32_t amount) : idCard(idCard), amountCards(amount) {}

    int32_t id = -1;  // row id on the web service; -1 until the profile save stored it
    int32_t idCard = 0;
    int32_t level = 1;  // own level (1 is the first level of every rarity)
    int32_t amountCards = 0;
    int32_t amountUsed = 0;
    int32_t amountGoals = 0;
    bool owner = false;
    int32_t appearTime = 1;
    int32_t shopAmount = 0;  // cards received outside chests; counted in amountCards too
};

KV_JSON_FIELDS(CardPlayer, id, idCard, level, amountCards, amountUsed, amountGoals, owner, appearTime,
               shopAmount)
