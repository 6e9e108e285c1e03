#include "rewards/PanelOpenChest.h"

#include "engine/GameObject.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "engine/ui/UIPanel.h"
#include "ui/MenuDirector.h"

namespace {

// A reference: a copy that never woke (its template starts hidden) still reads as gone once destroyed.
engine::Ref<PanelOpenChest> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

// The show itself is not built: the template is an empty faded panel, hidden until shown.
void BuildPanel(engine::GameObject& root) {
    auto* panel = root.AddComponent<engine::UIPanel>();
    auto* chest = root.AddComponent<PanelOpenChest>();
    chest->panel = panel;
    chest->type = PanelTransitions::TypeTransitions::Fade;
    root.SetActive(false);
}

}  // namespace

PanelOpenChest* PanelOpenChest::Instance() {
    if (instance) return instance.get();
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &BuildPanel);
    MenuDirector* menu = MenuDirector::Instance();
    return CreateOnFirstUse(instance, kTemplatePath, menu ? menu->cameraChest.get() : nullptr);
}

bool PanelOpenChest::isValid() {
    return static_cast<bool>(instance);
}

void PanelOpenChest::Awake() {
    if (!instance) instance = this;
}
