// One flying icon of the resource fly-in, kept in the display's pools: its sprite, the share of the
// amount it carries and its kind. Its arrival adds the share to the burst's running value and shows the
// change where the resource lives.
#pragma once

#include <cstdint>

#include "core/IPooleableObject.h"
#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Object.h"

class UISpriteMOD;

class ShowResourceItem : public engine::Component, public CorvathPool::IPooleableObject {
  public:
    engine::Ref<UISpriteMOD> spriteAnim;
    int32_t amountValue = 0;
    Structs::ResourcesAnimated resourceType = Structs::ResourcesAnimated::Coins;

    // An inactive copy of this icon (its sprite's settings and transform) under the menu's fly-in display,
    // or beside this icon when no menu is loaded.
    CorvathPool::IPooleableObject* Generate() override;
    void DestroyObject() override;

    void Setup(int32_t amount, Structs::ResourcesAnimated type);
    // The arrival: value grows by this icon's share and the kind's counter shows it (coins and gems on
    // the currency bar, experience on the player card, one more goal on the goals chest; the other kinds
    // change no counter).
    void ApplyAmount(int32_t& value);
};
