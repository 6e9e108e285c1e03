#include "match/InstallMatchHooks.h"

#include "core/GameManager.h"
#include "core/MatchHooks.h"
#include "core/NetworkHooks.h"
#include "core/StartupHooks.h"
#include "engine/GameObject.h"
#include "match/GameDirector.h"
#include "match/NetworkDirector.h"
#include "match/PanelNoInternet.h"

namespace {

// The room client the game manager registered; the core only ever restarts through that one.
NetworkDirector* RoomClient() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->networkDirector.get() : nullptr;
}

}  // namespace

void InstallMatchHooks() {
    core::NetworkHooks& network = core::Network();
    network.reconnectWithMessage = [](const std::string& errCode) {
        NetworkDirector* client = RoomClient();
        if (client) client->ReconnectWithMessage(errCode);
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
    core::Startup().persistentParts["match"] = [](engine::GameObject& persistent) {
        persistent.AddComponent<NetworkDirector>();
        PanelNoInternet::Create();
    };
    core::Match().currentMatch = []() -> std::optional<core::MatchStatus> {
        const GameDirector* director = GameDirector::Current();
        if (!director) return std::nullopt;
        return core::MatchStatus{director->gameState, director->vsIA, director->matchOpponentType,
                                 director->isMyTurn()};
    };
}
