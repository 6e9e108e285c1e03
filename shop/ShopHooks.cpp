/*
 * Keeps the single set of hooks that Get hands out by reference, so what the menu assigns is seen
 * by later callers; a process reset empties it.
 */
#include "shop/ShopHooks.h"

#include <csignal>

#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Settings.h"

namespace {
ShopHooks hooks;
const bool kReset = engine::OnProcessReset([] { hooks = {}; });
}  // namespace

ShopHooks& ShopHooks::Get() {
    return hooks;
}

engine::GameObject* ShopHooks::PopupParent() {
    return hooks.popupParent ? hooks.popupParent() : nullptr;
}

// SIGKILL cannot be caught, so no cleanup runs.
void ShopHooks::KillPoint(const std::string& step) {
    const std::string at = engine::Settings::Global().GetString("test.killAtGrantStep");
    if (at.empty() || at != step) return;
    engine::Log::Info("ShopHooks: stopping at grant step " + step);
    std::raise(SIGKILL);
}
