// The emote bubble beside a player badge of the match screen: an emote pops up in it, shakes and goes
// again; a new emote restarts the bubble from nothing.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

class UISpriteMOD;

class ExpressionPlayer : public engine::Component {
  public:
    // The bubble's show: it grows in kGrowTime, shakes for kShakeTime and shrinks away in kShrinkTime.
    static constexpr float kGrowTime = 0.2f;
    static constexpr float kShakeTime = 2.0f;
    static constexpr float kShrinkTime = 0.3f;

    engine::Ref<UISpriteMOD> icon;
    // The emote shown last, -1 before any.
    int32_t idShown = -1;

    void ShowExpression(int32_t idCommand);

  private:
    engine::Sequence sequence_;
};
