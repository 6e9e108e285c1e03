/*
 * Builds a popup in code, registers that builder as a template and keeps one live instance, which
 * decides at each Show request whether to appear. Two stored preferences drive the decision: a
 * flag that ends the promotion and a counter of requests since the last display. Both outlive the
 * popup object, so recreating it does not restart the count.
 */
#include "shop/PanelBrimletAd.h"

#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "platform/Preferences.h"
#include "platform/UrlOpener.h"
#include "shop/ShopHooks.h"
#include "shop/ShopPopupParts.h"
#include "ui/UIBuild.h"

namespace {

engine::Ref<PanelBrimletAd> instance;
// Runs at static initialisation; the reset hook drops the reference so that the next Instance()
// call makes a new popup.
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

void Build(engine::GameObject& root) {
    auto* panel = root.AddComponent<engine::UIPanel>();
    panel->depth(95);
    auto* popup = root.AddComponent<PanelBrimletAd>();
    popup->panel = panel;
    popup->type = PanelTransitions::TypeTransitions::Punch;
    shop_popup::DimCover(root);

    shop_popup::Sprite(&root, "Background", "Spr_ConfirmBack", {}, 580, 640, 1);
    ui_build::Caption(&root, "Title", "BrimletTitle", 520, 60, 40, 5, {0.0f, 260.0f, 0.0f},
                      engine::Color::FromBytes(255, 214, 90));
    shop_popup::Sprite(&root, "Picture", "Spr_BrimletBanner", {0.0f, 60.0f, 0.0f}, 480, 260, 3);
    ui_build::Caption(&root, "Text", "BrimletText", 500, 90, 30, 5, {0.0f, -140.0f, 0.0f});
    engine::UISprite* open =
        shop_popup::Sprite(&root, "ButtonOpen", "Spr_ButtonGreen", {0.0f, -250.0f, 0.0f}, 260, 90, 3);
    open->gameObject()->AddComponent<engine::UIBoxCollider>();
    open->gameObject()->AddComponent<engine::UIButton>()->onClick.Add(popup, &PanelBrimletAd::OpenBrimlet);
    ui_build::Caption(open->gameObject(), "Label", "BrimletOpen", 240, 80, 32, 5);
    engine::UISprite* close =
        shop_popup::Sprite(&root, "ButtonClose", "Spr_ButtonClose", {255.0f, 285.0f, 0.0f}, 70, 70, 3);
    close->gameObject()->AddComponent<engine::UIBoxCollider>();
    close->gameObject()->AddComponent<engine::UIButton>()->onClick.Add(popup, &PanelBrimletAd::ClosePanel);
    // Left inactive, so that making the popup does not display it; displaying is up to Show.
    root.SetActive(false);
}

}  // namespace

PanelBrimletAd* PanelBrimletAd::Instance() {
    if (instance) return instance.get();
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &Build);
    return CreateOnFirstUse(instance, kTemplatePath, ShopHooks::PopupParent());
}

bool PanelBrimletAd::isValid() {
    return static_cast<bool>(instance);
}

void PanelBrimletAd::Awake() {
    // The first popup to wake becomes the shared one; a later one does not replace it.
    if (!instance) instance = this;
}

void PanelBrimletAd::Show(float delay) {
    platform::Preferences& prefs = platform::Preferences::Current();
    if (!prefs.GetBool(kKeyShow, true)) return;
    const int32_t count = prefs.GetInt(kKeyCount, 0);
    // From a count of 0, the first request stores 1, the second stores 2, and the third finds 2,
    // shows the popup and goes back to 0.
    if (count != 2) {
        prefs.SetInt(kKeyCount, count + 1);
        return;
    }
    PanelTransitions::Show(delay);
    prefs.SetInt(kKeyCount, 0);
}

void PanelBrimletAd::ClosePanel() {
    Hide();
}

void PanelBrimletAd::OpenBrimlet() {
    // Show tests this flag before it touches the counter, so later requests leave both preferences
    // alone.
    platform::Preferences::Current().SetBool(kKeyShow, false);
    platform::UrlOpener::Open(engine::Settings::Global().GetString(kStorePageSetting));
    Hide();
}
