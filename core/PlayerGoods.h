// One change of the player's goods: what it is for, the coins, gems and cups it adds (a negative amount
// pays or takes), the cards, chest, experience, formations, kits, emojis and offer it grants, the other
// profile fields it writes alongside, and the analytics it stages. PlayerManager::Apply writes it whole or
// not at all.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Structs.h"
#include "engine/Math.h"
#include "protocol/UserFields.h"

class PlayerManager;

struct CardGrant {
    int32_t idCard = 0;
    int32_t amount = 0;
    // Cards bought or given also count on the card's shop counter; the cards of a chest's roll do not.
    bool counted = true;
};

// Experience towards the player's level; its effect starts at `from`.
struct ExperienceGain {
    int32_t amount = 0;
    engine::Vector3 from;
};

// Goods kept for good, each recorded by its own service: a formation ("saveBuyAlignment.php"), a kit
// ("saveBuyKit.php"), an emoji ("saveBuyEmoji.php").
enum class CosmeticKind { Alignment, Kit, Emoji };
struct CosmeticGrant {
    CosmeticKind kind = CosmeticKind::Alignment;
    int32_t id = 0;
};

// An offer bought, reported with the end of its run ("buyOffer.php").
struct OfferPurchase {
    int32_t idOffer = 0;
    std::string dateEnd;
};

struct GoodsTransaction {
    // For the log and the tests: "chest", "career", "card upgrade", ...
    std::string reason;
    int32_t coins = 0;
    int32_t gems = 0;
    int32_t cups = 0;
    std::vector<CardGrant> cards;
    // A chest into the first empty slot (none when every slot is taken).
    std::optional<Structs::ChestType> chest;
    // At most one level is gained; the profile's coins, gems, experience and level are saved with it.
    std::optional<ExperienceGain> experience;
    std::vector<CosmeticGrant> cosmetics;
    std::optional<OfferPurchase> offer;
    // Other fields of the profile the change writes (a counter, a shown amount set back); they are saved
    // with the goods.
    std::function<void(PlayerManager&)> alsoWrite;
    std::vector<protocol::UserFields> alsoSave;
    // The analytics item, staged once the change is written.
    std::function<void()> analytics;
    // The save goes out now rather than with the next tick.
    bool saveNow = false;
    // False where the caller's own screen shows the change (a chest's roll, a chest won, experience, a
    // formation): no change of the player's currencies is raised.
    bool raiseChange = true;
};

// What an applied transaction led to.
struct GoodsApplied {
    // The slot the chest went to; -1 without a chest or a free slot.
    int32_t chestSlot = -1;
    bool levelUp = false;
};

enum class GoodsResult {
    Applied,
    // A payment larger than the balance: nothing was written, saved, staged or raised.
    Refused,
};
