/*
 * Keeps bought contents in a stored list until they are granted, and grants those left over. A
 * purchase appends its contents with SaveListContent and takes each off with RemoveItemAt;
 * SaveOfferData stores the circumstances of the purchase beside them. ExecuteListContent copies
 * the list and starts ProcedToBuy, which walks the copy while RemoveItem shortens the stored list
 * from the front. Both must therefore advance in step, and the list should not be reordered while
 * a rescue runs.
 */
#include "shop/RescuePurchase.h"

#include <algorithm>

#include "core/AnalyticsManager.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PanelTransitions.h"
#include "core/PersistentDataObject.h"
#include "core/SerializationManager.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSystem.h"
#include "menu/MenuDirector.h"
#include "platform/Preferences.h"
#include "rewards/PanelOpenChest.h"
#include "rewards/PanelShowResources.h"

namespace {

using Content = Structs::ShopContentType;

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

using Stats = PersistentDataObject;
using Kind = PanelShowResources::Kind;

// Presentation only: without a menu or its panel nothing is shown, and the goods already applied
// to the player are not affected.
void FlyIn(int32_t idType, Kind kind, int32_t amount, engine::Vector3 from) {
    MenuDirector* menu = MenuDirector::Instance();
    if (PanelShowResources* show = menu ? menu->panelShowResources.get() : nullptr)
        show->ShowResources(idType, kind, amount, from, true);
}

PanelTransitions* WaitOverlay() {
    MenuDirector* menu = MenuDirector::Instance();
    return menu ? menu->panelWaitAdsMenu.get() : nullptr;
}

}  // namespace

void RescuePurchase::Awake() {
    SerializationManager::SaveFile("rescue_offerType", 1);  // Offers
    SerializationManager::SaveFile("rescue_costType", 2);   // Money
}

void RescuePurchase::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->rescuePurchase = this;
}

// Reads storage again on each call, replacing the list in memory, so the answer reflects what was
// last saved.
bool RescuePurchase::currentListIsEmpty() {
    ReadListContent();
    return currentListContent.empty();
}

void RescuePurchase::ReadListContent() {
    currentListContent = SerializationManager::ReadFileObject<std::vector<ShopContent>>(kListFile);
    listRead_ = true;
}

void RescuePurchase::SaveListContent() {
    SerializationManager::SaveFile(kListFile, currentListContent);
}

size_t RescuePurchase::SaveListContent(const std::vector<ShopContent>& list, bool commit) {
    // Without this read, the save below would replace contents stored by an earlier run with just
    // the new ones.
    if (!listRead_) ReadListContent();
    // The index of the first appended content, which the caller can later pass to RemoveItemAt.
    // With 2 entries present and 3 added, it returns 2 and the new ones occupy 2 to 4.
    const size_t at = currentListContent.size();
    currentListContent.insert(currentListContent.end(), list.begin(), list.end());
    SaveListContent();
    if (commit) platform::Preferences::Current().Save();
    return at;
}

void RescuePurchase::SaveOfferData(Structs::ShopOffers offerType, Structs::ShopCostType costType,
                                   int32_t costAmount, const std::string& purchaseItemID,
                                   int32_t idShowResourceAmount) {
    SerializationManager::SaveFile("rescue_offerType", static_cast<int32_t>(offerType));
    SerializationManager::SaveFile("rescue_costType", static_cast<int32_t>(costType));
    SerializationManager::SaveFile("rescue_costAmount", costAmount);
    SerializationManager::SaveFile("rescue_purchaseItemID", std::string_view(purchaseItemID));
    SerializationManager::SaveFile("rescue_idShowResourceAmount", idShowResourceAmount);
}

void RescuePurchase::SaveAnalyticsData() {
    const PersistentDataObject* stats = PersistentDataObject::instance;
    // Until the statistics are initialised nothing is written, and values stored earlier stay.
    if (!stats || !stats->IsInitialized()) return;
    SerializationManager::SaveFile("rescue_productID",
                                   std::string_view(stats->GetString(Stats::STRING_PARAMS::productID)));
    SerializationManager::SaveFile("rescue_realCurrencyAmount",
                                   stats->GetInt(Stats::INT_PARAMS::realCurrencyAmount));
}

namespace {

// One chest of a chest entry, or the whole entry of any other content.
void TakeOne(std::vector<RescuePurchase::ShopContent>& list, size_t at) {
    RescuePurchase::ShopContent& entry = list[at];
    // The amount is lowered only for a chest, as the first test stops the expression for other
    // kinds. A chest entry of 3 becomes 2 and stays; one of 1 reaches 0 and is erased.
    if (entry.contentType == Content::Chest && --entry.amount > 0) return;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
}

bool Same(const RescuePurchase::ShopContent& a, const RescuePurchase::ShopContent& b) {
    // The amount is left out on purpose: a chest entry changes its amount as chests are taken off
    // and must still be recognised.
    return a.contentType == b.contentType && a.idType == b.idType;
}

}  // namespace

void RescuePurchase::RemoveItem() {
    if (currentListContent.empty()) return;
    TakeOne(currentListContent, 0);
    SaveListContent();
}

// The position is a hint, since entries removed meanwhile shift the later ones forward. The search
// goes from the position to the end, then backwards to the start, and takes the first entry of the
// same kind and id.
void RescuePurchase::RemoveItemAt(size_t position, const ShopContent& granted) {
    if (!listRead_) ReadListContent();
    std::vector<ShopContent>& list = currentListContent;
    std::optional<size_t> at;
    for (size_t i = position; i < list.size() && !at; ++i)
        if (Same(list[i], granted)) at = i;
    // If gems saved at position 2 have moved to 1 in a list now 2 long, the forward loop finds
    // nothing and this one starts at index 1 and hits. Testing i before the decrement ends the
    // loop at 0 without the unsigned index being used after it wraps.
    for (size_t i = std::min(position, list.size()); i-- > 0 && !at;)
        if (Same(list[i], granted)) at = i;
    if (!at) {
        engine::Log::Warning("RescuePurchase: a granted content is not in the list");
        return;
    }
    TakeOne(list, *at);
    SaveListContent();
}

void RescuePurchase::CleanListContent() {
    currentListContent.clear();
    SaveListContent();
}

void RescuePurchase::ExecuteListContent() {
    // A second call while a rescue runs would grant the same contents twice.
    if (running_) return;
    if (!listRead_) ReadListContent();
    // The routine walks this copy, because RemoveItem erases from currentListContent during the
    // loop and would invalidate its iterators.
    listContent = currentListContent;
    running_ = true;
    StartRoutine(ProcedToBuy());
}

// Grants the copied contents one after another behind the wait overlay. Each goes to the player
// first and is then staged for analytics and shown; the end event is raised once the whole copy
// has been walked, also when it was empty.
engine::Routine RescuePurchase::ProcedToBuy() {
    if (PanelTransitions* overlay = WaitOverlay()) overlay->Show(0.0f);
    co_await engine::WaitForSeconds(0.5f);

    const std::string purchaseItem = SerializationManager::ReadFileString("rescue_purchaseItemID", "");
    const auto costType = static_cast<Structs::ShopCostType>(SerializationManager::ReadFileInt(
        "rescue_costType", static_cast<int32_t>(Structs::ShopCostType::Money)));
    const int32_t resourceRow = SerializationManager::ReadFileInt("rescue_idShowResourceAmount", 0);
    const bool asOffer = SerializationManager::ReadFileInt("rescue_offerType", 1) ==
                         static_cast<int32_t>(Structs::ShopOffers::Offers);
    Stats::Stage(Stats::STRING_PARAMS::specialOfferName, "Offer_0");
    Stats::Stage(Stats::STRING_PARAMS::productID, "Void");
    Stats::Stage(Stats::STRING_PARAMS::productName, purchaseItem);
    // Tells a purchase of one content from a bundle: the analytics purchase calls below are made
    // only for a single content.
    const bool single = listContent.size() == 1;
    const engine::Vector3 here = gameObject()->position();
    // Bought as an offer, the contents fly from the screen's origin, else from this component.
    const engine::Vector3 from = asOffer ? engine::Vector3::zero() : here;
    AnalyticsManager* analytics = AnalyticsManager::instance;
    const GameInfoManager* data = GameInfoManager::Instance();

    for (const ShopContent& content : listContent) {
        // Fetched anew for each content, since chest shows can let many frames pass between two of
        // them.
        PlayerManager* player = Player();
        // Taken off in the same store write as the goods it grants.
        bool takenOff = false;
        // Handed to Apply, which runs it as part of its write. It refers to a local of this
        // iteration, so it must not be kept and called later.
        auto takeOff = [this, &takenOff](PlayerManager&) {
            RemoveItem();
            takenOff = true;
        };
        if (content.contentType == Content::Chest) {
            co_await engine::WaitForSeconds(0.3f);
            // The count comes from the copy while RemoveItem lowers the stored entry: for 2 chests
            // the first pass leaves 1 in storage and the second erases the entry. A stop between
            // the shows leaves just the unopened chests.
            for (int32_t i = 0; i < content.amount; ++i) {
                PanelOpenChest* show = PanelOpenChest::Instance();
                if (!show) {
                    engine::Log::Error("RescuePurchase: no chest show for a rescued chest");
                    break;
                }
                // Taken off before the show writes the chest's rewards, so both reach storage together.
                RemoveItem();
                show->ShowChest(static_cast<Structs::ChestType>(content.idType),
                                player ? player->pStadium() : 0, false);
                platform::Preferences::Current().Save();
                // Held as a Ref because the panel may be destroyed during the wait; the loop then
                // ends instead of reading a dead object.
                engine::Ref<PanelOpenChest> watched(show);
                while (watched && watched->chestOpenState() != Structs::ChestOpenState::FinishResume)
                    co_await engine::NextFrame();
                co_await engine::WaitForSeconds(1.0f);
            }
            if (single) Stats::Stage(Stats::STRING_PARAMS::productName, purchaseItem);
            // Skips the removal at the end of the loop, which would take one more entry after the
            // chests have taken off their own.
            continue;
        }
        if (player) {
            switch (content.contentType) {
                case Content::Card: {
                    player->Apply({.reason = "rescued cards",
                                   .cards = {{content.idType, content.amount}},
                                   .alsoWrite = takeOff});
                    ShopBaseContent::StageCard(content);
                    if (single && analytics) analytics->BuyCard(costType);
                    FlyIn(content.idType, Kind::Cards, content.amount, from);
                    break;
                }
                case Content::Alignment: {
                    player->Apply({.reason = "rescued formation",
                                   .cosmetics = {{CosmeticKind::Alignment, content.idType}},
                                   .raiseChange = false});
                    EventsManager::CastBuyAlignment(content.idType);
                    if (data) {
                        for (const GameInfoManager::AlignmentStat& alignment : data->listAlignments) {
                            // The formation's name is looked up by its id; if the game data has no
                            // such id, no name is staged.
                            if (alignment.idAlignment == content.idType)
                                Stats::Stage(Stats::STRING_PARAMS::itemName, alignment.alignmentName);
                        }
                    }
                    if (single) {
                        if (analytics) analytics->BuyAlignment();
                        FlyIn(content.idType, Kind::Aligns, content.amount, here);
                    }
                    break;
                }
                case Content::Coins:
                    player->Apply({.reason = "rescued coins", .coins = content.amount, .alsoWrite = takeOff});
                    Stats::Stage(Stats::INT_PARAMS::productAmount, content.amount);
                    if (single && analytics) analytics->BuyGold();
                    // Coins and gems pass the row stored by SaveOfferData where cards and
                    // formations pass their own id.
                    FlyIn(resourceRow, Kind::Coins, content.amount, from);
                    engine::AudioSystem::Post("UI_Coin_Buy", gameObject());
                    break;
                case Content::Gems:
                    player->Apply({.reason = "rescued gems", .gems = content.amount, .alsoWrite = takeOff});
                    Stats::Stage(Stats::INT_PARAMS::productAmount, content.amount);
                    FlyIn(resourceRow, Kind::Gems, content.amount, from);
                    engine::AudioSystem::Post("UI_Gems_Buy", gameObject());
                    break;
                default:
                    engine::Log::Warning("RescuePurchase: a content of a kind the list never holds");
                    break;
            }
        }
        // Contents whose case did not run takeOff, such as a formation, leave the list here, so
        // its front entry again matches the next content of the copy.
        if (!takenOff) {
            RemoveItem();
            platform::Preferences::Current().Save();
        }
    }

    // Looked up again rather than kept from the start, as the menu may have changed while the
    // routine waited.
    if (PanelTransitions* overlay = WaitOverlay()) overlay->Hide();
    // Cleared before the event is raised, so a listener can start another rescue from its handler.
    running_ = false;
    EventsManager::CastEndRescuePurchase(false);
}
