/*
 * Connects the store's events to the shop items. After Init, the connection result arrives in
 * OnBillingConnectFinishedAction, which either fills GameManager's two id maps and announces the
 * connection, or schedules another Init. PurchaseItem needs those maps: it remembers the tapped
 * item, translates its id and hands over to PurchaseManager. The payment comes back through
 * PurchaseListener to OnPurchaseSuccess, where ProcessBuy grants through the remembered item. Only
 * a started grant leads to FinishPurchase, so an unclaimed payment remains with PurchaseManager
 * for a later tap.
 */
#include "shop/PurchaseDirector.h"

#include <cmath>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "core/StartupHooks.h"
#include "engine/Log.h"
#include "shop/PurchaseListener.h"
#include "shop/PurchaseManager.h"
#include "shop/ShopBaseContent.h"
#include "shop/ShopHooks.h"

namespace {

using Stats = PersistentDataObject;

PurchaseManager* Store() {
    return PurchaseManager::instance();
}

void HideWait() {
    if (PlayerManager::hooks.hideWaitOverlay) PlayerManager::hooks.hideWaitOverlay();
}

}  // namespace

void PurchaseDirector::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->purchaseDirector = this;
}

void PurchaseDirector::OnEnable() {
    PurchaseManager::OnConnectFinishedAction.Add(this, &PurchaseDirector::OnBillingConnectFinishedAction);
    PurchaseListener::OnGetProduct.Add(this, &PurchaseDirector::OnPurchaseSuccess);
    PurchaseManager::OnPurchaseProductFailed.Add(this, &PurchaseDirector::OnPurchaseFailed);
}

void PurchaseDirector::OnDisable() {
    PurchaseManager::OnConnectFinishedAction.Remove(this, &PurchaseDirector::OnBillingConnectFinishedAction);
    PurchaseListener::OnGetProduct.Remove(this, &PurchaseDirector::OnPurchaseSuccess);
    PurchaseManager::OnPurchaseProductFailed.Remove(this, &PurchaseDirector::OnPurchaseFailed);
}

bool PurchaseDirector::IsConnected() const {
    PurchaseManager* store = Store();
    return store && store->isConected;
}

// True means only that an attempt was started; whether the store connected is reported later
// through OnConnectFinishedAction. False means there is no manager, and then no retry is scheduled
// from here either.
bool PurchaseDirector::Init() {
    Stats::Stage(Stats::STRING_PARAMS::currencyCode, "USD");
    PurchaseManager* store = Store();
    if (!store) {
        engine::Log::Warning("PurchaseDirector: there is no purchase manager");
        return false;
    }
    store->Initialize();
    return true;
}

void PurchaseDirector::LoadAnalytics() {
    PurchaseManager* store = Store();
    // The first product's currency stands for the whole catalogue. With no products or an empty
    // code, the value staged earlier, such as Init's "USD", is kept.
    if (store && !store->products.empty() && !store->products.front().isoCurrencyCode.empty())
        Stats::Stage(Stats::STRING_PARAMS::currencyCode, store->products.front().isoCurrencyCode);
}

void PurchaseDirector::OnBillingConnectFinishedAction(bool result) {
    // Set on failure too, so it tells that the store has answered, not that it is connected;
    // IsConnected gives the latter.
    isInit = true;
    if (!result) {
        StartRoutine(RetryInit());
        return;
    }
    // The maps are filled before the connection is announced, so a listener that starts a purchase
    // at once finds its product.
    AddProducts();
    if (PurchaseManager* store = Store())
        engine::Log::Info("PurchaseDirector: the store is connected (" +
                          std::to_string(store->products.size()) + " products)");
    EventsManager::CastPurchaseConnected();
}

engine::Routine PurchaseDirector::RetryInit() {
    co_await engine::WaitForSeconds(kRetrySeconds);
    Init();
}

void PurchaseDirector::AddProducts() {
    GameManager* gm = GameManager::Instance();
    PurchaseManager* store = Store();
    // Filled once: after a later reconnection the existing maps stay as they are. isConected must
    // already be true here, which is why PurchaseManager sets it before raising its event.
    if (!gm || !store || !store->isConected || !gm->productsBuy.empty()) return;
    gm->productsBuy.clear();
    gm->productsBuyID.clear();
    for (const platform::StoreProduct& p : store->products) {
        gm->productsBuy.emplace(p.id, p.storeId);
        gm->productsBuyID.emplace(p.storeId, p.id);
    }
}

void PurchaseDirector::PurchaseItem(const std::string& item, ShopBaseContent* buying) {
    // Both are set before the store is called, because Purchase can hand over a pending product or
    // report a failure from within that call.
    shopItem = buying;
    isPurchasing = true;
    GameManager* gm = GameManager::Instance();
    PurchaseManager* store = Store();
    const std::string* storeId = nullptr;
    if (gm) {
        auto mapped = gm->productsBuy.find(item);
        if (mapped != gm->productsBuy.end()) storeId = &mapped->second;
    }
    if (!IsConnected() || !storeId) {
        // A product the catalogue does not hold fails like a store that is not there.
        if (IsConnected()) engine::Log::Error("PurchaseDirector: the store sells no product " + item);
        HideWait();
        isPurchasing = false;
        ShowFailMessage();
        return;
    }
    store->Purchase(*storeId);
}

int32_t PurchaseDirector::RealCurrencyAmount(const platform::StoreProduct& product) {
    // Rounds to the nearest whole number, and in the default rounding mode a tie goes to the even
    // one: 4999 gives 5, 3500 gives 4, but 2500 gives 2.
    return static_cast<int32_t>(std::nearbyint(product.localizedPrice * 0.001));
}

bool PurchaseDirector::ProcessBuy(const std::string& productId) {
    PurchaseManager* store = Store();
    const platform::StoreProduct* found = store ? store->GetProduct(productId) : nullptr;
    platform::StoreProduct product;
    // Without a catalogue entry the id received serves as both ids, so the comparison with the
    // waiting item's purchaseItemID still works.
    product.id = product.storeId = productId;
    if (found) product = *found;
    Stats::Stage(Stats::INT_PARAMS::realCurrencyAmount, RealCurrencyAmount(product));
    Stats::Stage(Stats::STRING_PARAMS::productID, product.id);
    isPurchasing = false;
    // Only an item of the same product takes the payment; a later payment for another product waits.
    ShopBaseContent* item = shopItem.get();
    if (item && item->isActiveAndEnabled() && item->purchaseItemID == product.id) {
        // Cleared before the grant, so one tap takes one payment; a second payment of the same
        // product finds no item and is parked.
        shopItem = nullptr;
        // The grant keeps the wait overlay up until its end.
        item->CompleteBuyShop();
        return true;
    }
    // One entry per product id. The number of unconfirmed payments is kept by PurchaseManager's
    // transactions, not by this map.
    listPurchaseFailedButOK[product.id] = product;
    StartRoutine(HideWaitLater());
    return false;
}

void PurchaseDirector::OnPurchaseSuccess(std::string productId) {
    // Confirmed to the store only once a grant has started; a parked payment stays unconfirmed.
    if (ProcessBuy(productId)) {
        if (PurchaseManager* store = Store()) store->FinishPurchase(productId);
        ShopHooks::KillPoint("confirm");
    }
}

void PurchaseDirector::OnPurchaseFailed(std::string productId, platform::StoreFailureReason reason) {
    engine::Log::Info("PurchaseDirector: the purchase of " + productId + " failed (" +
                      std::to_string(static_cast<int>(reason)) + ")");
    isPurchasing = false;
    // A failure of a product paid earlier and still waiting leaves that payment in place.
    PurchaseManager* store = Store();
    if (store && store->DeliveredTransactions(productId) == 0) store->RemovePendingProduct(productId);
    StartRoutine(HideWaitLater());
    // The lambda captures nothing because its closure is a temporary that is gone when the
    // coroutine resumes 0.3 s later; captures would dangle. ShowFailMessage is static and needs no
    // object.
    StartRoutine([]() -> engine::Routine {
        co_await engine::WaitForSeconds(0.3f);
        ShowFailMessage();
    }());
}

engine::Routine PurchaseDirector::HideWaitLater() {
    co_await engine::WaitForSeconds(0.3f);
    HideWait();
}

void PurchaseDirector::RestorePurchases() {
    if (PurchaseManager* store = Store()) store->RestorePurchases();
}

void PurchaseDirector::ShowFailMessage() {
    core::ShowMessage1Button(CorvathUtils::GetTextFromSmartLoc("TiendaErrorTitulo"),
                             CorvathUtils::GetTextFromSmartLoc("TiendaErrorTexto"),
                             CorvathUtils::GetTextFromSmartLoc("ButtonOK"), nullptr);
}
