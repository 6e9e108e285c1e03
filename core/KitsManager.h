// The kits the player owns, kept inside the profile.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Json.h"

struct KitPlayer {
    int32_t idKit = 0;
};
KV_JSON_FIELDS(KitPlayer, idKit)

class KitsManager {
  public:
    std::vector<KitPlayer> listKits;

    // Appends without looking for the kit first: adding kit 7 twice leaves two entries, and
    // HasKit(7) is true either way.
    void AddKit(int32_t idKit) { listKits.push_back(KitPlayer{idKit}); }
    // Searches the list from the front; an empty list answers false.
    [[nodiscard]] bool HasKit(int32_t idKit) const {
        return std::any_of(listKits.begin(), listKits.end(),
                           [&](const KitPlayer& k) { return k.idKit == idKit; });
    }
};
KV_JSON_FIELDS(KitsManager, listKits)
