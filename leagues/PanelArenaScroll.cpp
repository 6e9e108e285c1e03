#include "leagues/PanelArenaScroll.h"

#include "engine/ProcessReset.h"
#include "menu/PanelMatch.h"

namespace {
engine::Ref<PanelArenaScroll> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });
}  // namespace

PanelArenaScroll* PanelArenaScroll::Instance() {
    if (instance) return instance.get();
    if (!engine::Resources::HasTemplate(kTemplatePath)) return nullptr;
    PanelMatch* tab = PanelMatch::Instance();
    return CreateOnFirstUse(instance, kTemplatePath, tab ? tab->gameObject() : nullptr);
}

bool PanelArenaScroll::isValid() {
    return static_cast<bool>(instance);
}

void PanelArenaScroll::Awake() {
    if (!instance) instance = this;
}

void PanelArenaScroll::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void PanelArenaScroll::Setup() {
    isSetted = true;
}
