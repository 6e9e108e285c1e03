#include "leagues/PanelFinishLeague.h"

#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "menu/MenuDirector.h"

namespace {
engine::Ref<PanelFinishLeague> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });
}  // namespace

PanelFinishLeague* PanelFinishLeague::Instance() {
    if (instance) return instance.get();
    if (!engine::Resources::HasTemplate(kTemplatePath)) return nullptr;
    return CreateOnFirstUse(instance, kTemplatePath, MenuDirector::PopupParent());
}

void PanelFinishLeague::Awake() {
    if (!instance) instance = this;
}

void PanelFinishLeague::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void PanelFinishLeague::ShowFinish(Structs::FinishLeague kind) {
    finishLeagueType = kind;
    engine::Log::Warning("PanelFinishLeague: the end-of-league popup is empty; nothing is shown");
}
