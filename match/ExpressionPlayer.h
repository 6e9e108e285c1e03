// The emote bubble beside a player badge of the match screen: an emote pops up in it and goes again.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class UISpriteMOD;

class ExpressionPlayer : public engine::Component {
  public:
    // Seconds an emote stays in the bubble.
    static constexpr float kShowTime = 2.5f;

    engine::Ref<UISpriteMOD> icon;
    // The emote shown last, -1 before any.
    int32_t idShown = -1;

    void ShowExpression(int32_t idCommand);

  private:
    engine::Routine HideLater();
    engine::RoutineHandle hide_;
};
