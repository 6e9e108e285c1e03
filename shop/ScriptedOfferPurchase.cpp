/*
 * Waits, update by update, until the menu and store are ready, then sends one offer through
 * ScriptedOfferItem, a ShopBaseContent, so payment and grant follow the ordinary shop path.
 * DoUpdate is a small state machine: the flag in the preference store tells whether payment was
 * asked for, and done_ ends the work for this run. While a purchase or a rescue is under way it
 * returns without acting.
 */
#include "shop/ScriptedOfferPurchase.h"

#include <iostream>

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/Preferences.h"
#include "shop/OffersManager.h"
#include "shop/PurchaseDirector.h"
#include "shop/PurchaseManager.h"
#include "shop/RescuePurchase.h"
#include "shop/ShopBaseContent.h"

namespace {

// The shop item of the offer: its coins and gems, bought for money.
class ScriptedOfferItem : public ShopBaseContent {
  public:
    OfferPlayer deal;
    OfferPlayer* offerPlayer() override { return &deal; }
};

}  // namespace

void ScriptedOfferPurchase::OnEnable() {
    EventsManager::OnUpdate.Add(this, &ScriptedOfferPurchase::DoUpdate);
}

void ScriptedOfferPurchase::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &ScriptedOfferPurchase::DoUpdate);
}

void ScriptedOfferPurchase::DoUpdate() {
    GameManager* gm = GameManager::Instance();
    PurchaseManager* store = PurchaseManager::instance();
    PlayerManager* player = gm ? gm->playerManager.get() : nullptr;
    RescuePurchase* rescue = gm ? gm->rescuePurchase.get() : nullptr;
    PurchaseDirector* director = gm ? gm->purchaseDirector.get() : nullptr;
    // The menu has run its popup chain, and no grant or rescue is under way.
    if (done_ || !store || !store->areListenersReady || !player || !rescue || !director) return;
    if (director->isPurchasing || !rescue->currentListIsEmpty()) return;

    platform::Preferences& prefs = platform::Preferences::Current();
    const bool asked = prefs.GetInt(kAskedKey, 0) == 1;
    OfferPlayer offer;
    bool found = false;
    const platform::Json& list = player->offersManager["listOffers"];
    if (list.is_array()) {
        // The loop has no break: entries that cannot be read are skipped, and of several with the
        // same id the last one wins.
        for (const platform::Json& o : list) {
            OfferPlayer read;
            if (platform::ReadValue(o, read) && read.idOffer == idOffer) {
                offer = read;
                found = true;
            }
        }
    }
    // A restart may find the offer gone from the profile while its payment still waits in the
    // store; the empty bundleCost then falls back to this product name.
    const std::string product = offer.bundleCost.empty() ? std::string("offer_pack_1") : offer.bundleCost;
    const bool paidAndWaiting = store->IsProductPending(product) && store->DeliveredTransactions(product) > 0;
    if ((!asked && found) || paidAndWaiting) {
        // Saved before ClickBuy, so a stop during the payment cannot lead to a second request;
        // after that only paidAndWaiting can start another item.
        if (!asked) {
            prefs.SetInt(kAskedKey, 1);
            prefs.Save();
        }
        auto* item =
            engine::GameObject::Create("ScriptedOfferItem", gameObject())->AddComponent<ScriptedOfferItem>();
        item->deal = offer;
        item->offerType = Structs::ShopOffers::Offers;
        item->costType = Structs::ShopCostType::Money;
        item->purchaseItemID = product;
        // A zero amount adds no entry: 500 coins and 0 gems give one content, which ProcedToBuy
        // treats as single.
        if (offer.coinsAmount > 0)
            item->listContent.emplace_back(Structs::ShopContentType::Coins, 0, offer.coinsAmount);
        if (offer.gemsAmount > 0)
            item->listContent.emplace_back(Structs::ShopContentType::Gems, 0, offer.gemsAmount);
        engine::Log::Info("ScriptedOfferPurchase: buying offer " + std::to_string(idOffer));
        item->ClickBuy();
        return;
    }
    if (!asked || store->thereArePendingProducts()) return;
    if (player->poolSaveData && !player->poolSaveData->IsEmpty()) return;
    done_ = true;
    std::cout << "ScriptedOfferPurchase: done" << std::endl;
}
