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
    engine::Ref<engine::GameObject> particles;
    engine::Ref<engine::UILabel> caption;

    // Plays the effect, pops the caption and posts "Game_GoalFail" (invalid) or "Game_Goal".
    void ShowGoal(bool isInvalid);
    // Hides the caption and stops the effect.
    void HideGoal();
};
