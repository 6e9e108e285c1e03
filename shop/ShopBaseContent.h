// One item of the shop screen. So far only the flag the menu shell reads: whether it has been bought.
#pragma once

#include "engine/Component.h"

class ShopBaseContent : public engine::Component {
  public:
    bool used = false;
};
