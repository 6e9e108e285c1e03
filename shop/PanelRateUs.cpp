#include "shop/PanelRateUs.h"

#include "engine/ProcessReset.h"
#include "menu/MenuDirector.h"

namespace {
engine::Ref<PanelRateUs> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });
}  // namespace

PanelRateUs* PanelRateUs::Instance() {
    if (instance) return instance.get();
    RegisterEmptyTemplate<PanelRateUs>(kTemplatePath, TypeTransitions::Fade);
    return CreateOnFirstUse(instance, kTemplatePath, MenuDirector::PopupParent());
}

bool PanelRateUs::isValid() {
    return static_cast<bool>(instance);
}

void PanelRateUs::Awake() {
    if (!instance) instance = this;
}
