// The goal effect of the match screen: the particles and the caption that pop when a goal is scored (or
// turned down as invalid), with its sound.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

class GoalParticles : public engine::Component {
  public:
    static constexpr float kPopSeconds = 0.5f;
    static constexpr float kShrinkDelay = 2.2f;
    static constexpr float kShrinkSeconds = 0.4f;

    engine::Ref<engine::GameObject> particles;
    engine::Ref<engine::UILabel> caption;

    // Plays the effect, pops the caption (gone again 2.6 s later) and posts "Game_GoalFail" (invalid) or
    // "Game_Goal".
    void ShowGoal(bool isInvalid);
    // Hides the caption and stops the effect.
    void HideGoal();
};
