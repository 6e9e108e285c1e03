// One change of the player's goods: what it is for, the coins, gems and cups it adds (a negative amount
// pays or takes), the cards it grants, the other profile fields it writes alongside, and the analytics it
// stages. PlayerManager::Apply writes it whole or not at all.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "protocol/UserFields.h"

class PlayerManager;

struct CardGrant {
    int32_t idCard = 0;
    int32_t amount = 0;
};

struct GoodsTransaction {
    // For the log and the tests: "chest", "career", "card upgrade", ...
    std::string reason;
    int32_t coins = 0;
    int32_t gems = 0;
    int32_t cups = 0;
    std::vector<CardGrant> cards;
    // Other fields of the profile the change writes (a counter, a shown amount set back); they are saved
    // with the goods.
    std::function<void(PlayerManager&)> alsoWrite;
    std::vector<protocol::UserFields> alsoSave;
    // The analytics item, staged once the change is written.
    std::function<void()> analytics;
    // The save goes out now rather than with the next tick.
    bool saveNow = false;
};

enum class GoodsResult {
    Applied,
    // A payment larger than the balance: nothing was written, saved, staged or raised.
    Refused,
};
