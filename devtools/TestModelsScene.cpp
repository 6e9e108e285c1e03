/*
 * Builds the model viewer in code: a camera, a holder for the models, and a UI tree whose
 * PanelTestModels component receives both the button clicks and the drags. Register only hands
 * Build to the scene manager under the scene's name. Build registers the pitch and character
 * templates before it creates objects, then gives the viewer its holder and its list of character
 * paths. The buttons come from one table of captions and member functions, so a new action needs
 * only a new entry there.
 */
#include "devtools/TestModelsScene.h"

#include "cards/CharacterTemplates.h"
#include "devtools/DeveloperWidgets.h"
#include "devtools/DragTestModel.h"
#include "devtools/PanelTestModels.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/input/Camera.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "pitch/PitchTemplates.h"

namespace {

struct ViewerButton {
    const char* caption;
    // A member pointer, because the table is a compile-time constant and no viewer exists yet;
    // Build binds it to the viewer when it subscribes the click.
    void (PanelTestModels::*action)();
};

// The order here is the order on screen: the first six entries fill the upper row and the other
// five the lower one.
constexpr ViewerButton kButtons[] = {
    {"Prior", &PanelTestModels::OnPrior},
    {"Next", &PanelTestModels::OnNext},
    {"Come in", &PanelTestModels::OnComein},
    {"Come out", &PanelTestModels::OnComeout},
    {"Hit", &PanelTestModels::OnHit},
    {"Idle 2", &PanelTestModels::OnIdle2},
    {"Idle 3", &PanelTestModels::OnIdle3},
    {"Charge", &PanelTestModels::OnCharge},
    {"Run", &PanelTestModels::OnRun},
    {"Camera", &PanelTestModels::OnChangeCamera},
    {"Colour", &PanelTestModels::OnChangeColor},
};

}  // namespace

void TestModelsScene::Register() {
    engine::SceneManager::RegisterScene(kSceneName, &TestModelsScene::Build);
}

void TestModelsScene::Build(engine::Scene& /*scene*/) {
    PitchTemplates::Register();
    CharacterTemplates::Register();

    engine::GameObject* cameraObject = engine::GameObject::Create("MainCamera");
    cameraObject->SetTag("MainCamera");
    cameraObject->SetLocalPosition({0.0f, -1.2f, 0.0f});
    cameraObject->AddComponent<engine::Camera>()->SetOrthographicSize(3.0f);
    engine::GameObject* geo = engine::GameObject::Create("Geo");

    engine::GameObject* rootObject = engine::GameObject::Create("UI Root");
    // The whole 720 x 720 layout fits a landscape or a portrait window.
    auto* root = rootObject->AddComponent<engine::UIRoot>();
    root->manualWidth = 720;
    root->manualHeight = 720;
    root->fitWidth = true;
    engine::GameObject* ui = engine::GameObject::Create("Viewer", rootObject);
    ui->AddComponent<engine::UIPanel>();
    auto* viewer = ui->AddComponent<PanelTestModels>();
    viewer->geo = geo;
    // The bound is inclusive, so kLastCharacter gets a path too, and a path's index in the list
    // equals its character id.
    for (int32_t id = 0; id <= PitchTemplates::kLastCharacter; ++id)
        viewer->listCharacters.push_back(PitchTemplates::CharacterPath(id));

    // The drag surface: the screen above the buttons.
    engine::GameObject* surface = engine::GameObject::Create("DragSurface", ui);
    surface->SetLocalPosition({0.0f, 80.0f, 0.0f});
    auto* area = surface->AddComponent<engine::UIWidget>();
    area->SetDimensions(720, 520);
    surface->AddComponent<engine::UIBoxCollider>();
    surface->AddComponent<DragTestModel>()->panelTest = viewer;

    constexpr int kPerRow = 6;
    constexpr float kStep = 116.0f;
    int i = 0;
    for (const ViewerButton& b : kButtons) {
        const int row = i / kPerRow;
        const int column = i % kPerRow;
        // Centres six columns on x = 0: column 0 gives (0 - 2.5) * 116 = -290 and column 5 gives
        // 290. The shorter second row uses the same columns, so it starts at the left instead of
        // being centred.
        const float x = (static_cast<float>(column) - (kPerRow - 1) / 2.0f) * kStep;
        // Row 0 lies at -220 and row 1 at -306; with a height of 76 that leaves 10 units between
        // the rows.
        const float y = -220.0f - 86.0f * static_cast<float>(row);
        engine::GameObject* button =
            developer_widgets::AddButton(*ui, b.caption, {x, y, 0.0f}, 110, 76, "Spr_ButtonBlue", b.caption);
        button->GetComponent<engine::UIButton>()->onClick.Add(viewer, b.action);
        ++i;
    }
}
