// The gem conversion popup: it says how many coins the gems buy and takes the gems on its buy button;
// its close button leaves everything as it was. A new one is made for every conversion asked.
#pragma once

#include <string>

#include "core/PanelTransitions.h"
#include "core/Structs.h"
#include "shop/PanelConvertGemsDirector.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class PanelConvertGems : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelConvertGems";

    engine::Ref<engine::UILabel> labTitle;
    engine::Ref<engine::UILabel> labMessage;
    engine::Ref<engine::UILabel> labButton;
    engine::Ref<engine::UISprite> buttonAction;
    engine::Ref<engine::UISprite> buttonClose;
    // The popup is open.
    bool isEnabled = false;
    PanelConvertGemsDirector::ConversionResult result;

    static void RegisterTemplate();

    void ShowMessage(const std::string& title, const std::string& message, const std::string& button,
                     engine::Color buttonColor, PanelConvertGemsDirector::ConversionResult paid);
    void ButtonBuy();
    void ButtonClose();
};
