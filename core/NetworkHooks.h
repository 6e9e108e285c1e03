// What the game core (the web path, the profile, the game manager) needs of the room-service client in
// match/: the restarts after a fatal web or network failure. match/ fills these at start-up
// (InstallMatchHooks); the calls below log "not available" and do nothing while a hook is empty.
#pragma once

#include <functional>
#include <string>

namespace core {

struct NetworkHooks {
    // Each answers false when there is no room client to do it.
    std::function<bool(const std::string& errCode)> reconnectWithMessage;
    std::function<bool()> forceReconnect;
    std::function<bool()> reconnect;
};

NetworkHooks& Network();

// The room client's ReconnectWithMessage, ForceReconnect and Reconnect; false (and nothing done) when
// there is no room client.
bool ReconnectWithMessage(const std::string& errCode);
bool ForceReconnect();
bool Reconnect();

}  // namespace core
