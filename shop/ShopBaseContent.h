// One item of the shop screen, with the flag the menu shell reads: whether it has been bought. Not built:
// its contents and its purchase.
#pragma once

#include "engine/Component.h"

class ShopBaseContent : public engine::Component {
  public:
    bool used = false;
};
