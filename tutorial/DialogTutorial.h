// The coach's speech box of the tutorial: the screen dims, the coach's picture slides in from the side, a
// text box grows and types the coach's line, a pulsing prompt invites a tap anywhere, and the tap runs the
// caller's action (as a rule: the next tutorial step). Every timing, distance and ease is a template value.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class UIBoxCollider;
class UIWidget;
}  // namespace engine
class CustomDorrikClickMe;
class UILabelMOD;
class UISpriteMOD;

class DialogTutorial : public engine::Component {
  public:
    // The typewriter always takes this long, whatever the line's length.
    static constexpr float kTypewriterSeconds = 1.0f;

    engine::Ref<engine::UIWidget> containerDialog;
    engine::Ref<engine::UIWidget> backgroundFull;
    engine::Ref<engine::UIBoxCollider> backgroundCollider;
    engine::Ref<UISpriteMOD> charDialog;
    engine::Ref<UILabelMOD> labDialog;
    engine::Ref<CustomDorrikClickMe> labTapDialog;

    float durationBlackIn = 0.3f;
    float durationBlackOut = 0.3f;
    float alphaBlack = 0.6f;
    float blackDelayOut = 0.2f;
    float posInitChar = -900.0f;
    float posEndChar = -300.0f;
    float durationCharMoveIn = 0.5f;
    float durationCharMoveOut = 0.4f;
    engine::Ease easeCharMoveIn = engine::Ease::OutBack;
    engine::Ease easeCharMoveOut = engine::Ease::InBack;
    engine::Vector3 punchFinishChar{0.1f, 0.1f, 0.0f};
    float charDelayOut = 0.1f;
    float delayShowDialog = 0.2f;
    float durationScaleDialogIn = 0.3f;
    engine::Ease easeScaleDialogIn = engine::Ease::OutBack;
    float durationScaleDialogOut = 0.2f;
    engine::Ease easeScaleDialogOut = engine::Ease::InBack;
    engine::Vector3 punchDialogChange{0.1f, 0.1f, 0.0f};
    float durationPunchDialogChange = 0.3f;
    engine::Ease easePunchDialogChange = engine::Ease::OutQuad;

    engine::Sequence seqDialog;
    std::function<void()> tapAction;

    void ShowDialog(const std::string& textureName, const std::string& dialog, std::function<void()> action);
    // The same after `delay` seconds (at the earliest on the next frame).
    void ShowDialog(const std::string& textureName, const std::string& dialog, std::function<void()> action,
                    float delay);
    void ChangeDialog(const std::string& dialog);
    void HideDialog();
    void ForceHide();
    // The tap area's handler: the stored action, then the tap sound.
    void OnTapDialog();

    // The tap area takes taps (between ShowDialog and the next hide).
    [[nodiscard]] bool isShown() const;

  private:
    engine::Routine ShowAfter(std::string textureName, std::string dialog, std::function<void()> action,
                              float delay);
    void FindPrompt();
    void StopIdle();
};
