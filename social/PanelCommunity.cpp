#include "social/PanelCommunity.h"

#include "engine/ProcessReset.h"
#include "menu/MenuDirector.h"

namespace {

engine::Ref<PanelCommunity> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

}  // namespace

PanelCommunity* PanelCommunity::Instance() {
    RegisterEmptyTemplate<PanelCommunity>(kTemplatePath, TypeTransitions::Fade);
    return CreateOnFirstUse(instance, kTemplatePath, MenuDirector::PopupParent());
}

bool PanelCommunity::isValid() {
    return static_cast<bool>(instance);
}

void PanelCommunity::ShowCommunity(bool /*forceShow*/) {
    if (PanelCommunity* popup = Instance()) popup->Show(0.0f);
}
