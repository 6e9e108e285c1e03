/*
 * Merges PurchaseManager's two hand-over events, a new payment and a pending one offered again,
 * into OnGetProduct, so PurchaseDirector grants both along one path. Forwarding takes place only
 * while this component is enabled.
 */
#include "shop/PurchaseListener.h"

#include "engine/ProcessReset.h"
#include "shop/PurchaseManager.h"

namespace {
engine::Ref<PurchaseListener> current;
const bool kReset = engine::OnProcessReset([] {
    current = nullptr;
    PurchaseListener::OnGetProduct.Clear();
});
}  // namespace

PurchaseListener* PurchaseListener::instance() {
    return current.get();
}

void PurchaseListener::Awake() {
    // The first instance to wake keeps the place; a later one leaves it unchanged.
    if (!current) current = this;
}

void PurchaseListener::OnEnable() {
    PurchaseManager::OnPurchaseProduct.Add(this, &PurchaseListener::GetPurchaseProduct);
    PurchaseManager::OnPendingProduct.Add(this, &PurchaseListener::GetPendingProduct);
}

void PurchaseListener::OnDisable() {
    PurchaseManager::OnPurchaseProduct.Remove(this, &PurchaseListener::GetPurchaseProduct);
    PurchaseManager::OnPendingProduct.Remove(this, &PurchaseListener::GetPendingProduct);
}

void PurchaseListener::GetPurchaseProduct(std::string productId) {
    NotifyGetProduct(productId);
}

void PurchaseListener::GetPendingProduct(std::string productId) {
    NotifyGetProduct(productId);
}
