// One stamina bar of a cap's world display: a background and a fill drawn with the owner's sprites of the
// cap's display, an empty mark once the bar is spent, and the pulse that previews the stamina a shot will
// spend (on the extra-shot shield effect attached to the bar instead when the cap holds an extra shot).
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"

class CapController;
namespace engine {
class SpriteRenderer;
}

class ActionStamina : public engine::Component {
  public:
    static constexpr float kFillMin = 0.2f;
    static constexpr float kPulseScale = 1.3f;
    static constexpr float kShieldPulseScale = 1.5f;
    static constexpr float kPulseTime = 0.5f;

    engine::SpriteRenderer* back = nullptr;
    engine::SpriteRenderer* fill = nullptr;
    engine::SpriteRenderer* empty = nullptr;
    engine::SpriteRenderer* overlay = nullptr;
    // Size of the bar in world units.
    engine::Vector2 size{1.1f, 0.45f};

    // Builds a bar widget (its sprites as children) under parent.
    static ActionStamina* Create(engine::GameObject* parent);

    // Shows the widget with the owner's sprites and draws it full.
    void Setup(CapController* cap);
    void UpdateStamina(float value);
    void ActivateUsing(bool activate, bool hasExtraShot);

    // Fraction of the width the fill covers; 0 when no fill is drawn.
    [[nodiscard]] float fillFraction() const { return fillFraction_; }
    [[nodiscard]] bool isUsing() const { return using_; }

  private:
    engine::Ref<CapController> capController_;
    // The extra-shot shield effect last pulsed; put back to scale one when the pulse stops.
    engine::Ref<engine::GameObject> shield_;
    float fillFraction_ = 0.0f;
    bool using_ = false;
    engine::Tween pulse_;
};
