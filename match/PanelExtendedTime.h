// The notice shown at the first turn of each extended-time stage with the elixir each turn of the stage
// now gives: "+" and the amount, a burst of particles and a sound, hidden again after two seconds.
#pragma once

#include <cstdint>

#include "core/PanelTransitions.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class ParticleSystem;
class UILabel;
}  // namespace engine

class PanelExtendedTime : public PanelTransitions {
  public:
    static constexpr float kShownTime = 2.0f;

    engine::Ref<engine::UILabel> labElixir;
    engine::Ref<engine::ParticleSystem> particles;

    // "+" and the elixir on the label, the particles played, the sound "Game_Extratime", and the notice
    // shown at once so that it hides itself after kShownTime seconds.
    void ShowExtended(int32_t elixir);

    // A hidden notice with its label and particles under parent (a root object when parent is null).
    static PanelExtendedTime* Create(engine::GameObject* parent);
};
