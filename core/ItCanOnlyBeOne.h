// Keeps the persistent object single: a second copy made when the first scene loads again destroys itself.
#pragma once

#include <cstdint>

#include "engine/Component.h"

class ItCanOnlyBeOne : public engine::Component {
  public:
    // The identity of the first such object; 0 until one has woken.
    static inline uintptr_t id = 0;

    void Awake() override;
    void OnDestroy() override;
};
