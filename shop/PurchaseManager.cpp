/*
 * Tracks a payment from the store's callback until its confirmation. Initialize installs the
 * callbacks; ProcessPurchase ties a delivered transaction to the game's product id, stores the id
 * as pending and, once the listeners are ready, raises it to the game. The grant then calls back
 * in order: GrantStarted marks the oldest transaction, and FinishPurchase confirms that same one.
 * Transactions live only in memory while the pending and granted lists are stored, so after a
 * restart the store has to deliver a transaction again before its product can be granted.
 */
#include "shop/PurchaseManager.h"

#include <algorithm>

#include "core/EventsManager.h"
#include "core/SerializationManager.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Routine.h"
#include "platform/Preferences.h"
#include "shop/ShopHooks.h"

namespace {

engine::Ref<PurchaseManager> current;
const bool kReset = engine::OnProcessReset([] {
    current = nullptr;
    PurchaseManager::OnPendingProduct.Clear();
    PurchaseManager::OnPurchaseProduct.Clear();
    PurchaseManager::OnConnectFinishedAction.Clear();
    PurchaseManager::OnPurchaseProductFailed.Clear();
});

std::vector<std::string> ReadList(const char* file) {
    return SerializationManager::ReadFileObject<std::vector<std::string>>(file);
}

void WriteList(const char* file, const std::vector<std::string>& list) {
    SerializationManager::SaveFile(file, list);
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

engine::Routine ReadyAfter(PurchaseManager* manager, float time) {
    co_await engine::WaitForSeconds(time);
    manager->ReadyListeners();
}

}  // namespace

PurchaseManager* PurchaseManager::instance() {
    return current.get();
}

void PurchaseManager::Awake() {
    if (!current) current = this;
}

void PurchaseManager::OnEnable() {
    ListenForTheMenu();
}

void PurchaseManager::ListenForTheMenu() {
    // Once, also when the loading routine has emptied the hub since.
    EventsManager::OnEndInitialize.Remove(this, &PurchaseManager::OnEndInitialize);
    EventsManager::OnEndInitialize.Add(this, &PurchaseManager::OnEndInitialize);
}

void PurchaseManager::OnDisable() {
    EventsManager::OnEndInitialize.Remove(this, &PurchaseManager::OnEndInitialize);
}

void PurchaseManager::OnDestroy() {
    // A second instance that is destroyed must not unregister the one in use.
    if (current.get() == this) current = nullptr;
}

void PurchaseManager::Initialize() {
    ListenForTheMenu();
    platform::StoreSdk* store = platform::StoreSdk::Installed();
    if (!store) {
        OnInitializeFailed("there is no store");
        return;
    }
    // The store keeps these callbacks beyond this call, so they hold a Ref and test it before use
    // instead of capturing a bare this.
    engine::Ref<PurchaseManager> self(this);
    platform::StoreListener listener;
    listener.initialized = [self](const std::vector<platform::StoreProduct>& list) {
        if (self) self->OnInitialized(list);
    };
    listener.initializeFailed = [self](const std::string& reason) {
        if (self) self->OnInitializeFailed(reason);
    };
    listener.processPurchase = [self](const platform::StorePurchase& purchase) {
        if (self) self->ProcessPurchase(purchase);
    };
    listener.purchaseFailed = [self](const std::string& id, platform::StoreFailureReason reason) {
        if (self) self->OnPurchaseFailed(id, reason);
    };
    store->Initialize(std::move(listener));
}

void PurchaseManager::OnInitialized(const std::vector<platform::StoreProduct>& list) {
    // The order matters: listeners of the event read products and isConected, and the transactions
    // brought back by RestorePurchases need the catalogue to translate store ids into game ids.
    products = list;
    isConected = true;
    OnConnectFinishedAction.Raise(true);
    RestorePurchases();
}

void PurchaseManager::OnInitializeFailed(const std::string& reason) {
    engine::Log::Warning("PurchaseManager: the store did not initialise: " + reason);
    isConected = false;
    OnConnectFinishedAction.Raise(false);
}

const platform::StoreProduct* PurchaseManager::GetProduct(const std::string& productId) const {
    // Two passes, so a match on the game's id anywhere in the catalogue wins over a store id that
    // happens to be equal in an earlier entry.
    for (const platform::StoreProduct& p : products)
        if (p.id == productId) return &p;
    for (const platform::StoreProduct& p : products)
        if (p.storeId == productId) return &p;
    return nullptr;
}

std::string PurchaseManager::GameId(const std::string& productId) const {
    const platform::StoreProduct* product = GetProduct(productId);
    // An id unknown to the catalogue is passed through unchanged, so its payment is still
    // recorded, under the id the store gave. Translating a game id again yields the same id.
    return product ? product->id : productId;
}

void PurchaseManager::Purchase(const std::string& productId) {
    const std::string id = GameId(productId);
    // A paid purchase that is still pending goes to the game with no second payment, and only when the
    // store delivered a transaction for it in this run.
    if (IsProductPending(id) && DeliveredTransactions(id) > 0) {
        OnPendingProduct.Raise(id);
        return;
    }
    platform::StoreSdk* store = platform::StoreSdk::Installed();
    const platform::StoreProduct* product = GetProduct(productId);
    if (!store || !product) {
        // Takes the same route as a failure reported by the store, so the game has a single place
        // to end the purchase.
        OnPurchaseFailed(id, platform::StoreFailureReason::ProductUnavailable);
        return;
    }
    store->InitiatePurchase(product->storeId);
}

void PurchaseManager::ProcessPurchase(const platform::StorePurchase& purchase) {
    const std::string id = GameId(purchase.productId);
    // A transaction whose grant started before a stop is confirmed now and granted no second time.
    std::vector<std::string> granted = ReadList(kGrantedFile);
    if (Contains(granted, purchase.transactionId)) {
        engine::Log::Info("PurchaseManager: transaction " + purchase.transactionId + " was granted already");
        if (platform::StoreSdk* store = platform::StoreSdk::Installed())
            store->ConfirmPendingPurchase(purchase.transactionId);
        granted.erase(std::remove(granted.begin(), granted.end(), purchase.transactionId), granted.end());
        WriteList(kGrantedFile, granted);
        // The id stays pending while another transaction of the product, delivered in this run,
        // still awaits its grant.
        if (DeliveredTransactions(id) == 0) RemovePendingProduct(id);
        platform::Preferences::Current().Save();
        return;
    }
    // Creates an empty queue on the first delivery of a product.
    std::deque<std::string>& delivered = transactions_[id];
    // The same transaction delivered again (a restore) is already in hand.
    if (std::find(delivered.begin(), delivered.end(), purchase.transactionId) != delivered.end()) return;
    delivered.push_back(purchase.transactionId);
    AddPendingProduct(id);
    // The payment is written out before the game hears of it, so a stop during the grant still
    // finds it recorded as pending.
    platform::Preferences::Current().Save();
    ShopHooks::KillPoint("payment");
    // Before the listeners are ready nothing is raised and the payment just waits: the next
    // Purchase of this product finds it pending with a delivered transaction and hands it over
    // without paying again.
    if (areListenersReady) OnPurchaseProduct.Raise(id);
}

// Expects the game's product id, since it is not translated here. It does not call Preferences
// Save itself, so the mark reaches storage with the caller's write.
void PurchaseManager::GrantStarted(const std::string& productId) {
    auto it = transactions_.find(productId);
    if (it == transactions_.end() || it->second.empty()) return;
    std::vector<std::string> granted = ReadList(kGrantedFile);
    if (!Contains(granted, it->second.front())) granted.push_back(it->second.front());
    WriteList(kGrantedFile, granted);
}

size_t PurchaseManager::DeliveredTransactions(const std::string& productId) const {
    auto it = transactions_.find(productId);
    // A missing entry and an emptied queue both count as 0; FinishPurchase leaves empty queues in
    // the map.
    return it == transactions_.end() ? 0 : it->second.size();
}

void PurchaseManager::FinishPurchase(const std::string& productId) {
    const std::string id = GameId(productId);
    auto it = transactions_.find(id);
    if (it == transactions_.end() || it->second.empty()) {
        engine::Log::Warning("PurchaseManager: no delivered transaction of " + id + " to confirm");
        return;
    }
    // The oldest goes first, matching the one GrantStarted marked. With T1 and T2 delivered for
    // one product, the first call confirms T1 and keeps the id pending; the second confirms T2 and
    // removes the id.
    const std::string transaction = it->second.front();
    it->second.pop_front();
    if (platform::StoreSdk* store = platform::StoreSdk::Installed())
        store->ConfirmPendingPurchase(transaction);
    // The mark is dropped only after the confirmation. If the game stops in between, the
    // transaction is still marked when delivered again, and ProcessPurchase confirms it without a
    // second grant.
    std::vector<std::string> granted = ReadList(kGrantedFile);
    granted.erase(std::remove(granted.begin(), granted.end(), transaction), granted.end());
    WriteList(kGrantedFile, granted);
    if (it->second.empty()) RemovePendingProduct(id);
    platform::Preferences::Current().Save();
    const platform::StoreProduct* product = GetProduct(id);
    engine::Log::Info("PurchaseManager: purchase of " + id + " confirmed (" +
                      (product ? product->localizedPriceString + " " + product->isoCurrencyCode : "") + ")");
}

void PurchaseManager::OnPurchaseFailed(const std::string& productId, platform::StoreFailureReason reason) {
    // Reached from the store with its own id and from Purchase with the game's id; listeners
    // receive the game's id in both cases.
    OnPurchaseProductFailed.Raise(GameId(productId), reason);
}

void PurchaseManager::RestorePurchases() {
    if (platform::StoreSdk* store = platform::StoreSdk::Installed()) store->RestoreTransactions();
}

void PurchaseManager::WaitForListeners(float time) {
    // The waiting flag keeps repeated menu events from starting more than one timer.
    if (areListenersReady || waitingForListeners_) return;
    waitingForListeners_ = true;
    StartRoutine(ReadyAfter(this, time));
}

void PurchaseManager::OnEndInitialize() {
    // The match tab's set-up has run: purchases may reach the game half a second later.
    WaitForListeners(0.5f);
}

std::vector<std::string> PurchaseManager::ReadPendingProducts() {
    return ReadList(kPendingFile);
}

void PurchaseManager::SavePendingProducts(const std::vector<std::string>& list) {
    WriteList(kPendingFile, list);
}

bool PurchaseManager::IsProductPending(const std::string& productId) const {
    return Contains(ReadPendingProducts(), productId);
}

void PurchaseManager::AddPendingProduct(const std::string& productId) {
    std::vector<std::string> list = ReadPendingProducts();
    // The list holds a product once however many payments wait; their number is in transactions_.
    if (Contains(list, productId)) return;
    list.push_back(productId);
    SavePendingProducts(list);
}

void PurchaseManager::RemovePendingProduct(const std::string& productId) {
    std::vector<std::string> list = ReadPendingProducts();
    if (list.empty()) return;
    list.erase(std::remove(list.begin(), list.end(), productId), list.end());
    SavePendingProducts(list);
}
