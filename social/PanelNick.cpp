#include "social/PanelNick.h"

#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "menu/MenuDirector.h"

namespace {
engine::Ref<PanelNick> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });
}  // namespace

PanelNick* PanelNick::Instance() {
    if (instance) return instance.get();
    if (!engine::Resources::HasTemplate(kTemplatePath)) return nullptr;
    return CreateOnFirstUse(instance, kTemplatePath, MenuDirector::PopupParent());
}
