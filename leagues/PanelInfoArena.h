// A stadium's info popup on the arena ladder; its chest buttons open the chest info read-only for its
// stadium.
#pragma once

#include <cstdint>

#include "core/PanelTransitions.h"
#include "core/Structs.h"

class PanelInfoArena : public PanelTransitions {
  public:
    int32_t stadiumId = 0;

    // The arena screen's chest info popup shows that chest at this stadium.
    void ShowInfoChest(Structs::ChestType chestType);
};
