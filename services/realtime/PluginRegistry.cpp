/*
 * Builds the registry of built-in room plugins and makes a new plugin from the factory stored
 * under a name, so each successful Create gives its caller an instance of its own.
 */
#include "services/realtime/PluginRegistry.h"

#include "services/realtime/GameControllerPlugin.h"

namespace realtime {

PluginRegistry PluginRegistry::BuiltIn() {
    PluginRegistry registry;
    registry.Register(GameControllerPlugin::kName, [] { return std::make_unique<GameControllerPlugin>(); });
    return registry;
}

std::unique_ptr<RoomPlugin> PluginRegistry::Create(const std::string& name) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    return it->second();
}

}  // namespace realtime
