// The game's message box: a title, a message and one button or two, each button with its own colour
// (the name of its sprite) and callback. A press runs the button's callback, then hides the box.
// Boxes are made by PanelMessagesDirector from the template "UI/PanelMessages".
#pragma once

#include <functional>
#include <string>

#include "core/PanelTransitions.h"
#include "core/Structs.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class PanelMessages : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelMessages";

    engine::Ref<engine::UILabel> labTitle;
    engine::Ref<engine::UILabel> labMessage;
    engine::Ref<engine::UILabel> labButton;
    engine::Ref<engine::UILabel> labButton1;
    engine::Ref<engine::UILabel> labButton2;
    engine::Ref<engine::UISprite> button;
    engine::Ref<engine::UISprite> button1;
    engine::Ref<engine::UISprite> button2;

    // Activates the box, sets its texts and shows it.
    void ShowMessage(const std::string& title, const std::string& message);
    void ShowMessage1Button(const std::string& title, const std::string& message,
                            const std::string& buttonText, Structs::SpriteButtonColor buttonColor,
                            std::function<void()> onclick);
    void ShowMessage2Button(const std::string& title, const std::string& message,
                            const std::string& buttonText1, const std::string& buttonText2,
                            Structs::SpriteButtonColor buttonColor1, Structs::SpriteButtonColor buttonColor2,
                            std::function<void()> onclick1, std::function<void()> onclick2);

    void ButtonOK();
    void Button1();
    void Button2();

    // Registers the template (a no-op once it is registered).
    static void RegisterTemplate();

  private:
    void Press(const std::function<void()>& callback);

    std::function<void()> onClick;
    std::function<void()> onClick1;
    std::function<void()> onClick2;
};
