// The store's listener: starts the connection from the shipped catalogue, starts purchases, takes the
// store's callbacks, confirms finished purchases and keeps the ids of products paid and not yet granted,
// the stored list "pendingPurchases". Each id is tied to the store transactions delivered for it, so a
// product is confirmed only through a transaction the store delivered, and a transaction delivered twice
// is granted once.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "platform/StoreSdk.h"

class PurchaseManager : public engine::Component {
  public:
    // The stored list's name (kept under it followed by "_dat").
    static constexpr const char* kPendingFile = "pendingPurchases";
    // Transactions whose grant has started and which the store has not been told of yet.
    static constexpr const char* kGrantedFile = "grantedPurchases";

    [[nodiscard]] static PurchaseManager* instance();

    static inline engine::Event<std::string> OnPendingProduct;
    static inline engine::Event<std::string> OnPurchaseProduct;
    static inline engine::Event<bool> OnConnectFinishedAction;
    static inline engine::Event<std::string, platform::StoreFailureReason> OnPurchaseProductFailed;

    bool isConected = false;
    bool areListenersReady = false;
    std::vector<platform::StoreProduct> products;

    void Initialize();
    // By the game's product id, else by the store's id; null when the catalogue has neither.
    [[nodiscard]] const platform::StoreProduct* GetProduct(const std::string& productId) const;
    // A pending product is handed over again without a new payment; otherwise the store asks to pay.
    void Purchase(const std::string& productId);
    // Confirms the oldest delivered transaction of the product and takes its id off the pending list.
    void FinishPurchase(const std::string& productId);
    void RestorePurchases();
    void WaitForListeners(float time);
    void ReadyListeners() { areListenersReady = true; }

    [[nodiscard]] bool thereArePendingProducts() const { return !ReadPendingProducts().empty(); }
    [[nodiscard]] static std::vector<std::string> ReadPendingProducts();
    static void SavePendingProducts(const std::vector<std::string>& list);
    [[nodiscard]] bool IsProductPending(const std::string& productId) const;
    // Adds the id once; a second payment of a pending product does not add it again.
    void AddPendingProduct(const std::string& productId);
    void RemovePendingProduct(const std::string& productId);

    // The grant of the product's oldest delivered transaction has started: it is marked as granted, in
    // the same store write as the contents' rescue list, so a restart before the confirmation grants it
    // no second time.
    void GrantStarted(const std::string& productId);
    // Transactions delivered for the product and not confirmed yet.
    [[nodiscard]] size_t DeliveredTransactions(const std::string& productId) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void OnInitialized(const std::vector<platform::StoreProduct>& list);
    void OnInitializeFailed(const std::string& reason);
    void ProcessPurchase(const platform::StorePurchase& purchase);
    void OnPurchaseFailed(const std::string& productId, platform::StoreFailureReason reason);
    void OnEndInitialize();
    void ListenForTheMenu();
    [[nodiscard]] std::string GameId(const std::string& productId) const;

    // Game product id -> transactions delivered and not yet confirmed, oldest first.
    std::map<std::string, std::deque<std::string>> transactions_;
    bool waitingForListeners_ = false;
};
