// The platform's in-app purchase service as the game sees it: initialised from the product catalogue
// shipped with the app, its product list, a purchase by product id, and the callbacks for an initialised
// or failed service, a paid purchase (kept unconfirmed until the game confirms its transaction) and a
// failed one. Restore delivers every unconfirmed transaction again. Callbacks come on the main thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct StoreProduct {
    enum class Type { Consumable = 0, NonConsumable = 1, Subscription = 2 };
    // The game's product id and the store's own id for it.
    std::string id;
    std::string storeId;
    Type type = Type::Consumable;
    std::string localizedPriceString;
    double localizedPrice = 0.0;
    std::string isoCurrencyCode;
};

// One payment: the store's transaction id and the product paid.
struct StorePurchase {
    std::string transactionId;
    std::string productId;
};

enum class StoreFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    Unknown
};

struct StoreListener {
    std::function<void(const std::vector<StoreProduct>& products)> initialized;
    std::function<void(const std::string& reason)> initializeFailed;
    // A paid purchase; the store keeps it until ConfirmPendingPurchase names its transaction.
    std::function<void(const StorePurchase& purchase)> processPurchase;
    std::function<void(const std::string& productId, StoreFailureReason reason)> purchaseFailed;
};

class StoreSdk {
  public:
    virtual ~StoreSdk() = default;
    // The service installed as a system of the running engine, or null when there is none.
    [[nodiscard]] static StoreSdk* Installed();

    // Starts the initialisation; the listener gets its answer, then every unconfirmed transaction.
    virtual void Initialize(StoreListener listener) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void InitiatePurchase(std::string_view productId) = 0;
    virtual void ConfirmPendingPurchase(std::string_view transactionId) = 0;
    // Delivers every unconfirmed transaction again through processPurchase.
    virtual void RestoreTransactions() = 0;
};

}  // namespace platform
