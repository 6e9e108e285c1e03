/*
 * Connects the game core to the match by storing callbacks in the core's hook tables, so the core
 * can restart the room connection or ask about the running match without calling these classes
 * itself. Each callback looks up the room client or the match director when it is called and keeps
 * no pointer. That matters because the client is only added later, by the persistent part
 * registered here.
 */
#include "match/InstallMatchHooks.h"

#include "core/GameManager.h"
#include "core/MatchHooks.h"
#include "core/NetworkHooks.h"
#include "core/PlayerManager.h"
#include "core/StartupHooks.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "match/GameDirector.h"
#include "match/NetworkDirector.h"
#include "match/PanelNoInternet.h"
#include "match/PitchMatchLink.h"

namespace {

// The room client the game manager registered; the core only ever restarts through that one.
NetworkDirector* RoomClient() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->networkDirector.get() : nullptr;
}

}  // namespace

void InstallMatchHooks() {
    InstallPitchMatch();
    core::NetworkHooks& network = core::Network();
    network.reconnectWithMessage = [](const std::string& errCode) {
        NetworkDirector* client = RoomClient();
        if (client) client->ReconnectWithMessage(errCode);
        // True means that a client was there and got the request, not that the connection came
        // back.
        return client != nullptr;
    };
    network.forceReconnect = [] {
        NetworkDirector* client = RoomClient();
        if (client) client->ForceReconnect();
        return client != nullptr;
    };
    network.reconnect = [] {
        NetworkDirector* client = RoomClient();
        if (client) client->Reconnect();
        return client != nullptr;
    };
    // A refused profile save checks the room connection; in a match the rejoin follows.
    PlayerManager::hooks.checkConnectionAndReconnect = [](const std::string& errorPlace) {
        // This hook returns nothing, so without a client the warning is the only trace of the
        // request.
        if (NetworkDirector* client = RoomClient()) {
            client->CheckConnectionAndReconnect(errorPlace);
        } else {
            engine::Log::Warning("the room connection cannot be checked after \"" + errorPlace +
                                 "\": there is no room client");
        }
    };
    core::Startup().persistentParts["match"] = [](engine::GameObject& persistent) {
        persistent.AddComponent<NetworkDirector>();
        PanelNoInternet::Create();
    };
    // The status is read afresh at each call; an empty result means that no match is running.
    core::Match().currentMatch = []() -> std::optional<core::MatchStatus> {
        const GameDirector* director = GameDirector::Current();
        if (!director) return std::nullopt;
        return core::MatchStatus{director->gameState, director->vsIA, director->matchOpponentType,
                                 director->isMyTurn()};
    };
}
