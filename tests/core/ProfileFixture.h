// The own profile on a tiny game: hand-made game data (levels, stadiums), the game manager with a version
// manager pointing at a web service, and a PlayerManager. The web service is the real local one, or a
// scripted server when a test needs answers the real one never gives.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/CryptManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/PlayerManager.h"
#include "core/WebRequestDirector.h"
#include "engine/GameObject.h"
#include "platform/Json.h"
#include "services/webservice/EmbeddedServer.h"
#include "services/webservice/WebService.h"
#include "tests/support/GameCoreFixture.h"
#include "tests/support/HangGuard.h"

namespace profile_test {

using Json = platform::Json;

// Stadium thresholds 0, 100, 300, 600, 1000; player levels need 100 experience each; level cap 13.
inline void FillGameData(GameInfoManager& data) {
    data.economyStat.maxLevelCards = 13;
    data.economyStat.playerLevels.clear();
    for (int32_t level = 1; level <= 13; ++level) {
        GameInfoManager::EconomyPlayerLevel row;
        row.level = level;
        row.exp = 100;
        data.economyStat.playerLevels.push_back(row);
    }
    data.listStadiums.clear();
    for (int32_t cups : {0, 100, 300, 600, 1000}) {
        GameInfoManager::StadiumStat stadium;
        stadium.idStadium = static_cast<int32_t>(data.listStadiums.size());
        stadium.cups = cups;
        data.listStadiums.push_back(stadium);
    }
}

class ProfileTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        FillGameData(data);
        GameInfoManager::SetInstance(&data);
        PlayerManager::hooks.checkConnectionAndReconnect = [this](const std::string& place) {
            reconnects.push_back(place);
        };
        WebRequestDirector::SetHooks(
            {[] {}, [] {}, [this](const std::string& code) { disconnections.push_back(code); }});
    }
    void TearDown() override {
        GameCoreTest::TearDown();
        server.reset();
    }

    void StartService(const std::string& database = ":memory:") {
        webservice::ServiceConfig config;
        config.passphrase = CryptManager::password();
        config.databasePath = database;
        config.gameDataFile = std::string(KICKVALE_DATA_DIR) + "/gamedata/Info.json";
        auto started = webservice::EmbeddedServer::Start(config);
        ASSERT_TRUE(started.Ok()) << started.Error();
        server = std::move(started).Value();
        baseUrl = server->baseUrl();
    }

    // The game manager, the version manager (base address = baseUrl) and the profile, started.
    PlayerManager* MakePlayer() {
        auto* object = engine::GameObject::Create("GameManager");
        object->AddComponent<GameManager>();
        auto* version = object->AddComponent<GameVersionManager>();
        version->urlWS = baseUrl;
        player = object->AddComponent<PlayerManager>();
        Frame();
        return player;
    }

    // Steps frames of dt (manual clock; 0 lets no game time pass, so no timer fires) until cond holds.
    // The wall-time bound only turns a hang into a failure.
    bool PumpUntil(const std::function<bool()>& cond, double dt = 0.1) {
        auto deadline = std::chrono::steady_clock::now() + testing_support::kHangGuard;
        while (!cond()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame(dt);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    // The profile as the service holds it.
    Json Stored(int64_t id) {
        auto lock = server->service().store().Lock();
        auto p = server->service().store().LoadPlayer(id);
        return p ? p->profile : Json();
    }

    // The profile kept on the device under "PLAYER_DATA".
    Json DeviceCopy() {
        auto plain = CryptManager::DecryptString(prefs->GetString(PlayerManager::kKeyPlayerData));
        if (!plain) return Json();
        auto parsed = platform::ParseJson(plain.Value());
        return parsed ? parsed.Value() : Json();
    }

    std::vector<std::string> PoolKeys() const {
        std::vector<std::string> keys;
        if (player && player->poolSaveData)
            for (const FieldValue& pair : player->poolSaveData->listFieldsValues) keys.push_back(pair.key);
        return keys;
    }
    std::string PoolValue(const std::string& key) const {
        if (player && player->poolSaveData)
            for (const FieldValue& pair : player->poolSaveData->listFieldsValues)
                if (pair.key == key) return pair.value;
        return "<none>";
    }

    GameInfoManager data;
    std::unique_ptr<webservice::EmbeddedServer> server;
    std::string baseUrl = "http://127.0.0.1:1/";
    PlayerManager* player = nullptr;
    std::vector<std::string> reconnects;
    std::vector<std::string> disconnections;
};

}  // namespace profile_test
