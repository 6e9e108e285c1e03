// The game's side of real-money purchases: it starts the store connection during loading (again every
// 2 s while it fails), maps the game's product ids to the store's, starts the purchase of a tapped shop
// item and grants through that item when the store reports the payment. A payment that finds no item of
// its product waiting stays unconfirmed and pending, and the next item of that product grants it.
#pragma once

#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "platform/StoreSdk.h"

class ShopBaseContent;

class PurchaseDirector : public engine::Component {
  public:
    static constexpr float kRetrySeconds = 2.0f;

    // The item of the last purchase started.
    engine::Ref<ShopBaseContent> shopItem;
    bool isInit = false;
    // A purchase is under way; the game manager does not restart on return from the background meanwhile.
    bool isPurchasing = false;
    // Paid purchases that found no item waiting, by product id.
    std::map<std::string, platform::StoreProduct> listPurchaseFailedButOK;

    [[nodiscard]] bool IsConnected() const;
    // Stages "USD" for analytics and starts the store connection.
    bool Init();
    // Stages the store's currency code for analytics.
    void LoadAnalytics();
    void AddProducts();
    void PurchaseItem(const std::string& item, ShopBaseContent* buying);
    // Grants a paid product through the waiting item of that product; false when none took it.
    bool ProcessBuy(const std::string& productId);
    void RestorePurchases();
    static void ShowFailMessage();
    // The product's price as the analytics count it: a thousandth, rounded.
    [[nodiscard]] static int32_t RealCurrencyAmount(const platform::StoreProduct& product);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnBillingConnectFinishedAction(bool result);
    void OnPurchaseSuccess(std::string productId);
    void OnPurchaseFailed(std::string productId, platform::StoreFailureReason reason);
    engine::Routine RetryInit();
    engine::Routine HideWaitLater();
};
