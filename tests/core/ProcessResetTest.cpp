// The one reset between tests also clears the game's process-wide objects: the hub, the static instances,
// the hooks of the profile, the web path and the version check, and the cipher's passphrase override.
#include <gtest/gtest.h>

#include "bot/IAOfensive.h"
#include "core/CryptManager.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/ItCanOnlyBeOne.h"
#include "core/PlayerManager.h"
#include "core/WebRequestDirector.h"
#include "engine/ProcessReset.h"
#include "pitch/SimulationPitch.h"

namespace {

TEST(ProcessReset, ClearsTheGamesStaticState) {
    int calls = 0;
    EventsManager::OnBeginTurn.Add(&calls, "t", [&] { ++calls; });
    EventsManager::OnUpdate.Add(&calls, "t", [&] { ++calls; });  // kept by ClearAllEvents, not by the reset
    SimulationPitch::OnStartSimulation.Add(&calls, "t", [&] { ++calls; });
    GameInfoManager data;
    GameInfoManager::SetInstance(&data);
    ItCanOnlyBeOne::id = 7;
    GameManager::deviceClock = [] { return GameManager::DateTime{}; };
    PlayerManager::hooks.updateExp = [] {};
    GameVersionManager::showMessage = [](const GameVersionManager::Message&) {};
    GameVersionManager::openUrl = [](const std::string&) {};
    int webHooks = 0;
    WebRequestDirector::SetHooks({[&] { ++webHooks; }, {}, {}});
    CryptManager::SetPassword("Other1Pass2");

    engine::ResetProcessState();

    EventsManager::CastBeginTurn();
    EventsManager::CastUpdate();
    SimulationPitch::CastStartSimulation();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(GameInfoManager::Instance(), nullptr);
    EXPECT_EQ(ItCanOnlyBeOne::id, 0u);
    EXPECT_FALSE(GameManager::deviceClock);
    EXPECT_FALSE(PlayerManager::hooks.updateExp);
    EXPECT_FALSE(GameVersionManager::showMessage);
    EXPECT_FALSE(GameVersionManager::openUrl);
    WebRequestDirector::ShowNoInternet();
    EXPECT_EQ(webHooks, 0);
    EXPECT_EQ(CryptManager::password(), "Kv3nPitch7Q");
}

}  // namespace
