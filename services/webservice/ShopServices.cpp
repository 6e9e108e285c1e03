/*
 * Handles purchases of items and offers, the chest cycle and the daily shop. Each handler checks
 * its fields first, then edits the player's profile in a callback given to ChangePlayer, which
 * saves and commits it, and enciphers the answer only after that call has returned. Values needed
 * for the answer, such as the row id or the shop, live outside the callback and are filled by it.
 * The random generator is the state these handlers share directly and has its own mutex.
 */
#include "services/webservice/ShopServices.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

#include "protocol/DateText.h"
#include "protocol/ShopDialy.h"

namespace webservice {

namespace {

// The cycle of match chests handed out by getNextChest (ChestType numbers: 1 Silver, 2 Gold, 4 Magic,
// 5 Gigantic).
constexpr int kChestCycle[] = {1, 1, 2, 1, 1, 2, 1, 4, 1, 1, 2, 1, 5, 1, 2, 4};
// Follows the table's length, so chests can be added or removed without touching NextChest; the
// length must not become 0, as it is used as a divisor.
constexpr int64_t kChestCycleLength = sizeof(kChestCycle) / sizeof(kChestCycle[0]);

// The ids a purchase names are the game data's numbers: 32-bit, never negative.
bool IsItemId(std::optional<int64_t> id) {
    return id && *id >= 0 && *id <= std::numeric_limits<int32_t>::max();
}

// The daily shop: renewals a player may buy in one period, the service's own count of them, the copies
// of one card an offer sells by rarity (Common to Legendary), and how each of the nine offers is paid
// (ShopCostType: Coins 0, Gems 1, Video 3).
constexpr int64_t kManualRenewals = 4;
constexpr const char* kServedRenewals = "refresh_shop_served";
// Indexed by rarity 0 to kLegendary, so a new rarity needs an entry here and a higher kLegendary.
constexpr int32_t kCopiesByRarity[] = {10, 2, 1, 1};
constexpr int32_t kLegendary = 3;
// Indexed by the offer's position, not by its card: the first offer costs a video, the fourth
// gems, whichever cards land there.
constexpr int32_t kOfferCost[protocol::ShopDialy::kOffers] = {3, 0, 0, 1, 0, 0, 1, 1, 1};

}  // namespace

void ShopServices::Register(ServiceTable& table) {
    // The handlers keep a pointer to this object, so it must outlive the table.
    table["saveBuyAlignment.php"] = [this](const Fields& f) {
        return BuyItem(f, "saveBuyAlignment", "idAlign", "alignment");
    };
    table["saveBuyEmoji.php"] = [this](const Fields& f) {
        return BuyItem(f, "saveBuyEmoji", "idEmoji", "emoji");
    };
    table["saveBuyKit.php"] = [this](const Fields& f) { return BuyItem(f, "saveBuyKit", "idKit", "kit"); };
    table["buyOffer.php"] = [this](const Fields& f) { return BuyOffer(f); };
    table["getNextChest.php"] = [this](const Fields& f) { return NextChest(f); };
    table["refreshShop.php"] = [this](const Fields& f) { return RefreshShop(f); };
}

Answer ShopServices::BuyItem(const Fields& f, std::string_view service, std::string_view idField,
                             std::string_view kind) {
    auto idPlayer = IntField(f, "idPlayer");
    auto item = IntField(f, idField);
    if (!idPlayer || *idPlayer <= 0 || !IsItemId(item))
        return BadRequest("needs idPlayer and " + std::string(idField));
    // The kind picks three names that must agree: the object in the profile, the list inside it
    // and the key of an entry. Any kind other than "alignment" and "emoji" is treated as a kit, so
    // a new kind needs its own case in all three.
    const char* manager = kind == "alignment" ? "alignmentsManager"
                          : kind == "emoji"   ? "emojisManager"
                                              : "kitsManager";
    const char* list = kind == "alignment" ? "listAlignments" : kind == "emoji" ? "listEmojis" : "listKits";
    const char* key = kind == "alignment" ? "idAlignment" : kind == "emoji" ? "idEmoji" : "idKit";
    int64_t rowId = 0;
    auto refused = context_.ChangePlayer(service, *idPlayer, [&](platform::Json& p) -> std::optional<Answer> {
        // Runs inside ChangePlayer's transaction, so the item row and the profile are committed
        // together. It is called even for an emoji or kit the player already has, and the answer
        // carries the row id it returned.
        auto row = context_.store().AddItem(*idPlayer, kind, *item, "");
        if (!row) return StoreFailure(service, row.Error());
        rowId = row.Value();
        // A missing or wrongly typed manager or list is replaced by an empty one, so a profile
        // without it can still take its first purchase.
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
    // Fixed before waiting for the player's lock, so the offer is judged by when the request was
    // handled, not by how long it waited.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    int64_t rowId = 0;
    // Only an offer the player holds, still running and not bought yet; it is bought once.
    auto refused =
        context_.ChangePlayer("buyOffer", *idPlayer, [&](platform::Json& p) -> std::optional<Answer> {
            platform::Json* offer = nullptr;
            auto offers = p.find("offersManager");
            if (offers != p.end() && offers->is_object()) {
                auto list = offers->find("listOffers");
                if (list != offers->end() && list->is_array()) {
                    // Both the id and the exact date text must match, since the same offer id may
                    // appear with another end date. With several matches the last one is taken.
                    for (platform::Json& o : *list)
                        if (JsonInt(o, "idOffer") == *idOffer && TextOf(o, "dateFinish") == *dateEnd)
                            offer = &o;
                }
            }
            if (!offer) return Forbidden("the player has no such offer");
            const auto finish = protocol::ParseDateText(TextOf(*offer, "dateFinish"));
            // An unreadable date counts as ended, and so does an offer finishing in this very
            // second.
            if (!finish || *finish <= now) return Forbidden("the offer has ended");
            // A missing or non-boolean mark counts as not bought.
            auto bought = offer->find("purchased");
            if (bought != offer->end() && bought->is_boolean() && bought->get<bool>())
                return Forbidden("the offer was bought already");
            (*offer)["purchased"] = true;
            // If this fails, the callback returns before the profile is saved, so the purchased
            // mark set above is not kept.
            auto row = context_.store().AddItem(*idPlayer, "offer", *idOffer, *dateEnd);
            if (!row) return StoreFailure("buyOffer", row.Error());
            rowId = row.Value();
            return std::nullopt;
        });
    if (refused) return *refused;
    return context_.Enciphered(std::to_string(rowId));
}

// Answers with the chest after idNext. For idNext 11 the position is 12 and the type 5; for 15 it
// wraps to position 0 and type 1. Taking the remainder first keeps the + 1 small.
Answer ShopServices::NextChest(const Fields& f) {
    auto idPlayer = IntField(f, "idPlayer");
    auto idNext = IntField(f, "idNext");
    if (!idPlayer || *idPlayer <= 0 || !IsItemId(idNext))
        return BadRequest("getNextChest needs idPlayer and idNext");
    // Any position, however large, lands in the cycle.
    const int64_t next = (*idNext % kChestCycleLength + 1) % kChestCycleLength;
    auto refused =
        context_.ChangePlayer("getNextChest", *idPlayer, [&](platform::Json& p) -> std::optional<Answer> {
            // The profile and the answer get the same pair, both from next.
            p["next_chest_id"] = next;
            p["next_chest_type"] = kChestCycle[next];
            return std::nullopt;
        });
    if (refused) return *refused;
    return context_.Enciphered(
        platform::DumpJson(platform::Json{{"next_chest_id", next}, {"next_chest_type", kChestCycle[next]}}));
}

Answer ShopServices::RefreshShop(const Fields& f) {
    auto idPlayer = IntField(f, "idplayers");
    auto idStadium = IntField(f, "idstadium");
    if (!idPlayer || *idPlayer <= 0 || !IsItemId(idStadium))
        return BadRequest("refreshShop needs idplayers and idstadium");
    auto data = context_.gameData();
    if (!data) return StoreFailure("refreshShop", data.Error());
    // data holds the shared pointer for the whole call, so this reference stays valid even if
    // another request reloads the file.
    const ServiceContext::GameData& game = *data.Value();
    // Stadium ids count from 0: with 10 stadiums, 9 is the highest accepted.
    if (game.stadiums > 0 && *idStadium >= game.stadiums) return BadRequest("refreshShop: no such stadium");

    // The cards open at the stadium; Legendary cards only when there is nothing else.
    std::vector<int32_t> candidates;
    // The second pass starts only when the first found nothing, so no card is added twice.
    for (bool withLegendary : {false, true}) {
        for (const ServiceContext::ShopCard& card : game.shopCards)
            if (card.stadium <= *idStadium && (withLegendary || card.rarity != kLegendary))
                candidates.push_back(card.idCard);
        if (!candidates.empty()) break;
    }
    if (candidates.empty()) return StoreFailure("refreshShop", "the game data has no card to offer");
    // Clamping keeps the result a valid index into kCopiesByRarity: -1 becomes 0 and 7 becomes 3.
    // If an id is listed twice, its first row decides.
    auto rarityOf = [&](int32_t idCard) {
        for (const ServiceContext::ShopCard& card : game.shopCards)
            if (card.idCard == idCard) return std::clamp(card.rarity, 0, kLegendary);
        return 0;
    };

    protocol::ShopDialy shop;
    {
        // random_ is shared by all requests and shuffling changes its state; the block releases
        // the mutex before the store is touched.
        std::lock_guard lock(randomMutex_);
        std::shuffle(candidates.begin(), candidates.end(), random_);
    }
    for (size_t n = 0; n < shop.offers.size(); ++n) {
        protocol::ShopDialy::Offer& offer = shop.offers[n];
        // Wraps round when there are fewer cards than offers: with 5 candidates the sixth offer
        // repeats the first card. The list is known not to be empty here, so the remainder is
        // defined.
        offer.id = candidates[n % candidates.size()];
        offer.amount = kCopiesByRarity[rarityOf(offer.id)];
        offer.cost = kOfferCost[n];
        offer.used = 0;
    }

    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    auto refused =
        context_.ChangePlayer("refreshShop", *idPlayer, [&](platform::Json& p) -> std::optional<Answer> {
            const auto due = protocol::ParseDateText(TextOf(p, "auto_refresh_shop"));
            int64_t served = 0;
            // Before the due time this is a manual renewal and uses up one of the four: served 3
            // passes and becomes 4, then 4 is refused. A missing or unreadable date starts a new
            // period instead.
            if (due && now < *due) {
                served = IntOf(p, kServedRenewals, 0);
                if (served >= kManualRenewals) return Forbidden("no renewal of the daily shop is left today");
                ++served;
                // The due time is kept, so a manual renewal does not postpone the next automatic
                // one.
                shop.auto_refresh_shop = protocol::FormatDateText(*due);
            } else {
                // The next midnight in UTC. A shop renewed at 23:59:30 is due again 30 seconds
                // later, and served starts from 0.
                const auto nextDay = std::chrono::floor<std::chrono::days>(now) + std::chrono::days(1);
                shop.auto_refresh_shop = protocol::FormatDateText(nextDay);
            }
            // The limit above is read from this key alone; amount_refresh_shop receives the same
            // number but is not consulted here.
            p[kServedRenewals] = served;
            p["amount_refresh_shop"] = served;
            // Built after the due time was set, and kept in a named variable because items() only
            // refers to the object it walks. Its keys overwrite those of the profile, and the
            // other keys stay.
            const platform::Json record = shop.ToJson();
            for (const auto& [key, value] : record.items()) p[key] = value;
            return std::nullopt;
        });
    if (refused) return *refused;
    // The callback has filled in the due time by now, so the answer carries the same shop that was
    // stored.
    return context_.Enciphered(platform::DumpJson(shop.ToJson()));
}

}  // namespace webservice
