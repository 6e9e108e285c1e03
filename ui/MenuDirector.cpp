/*
 * Keeps one shared reference to the current menu director; Awake stores it here and in the game
 * manager, and a later director's Awake replaces both.
 */
#include "ui/MenuDirector.h"

#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "ui/PanelFade.h"
#include "ui/PanelInfoText.h"

namespace {
engine::Ref<MenuDirector> instance;
// Clears the reference on a process reset, so no former director stays reachable.
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });
}  // namespace

MenuDirector* MenuDirector::Instance() {
    return instance.get();
}

void MenuDirector::Instance(MenuDirector* value) {
    instance = value;
}

void MenuDirector::Awake() {
    instance = this;
    if (GameManager* gm = GameManager::Instance()) gm->menuDirector = this;
}

void MenuDirector::Setup() {
    engine::Log::Info("MenuDirector: the menu is up (it has no screens yet)");
}
