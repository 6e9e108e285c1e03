#include "shop/PanelConfirm.h"

#include "engine/ProcessReset.h"
#include "menu/MenuDirector.h"

namespace {
engine::Ref<PanelConfirm> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });
}  // namespace

PanelConfirm* PanelConfirm::Instance() {
    if (instance) return instance.get();
    RegisterEmptyTemplate<PanelConfirm>(kTemplatePath, TypeTransitions::Fade);
    return CreateOnFirstUse(instance, kTemplatePath, MenuDirector::PopupParent());
}

bool PanelConfirm::isValid() {
    return static_cast<bool>(instance);
}

void PanelConfirm::Awake() {
    if (!instance) instance = this;
}
