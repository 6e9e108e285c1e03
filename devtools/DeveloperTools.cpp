/*
 * Builds the developer buttons in code and wires each click to a small component that carries it
 * out. AddToMenu hangs the buttons under one object, where the DEV button drives HackSettings
 * through DeveloperSwitch and the other two open their panels. The cups editor is made only when
 * first asked for and is then reused through cupsPanel, which a process reset clears.
 */
#include "devtools/DeveloperTools.h"

#include "core/GameManager.h"
#include "devtools/DeveloperWidgets.h"
#include "devtools/FPSCounter.h"
#include "devtools/HackCupsPanel.h"
#include "devtools/HackSettings.h"
#include "devtools/HackTool.h"
#include "devtools/HiResScreenShots.h"
#include "devtools/TestNotch.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "menu/MenuDirector.h"
#include "platform/Paths.h"
#include "shop/PanelBrimletAd.h"

namespace {

engine::Ref<HackCupsPanel> cupsPanel;
const bool kReset = engine::OnProcessReset([] { cupsPanel = nullptr; });

// The "DEV" button shows and hides the developer buttons.
class DeveloperSwitch : public engine::Component {
  public:
    engine::Ref<HackSettings> settings;
    // Starts false to match HackSettings::Start, which hides the buttons; the first click then
    // shows them.
    bool shown = false;
    void Toggle() {
        if (!settings) return;
        shown = !shown;
        if (shown) {
            settings->Show();
        } else {
            settings->Hide();
        }
    }
};

class OpenCupsPanel : public engine::Component {
  public:
    void Open() {
        if (HackCupsPanel* panel = DeveloperTools::CupsPanel()) panel->Show(0.0f);
    }
};

// Opens the cross-promotion popup at once, past its every-third-request rule: no screen of the game asks
// for it.
class OpenCrossPromotion : public engine::Component {
  public:
    void Open() {
        // The qualified call skips virtual dispatch, so the base class's Show runs and not an
        // override in the popup.
        if (PanelBrimletAd* popup = PanelBrimletAd::Instance()) popup->PanelTransitions::Show(0.0f);
    }
};

}  // namespace

// The template must be registered before CreateOnFirstUse asks for it by path. Without a menu the
// parent passed is null.
HackCupsPanel* DeveloperTools::CupsPanel() {
    if (cupsPanel) return cupsPanel.get();
    HackCupsPanel::RegisterTemplate();
    MenuDirector* menu = MenuDirector::Instance();
    return PanelTransitions::CreateOnFirstUse(cupsPanel, HackCupsPanel::kTemplatePath,
                                              menu ? menu->cameraUI.get() : nullptr);
}

engine::GameObject* DeveloperTools::AddToMenu(engine::GameObject* uiCamera) {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->DebugGame || !uiCamera) return nullptr;
    engine::GameObject* tools = engine::GameObject::Create("DeveloperTools", uiCamera);
    // Lower than the cups editor's panel depth of 90, so the editor lies over these buttons.
    tools->AddComponent<engine::UIPanel>()->depth(80);
    tools->SetLocalPosition({-250.0f, 560.0f, 0.0f});

    auto* hack = tools->AddComponent<HackSettings>();
    auto* toggle = tools->AddComponent<DeveloperSwitch>();
    toggle->settings = hack;
    engine::GameObject* dev = developer_widgets::AddButton(*tools, "ButtonDev", {0.0f, 0.0f, 0.0f}, 150, 70,
                                                           "Spr_ButtonOrange", "DEV");
    dev->GetComponent<engine::UIButton>()->onClick.Add(toggle, &DeveloperSwitch::Toggle);

    engine::GameObject* cups = developer_widgets::AddButton(*tools, "ButtonCups", {0.0f, -85.0f, 0.0f}, 150,
                                                            70, "Spr_ButtonYellow", "Cups");
    // The handler component sits on the button itself, so the two share one lifetime.
    cups->GetComponent<engine::UIButton>()->onClick.Add(cups->AddComponent<OpenCupsPanel>(),
                                                        &OpenCupsPanel::Open);
    engine::GameObject* promo = developer_widgets::AddButton(*tools, "ButtonPromo", {160.0f, -85.0f, 0.0f},
                                                             150, 70, "Spr_ButtonYellow", "Promo");
    promo->GetComponent<engine::UIButton>()->onClick.Add(promo->AddComponent<OpenCrossPromotion>(),
                                                         &OpenCrossPromotion::Open);
    engine::GameObject* notchRow = engine::GameObject::Create("SafeArea", tools);
    auto* notch = notchRow->AddComponent<TestNotch>();
    notch->labInfo = developer_widgets::AddLabel(*notchRow, "LabInfo", {200.0f, -165.0f, 0.0f}, 560, 24);
    // The DEV button is left out, or hiding the row would leave no way to bring it back. The list
    // must be filled before HackSettings::Start runs, since that hides whatever it holds.
    hack->hackButtons = {cups, promo, notchRow};

    tools->AddComponent<FPSCounter>();
    auto* shots = tools->AddComponent<HiResScreenShots>();
    if (auto folder = platform::DataFolder::Ensure()) shots->directory = folder.Value().string();
    // HackTool survives scene loads, so a return to the menu finds the earlier instance and must
    // not add another.
    if (!HackTool::instance) engine::GameObject::Create("HackTool")->AddComponent<HackTool>();
    engine::Log::Info("DeveloperTools: the developer tools are on the menu");
    return tools;
}
