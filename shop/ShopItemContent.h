// A daily slot of the shop: once its grant has run to the end, the slot is marked bought and its used
// flag saved with the payment.
#pragma once

#include "shop/ShopBaseContent.h"

class ShopItemContent : public ShopBaseContent {
  protected:
    void BuyCompleted() override;
};
