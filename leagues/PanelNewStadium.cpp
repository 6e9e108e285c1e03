#include "leagues/PanelNewStadium.h"

#include "core/GameManager.h"
#include "core/PopupChain.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "match/GameDirector.h"
#include "menu/MenuDirector.h"

namespace {
engine::Ref<PanelNewStadium> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });
}  // namespace

PanelNewStadium* PanelNewStadium::Instance() {
    if (instance) return instance.get();
    if (!engine::Resources::HasTemplate(kTemplatePath)) return nullptr;
    return CreateOnFirstUse(instance, kTemplatePath, MenuDirector::PopupParent());
}

void PanelNewStadium::Awake() {
    if (!instance) instance = this;
}

void PanelNewStadium::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void PanelNewStadium::Open() {
    engine::Log::Warning("PanelNewStadium: the new-stadium popup is empty; nothing is shown");
}

void PanelNewStadium::Close() {
    Hide();
    core::RunPopupChain({.forceCheckSlot = true});
    GameManager* gm = GameManager::Instance();
    if (gm && gm->gameDirector) gm->gameDirector->scheduledPopUp = false;
}
