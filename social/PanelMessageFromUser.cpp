#include "social/PanelMessageFromUser.h"

#include "engine/ProcessReset.h"
#include "menu/MenuDirector.h"

namespace {
engine::Ref<PanelMessageFromUser> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });
}  // namespace

PanelMessageFromUser* PanelMessageFromUser::Instance() {
    if (instance) return instance.get();
    RegisterEmptyTemplate<PanelMessageFromUser>(kTemplatePath, TypeTransitions::Fade);
    return CreateOnFirstUse(instance, kTemplatePath, MenuDirector::PopupParent());
}

void PanelMessageFromUser::Awake() {
    if (!instance) instance = this;
}
