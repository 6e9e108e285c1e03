// The room plugins a service can load, by name. BuiltIn() holds the game's own ("GameControllerPlugin");
// tests add their own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "services/realtime/RoomPlugin.h"

namespace realtime {

class PluginRegistry {
  public:
    using Factory = std::function<std::unique_ptr<RoomPlugin>()>;

    [[nodiscard]] static PluginRegistry BuiltIn();

    void Register(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
    [[nodiscard]] bool Has(const std::string& name) const { return factories_.count(name) != 0; }
    // Null when no plugin of that name is registered.
    [[nodiscard]] std::unique_ptr<RoomPlugin> Create(const std::string& name) const;

  private:
    std::map<std::string, Factory> factories_;
};

}  // namespace realtime
