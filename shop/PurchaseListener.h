// The gate between the store and the game: a paid product (or one paid earlier and still pending) is
// handed to the game, and confirmed once the game has taken it.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

class PurchaseListener : public engine::Component {
  public:
    static inline engine::Event<std::string> OnGetProduct;

    [[nodiscard]] static PurchaseListener* instance();
    static void NotifyGetProduct(const std::string& productId) { OnGetProduct.Raise(productId); }

    void GetPurchaseProduct(std::string productId);
    void GetPendingProduct(std::string productId);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
