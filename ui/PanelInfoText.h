// The menu's floating short notice: a text that pops in, rises and fades away by itself. A new notice
// replaces the one on screen at once.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

class PanelInfoText : public engine::Component {
  public:
    // How far the notice rises, in UI units, and when its steps run (seconds from the start).
    static constexpr float kRise = 200.0f;
    static constexpr float kPunchEnd = 0.4f;
    static constexpr float kRiseStart = 0.2f;
    static constexpr float kRiseEnd = 2.2f;
    static constexpr float kFadeStart = 1.5f;
    static constexpr float kFadeEnd = 2.4f;

    engine::Ref<engine::UILabel> labText;

    void ShowText(const std::string& text);
    // Starts the notice at the label's local position initPos.
    void ShowText(const std::string& text, engine::Vector3 initPos);
    // A text that carries another player's or the service's words: its colour markup is drawn as typed.
    void ShowPlainText(const std::string& text);

    void Start() override;

    // A notice label under parent, drawn in a panel of that depth; invisible until a text is shown.
    static PanelInfoText* Create(engine::GameObject* parent, int depth);

  private:
    void Show(const std::string& text, engine::Vector3 initPos, bool markup);
    engine::Sequence seqText;
};
