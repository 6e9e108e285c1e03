#include "leagues/PanelFinishSeason.h"

#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "menu/MenuDirector.h"

namespace {
engine::Ref<PanelFinishSeason> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });
}  // namespace

PanelFinishSeason* PanelFinishSeason::Instance() {
    if (instance) return instance.get();
    if (!engine::Resources::HasTemplate(kTemplatePath)) return nullptr;
    return CreateOnFirstUse(instance, kTemplatePath, MenuDirector::PopupParent());
}

bool PanelFinishSeason::isValid() {
    return static_cast<bool>(instance);
}

void PanelFinishSeason::Awake() {
    if (!instance) instance = this;
}

void PanelFinishSeason::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void PanelFinishSeason::ShowFinish() {
    engine::Log::Warning("PanelFinishSeason: the end-of-season popup is empty; nothing is shown");
}
