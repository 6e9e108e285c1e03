#include "services/webservice/ShopServices.h"

#include <limits>

namespace webservice {

namespace {

// The cycle of match chests handed out by getNextChest (ChestType numbers: 1 Silver, 2 Gold, 4 Magic,
// 5 Gigantic).
constexpr int kChestCycle[] = {1, 1, 2, 1, 1, 2, 1, 4, 1, 1, 2, 1, 5, 1, 2, 4};
constexpr int64_t kChestCycleLength = sizeof(kChestCycle) / sizeof(kChestCycle[0]);

// The ids a purchase names are the game data's numbers: 32-bit, never negative.
bool IsItemId(std::optional<int64_t> id) {
    return id && *id >= 0 && *id <= std::numeric_limits<int32_t>::max();
}

}  // namespace

void ShopServices::Register(ServiceTable& table) {
    table["saveBuyAlignment.php"] = [this](const Fields& f) {
        return BuyItem(f, "saveBuyAlignment", "idAlign", "alignment");
    };
    table["saveBuyEmoji.php"] = [this](const Fields& f) {
        return BuyItem(f, "saveBuyEmoji", "idEmoji", "emoji");
    };
    table["saveBuyKit.php"] = [this](const Fields& f) { return BuyItem(f, "saveBuyKit", "idKit", "kit"); };
    table["buyOffer.php"] = [this](const Fields& f) { return BuyOffer(f); };
    table["getNextChest.php"] = [this](const Fields& f) { return NextChest(f); };
}

Answer ShopServices::BuyItem(const Fields& f, std::string_view service, std::string_view idField,
                             std::string_view kind) {
    auto idPlayer = IntField(f, "idPlayer");
    auto item = IntField(f, idField);
    if (!idPlayer || *idPlayer <= 0 || !IsItemId(item))
        return BadRequest("needs idPlayer and " + std::string(idField));
    const char* manager = kind == "alignment" ? "alignmentsManager"
                          : kind == "emoji"   ? "emojisManager"
                                              : "kitsManager";
    const char* list = kind == "alignment" ? "listAlignments" : kind == "emoji" ? "listEmojis" : "listKits";
    const char* key = kind == "alignment" ? "idAlignment" : kind == "emoji" ? "idEmoji" : "idKit";
    int64_t rowId = 0;
    auto refused = context_.ChangePlayer(service, *idPlayer, [&](platform::Json& p) -> std::optional<Answer> {
        auto row = context_.store().AddItem(*idPlayer, kind, *item, "");
        if (!row) return StoreFailure(service, row.Error());
        rowId = row.Value();
        platform::Json& owner = p[manager];
        if (!owner.is_object()) owner = platform::Json::object();
        platform::Json& owned = owner[list];
        if (!owned.is_array()) owned = platform::Json::array();
        bool have = false;
        for (const platform::Json& e : owned) have = have || JsonInt(e, key) == *item;
        // A formation is owned once per purchase (each has its own row id); emojis and kits once.
        if (kind == "alignment") {
            owned.push_back({{"id", rowId}, {key, *item}});
        } else if (!have) {
            owned.push_back({{key, *item}});
        }
        return std::nullopt;
    });
    if (refused) return *refused;
    return context_.Enciphered(std::to_string(rowId));
}

Answer ShopServices::BuyOffer(const Fields& f) {
    auto idPlayer = IntField(f, "idPlayer");
    auto idOffer = IntField(f, "idOffer");
    const std::string* dateEnd = Field(f, "dateEnd");
    if (!idPlayer || *idPlayer <= 0 || !IsItemId(idOffer) || !dateEnd || dateEnd->size() > 64)
        return BadRequest("buyOffer needs idPlayer, idOffer (0 or more) and dateEnd");
    int64_t rowId = 0;
    {
        ProfileStore& store = context_.store();
        auto lock = store.Lock();
        auto player = store.LoadPlayer(*idPlayer);
        if (!player) return UnknownPlayer();
        if (!player->active) return Forbidden("the player is disabled");
        auto row = store.AddItem(*idPlayer, "offer", *idOffer, *dateEnd);
        if (!row) return StoreFailure("buyOffer", row.Error());
        rowId = row.Value();
    }
    return context_.Enciphered(std::to_string(rowId));
}

Answer ShopServices::NextChest(const Fields& f) {
    auto idPlayer = IntField(f, "idPlayer");
    auto idNext = IntField(f, "idNext");
    if (!idPlayer || *idPlayer <= 0 || !IsItemId(idNext))
        return BadRequest("getNextChest needs idPlayer and idNext");
    // Any position, however large, lands in the cycle.
    const int64_t next = (*idNext % kChestCycleLength + 1) % kChestCycleLength;
    auto refused =
        context_.ChangePlayer("getNextChest", *idPlayer, [&](platform::Json& p) -> std::optional<Answer> {
            p["next_chest_id"] = next;
            p["next_chest_type"] = kChestCycle[next];
            return std::nullopt;
        });
    if (refused) return *refused;
    return context_.Enciphered(
        platform::DumpJson(platform::Json{{"next_chest_id", next}, {"next_chest_type", kChestCycle[next]}}));
}

}  // namespace webservice
