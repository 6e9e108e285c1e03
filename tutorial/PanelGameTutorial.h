// The drill's screen over the pitch: the instruction box with its title and text, the coach dialog, the
// hint hand, the goal banner and the bottom container with the one draggable character card.
#pragma once

#include <string>

#include "core/PanelTransitions.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class UIWidget;
}  // namespace engine
class CardGameTutorial;
class DialogTutorial;
class GoalParticles;
class HandTutorial;
class UILabelMOD;

class PanelGameTutorial : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelGameTutorial";
    // The card shown when the screen opens.
    static constexpr int32_t kFirstCard = 4;
    static constexpr float kBottomShownY = -750.0f;
    static constexpr float kBottomHiddenY = -1200.0f;
    static constexpr float kBottomHiddenOtherY = -1400.0f;

    engine::Ref<DialogTutorial> dialogTutorial;
    engine::Ref<HandTutorial> handTutorial;
    engine::Ref<engine::UIWidget> containerIntruction;
    engine::Ref<UILabelMOD> labTitleInstruction;
    engine::Ref<UILabelMOD> labInstruction;
    engine::Ref<GoalParticles> particlesGoal;
    engine::Ref<CardGameTutorial> cardChip;
    engine::Ref<engine::GameObject> containerBottom;
    engine::Ref<engine::GameObject> buttonPass;
    engine::Ref<engine::GameObject> buttonPass2;

    // The ordinary show, then the screen in its initial state.
    void Show(float delay) override;
    void ShowInstruction(const std::string& title, const std::string& instruction, float posY);
    void HideInstruction();
    // The coach dialog's tap action: the drill's next phase.
    void OnNextTutorialPhase();
    void ShowContainerBottom();
    void HideContainerBottom();
    // The two skip buttons do nothing.
    void PassTutorial() {}
    void PassTutorial2() {}
};
