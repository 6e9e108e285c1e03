// For test runs only (the setting "test.buyOffer" names an offer of the profile): once the menu is up, buys
// that offer for money through a shop item made for it, as a tap on it would, once per data folder; after
// a stop on the way it hands the payment the store still holds to a new item of that product. It prints
// "ScriptedOfferPurchase: done" once nothing of the purchase is left to grant, confirm or save.
#pragma once

#include <cstdint>

#include "engine/Component.h"

class ScriptedOfferPurchase : public engine::Component {
  public:
    static constexpr const char* kSetting = "test.buyOffer";
    // Kept in the preference store once the payment was asked for.
    static constexpr const char* kAskedKey = "test.offerPaymentAsked";

    int32_t idOffer = -1;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void DoUpdate();
    bool done_ = false;
};
