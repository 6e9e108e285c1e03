// The one draggable character card of the drill: the player drags it out of the bottom container onto the
// player's own cap to summon its character. Over the pitch the card shrinks into a small drag picture and
// the cap under the finger shows it can take the card; a release over it summons at level 1, a release
// anywhere else sends the card back.
#pragma once

#include <cstdint>

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class UIWidget;
}  // namespace engine
class CapController;
class CardBase;
class UILabelMOD;

class CardGameTutorial : public engine::Component {
  public:
    // Below this local y the card is over its container; over the pitch above it.
    static constexpr float kPitchY = 100.0f;
    // The card face is gone once the card is this far above kPitchY.
    static constexpr float kShrinkRange = 120.0f;
    // Physics layer of the player's caps.
    static constexpr int kLayerPlayerCaps = 9;

    // The card widget drawn on this object (picture, rarity frame, cost and the player's record).
    engine::Ref<CardBase> cardBase;
    engine::Vector3 posInit{0.0f, 0.0f, 0.0f};
    int32_t idCard = 0;
    engine::Ref<engine::UIWidget> containerCard;
    engine::Ref<engine::UIWidget> containerDrag;
    engine::Ref<UILabelMOD> labCard;
    engine::Ref<UILabelMOD> labLevel;
    bool isDragging = false;
    engine::Ref<CapController> capSelected;

    // Shows card idCard at its rest position, full size.
    void Setup(int32_t idCard, Structs::CardUIType cardUIType);
    // The UI toolkit's drag of the card (the delta is not used: the finger's position is).
    void OnDrag(engine::Vector2 delta);
    void OnPress(bool pressed);
    // The finger's place in screen pixels (the pointer's last position, unless a test sets one).
    engine::Vector2 touchOverride{-1.0f, -1.0f};

  private:
    void Shrink(float y);
    [[nodiscard]] engine::Vector2 Touch() const;
};
