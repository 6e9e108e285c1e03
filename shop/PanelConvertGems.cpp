/*
 * Builds the conversion popup in code and carries one priced offer from display to payment.
 * ShowMessage receives finished texts together with a ConversionResult and keeps that result until
 * a button is pressed. The buy button hides the popup and lets the result do the paying and
 * delivering, so no amounts are calculated here.
 */
#include "shop/PanelConvertGems.h"

#include "core/LabelConfig.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISprite.h"
#include "shop/ShopPopupParts.h"

namespace {

void Build(engine::GameObject& root) {
    auto* panel = root.AddComponent<engine::UIPanel>();
    panel->depth(110);
    auto* popup = root.AddComponent<PanelConvertGems>();
    popup->panel = panel;
    popup->type = PanelTransitions::TypeTransitions::Fade;
    popup->FadeTime = 0.2f;

    shop_popup::DimCover(root);

    shop_popup::Sprite(&root, "Background", "Spr_ConfirmBack", {}, 620, 440, 1);
    popup->labTitle = shop_popup::Label(&root, "Title", {0.0f, 160.0f, 0.0f}, 560, 60, 40, 4,
                                        TextTypes::TEXT_TYPES::Header1);
    popup->labTitle->color(engine::Color::FromBytes(255, 214, 90));
    popup->labMessage = shop_popup::Label(&root, "Message", {0.0f, 40.0f, 0.0f}, 540, 160, 30, 4,
                                          TextTypes::TEXT_TYPES::Message);

    engine::UISprite* buy =
        shop_popup::Sprite(&root, "ButtonBuy", "Spr_ButtonGreen", {0.0f, -140.0f, 0.0f}, 260, 96, 2);
    buy->gameObject()->AddComponent<engine::UIBoxCollider>();
    buy->gameObject()->AddComponent<engine::UIButton>()->onClick.Add(popup, &PanelConvertGems::ButtonBuy);
    popup->buttonAction = buy;
    shop_popup::Sprite(buy->gameObject(), "Gem", "Spr_Gem", {-70.0f, 2.0f, 0.0f}, 52, 52, 3);
    popup->labButton = shop_popup::Label(buy->gameObject(), "Label", {25.0f, 2.0f, 0.0f}, 150, 80, 36, 4,
                                         TextTypes::TEXT_TYPES::ButtonGreen);
    popup->labButton->effectStyle(engine::UILabel::Effect::Outline);
    popup->labButton->effectColor(engine::Color::FromBytes(0, 0, 0, 110));

    engine::UISprite* close =
        shop_popup::Sprite(&root, "ButtonClose", "Spr_ButtonClose", {275.0f, 185.0f, 0.0f}, 70, 70, 2);
    close->gameObject()->AddComponent<engine::UIBoxCollider>();
    close->gameObject()->AddComponent<engine::UIButton>()->onClick.Add(popup, &PanelConvertGems::ButtonClose);
    popup->buttonClose = close;
    // Stays inactive until ShowMessage activates it.
    root.SetActive(false);
}

}  // namespace

// Can be called before every conversion, since an already registered template is left as it is.
void PanelConvertGems::RegisterTemplate() {
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &Build);
}

// The button colour comes from the caller, which uses it to mark a gem price the player cannot
// meet; the button itself stays clickable.
void PanelConvertGems::ShowMessage(const std::string& title, const std::string& message,
                                   const std::string& button, engine::Color buttonColor,
                                   PanelConvertGemsDirector::ConversionResult paid) {
    gameObject()->SetActive(true);
    if (labTitle) labTitle->text(title);
    if (labMessage) labMessage->text(message);
    if (labButton) {
        labButton->text(button);
        labButton->color(buttonColor);
    }
    // Stored before the popup is shown, so that a click finds the result in place.
    result = std::move(paid);
    isEnabled = true;
    Show(0.0f);
}

void PanelConvertGems::ButtonBuy() {
    // Closed first: the action run after paying may open another popup.
    isEnabled = false;
    Hide();
    // A local copy keeps the amounts and the action alive until Buy returns, even if that action
    // replaces or removes this popup.
    const PanelConvertGemsDirector::ConversionResult paying = result;
    // May still refuse when gems are short; the popup is already hidden by then, and the notice
    // comes from the result.
    paying.Buy();
}

void PanelConvertGems::ButtonClose() {
    // The stored result is simply not run, so neither gems nor coins change.
    isEnabled = false;
    Hide();
}
