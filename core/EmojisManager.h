// The emojis the player owns, kept inside the profile.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Json.h"

struct EmojiPlayer {
    int32_t idEmoji = 0;
};
KV_JSON_FIELDS(EmojiPlayer, idEmoji)

class EmojisManager {
  public:
    std::vector<EmojiPlayer> listEmojis;

    // Adds without looking for a duplicate; callers that want one entry per id ask HasEmoji first.
    void AddEmoji(int32_t idEmoji) { listEmojis.push_back(EmojiPlayer{idEmoji}); }
    // Scans the list from the front, so an empty list gives false and repeated ids do no harm.
    [[nodiscard]] bool HasEmoji(int32_t idEmoji) const {
        return std::any_of(listEmojis.begin(), listEmojis.end(),
                           [&](const EmojiPlayer& e) { return e.idEmoji == idEmoji; });
    }
};
KV_JSON_FIELDS(EmojisManager, listEmojis)
