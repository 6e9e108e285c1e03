// The whole start-up against the real local web service: the boot scene, the loading scene and an empty
// menu, with the analytics SDK of the device and the data folder in the test's folder. What the routine
// shows or schedules through other subsystems (messages, reminders, the disconnection) is recorded.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/CryptManager.h"
#include "core/GameManager.h"
#include "core/GameScenes.h"
#include "core/GameVersionManager.h"
#include "core/PlayerManager.h"
#include "core/SplashDirector.h"
#include "core/StartupHooks.h"
#include "core/WebRequestDirector.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIResources.h"
#include "menu/MenuScene.h"
#include "platform/LocalAnalyticsSdk.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "services/webservice/EmbeddedServer.h"
#include "tests/support/GameCoreFixture.h"
#include "ui/PanelMessages.h"

namespace startup_test {

struct Reminder {
    std::string id;
    long hours;
};

class StartupTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        engine::Settings::Global().Set("deviceId", "DEVICE-7");
        platform::DataFolder::SetDataFolder(folder.path());
        platform::LocalAnalyticsSdk::Options options;
        options.remoteValuesFile = folder.path() + "/no_remote_values.json";
        sdk = engine->AddSystem<platform::LocalAnalyticsSdk>(options);
        engine::UIResources::LoadAll(std::string(KICKVALE_DATA_DIR) + "/ui");
        RegisterGameScenes();
        RegisterMenuScene();
        core::Startup().createNotification = [this](const std::string& id, const std::string&,
                                                    const std::string&, std::chrono::seconds delay) {
            reminders.push_back({id, static_cast<long>(delay.count() / 3600)});
        };
        engine::Settings::Global().Set("systemLanguage", "English");
        WebRequestDirector::SetHooks(
            {[] {}, [] {}, [this](const std::string& code) { disconnections.push_back(code); }});
    }
    void TearDown() override {
        GameCoreTest::TearDown();
        server.reset();
    }

    // The local web service, configured by `adjust`, with the game pointed at it.
    void StartService(const std::function<void(webservice::ServiceConfig&)>& adjust = {}) {
        webservice::ServiceConfig config;
        config.passphrase = CryptManager::password();
        config.gameDataFile = std::string(KICKVALE_DATA_DIR) + "/gamedata/Info.json";
        config.versionData = 1;
        config.chestDataFile = std::string(KICKVALE_DATA_DIR) + "/gamedata/Chests.json";
        config.leagueDataFile = std::string(KICKVALE_DATA_DIR) + "/gamedata/Leagues.json";
        config.seasonDataFile = std::string(KICKVALE_DATA_DIR) + "/gamedata/Seasons.json";
        config.bundleFolder = std::string(KICKVALE_DATA_DIR) + "/bundles";
        if (adjust) adjust(config);
        auto started = webservice::EmbeddedServer::Start(config);
        ASSERT_TRUE(started.Ok()) << started.Error();
        server = std::move(started).Value();
        engine::Settings::Global().Set(GameVersionManager::kVersionUrlSetting, server->versionUrl());
    }

    void Boot() { engine::SceneManager::LoadSceneAsync(kBootScene); }

    // Steps frames of dt seconds (manual clock) until cond holds; false after 20 s of wall time.
    bool PumpUntil(const std::function<bool()>& cond, double dt = 0.1) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!cond()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame(dt);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return true;
    }
    // Some frames with real I/O in flight allowed to finish.
    void PumpFor(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) {
            Frame(dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // The menu is up and the loading scene gone.
    static bool MenuUp() {
        return engine::SceneManager::GetSceneByName("1-Menu") &&
               !engine::SceneManager::GetSceneByName(SplashDirector::kLoadingScene);
    }

    // The progress values the routine reached, in order, from its log lines.
    static std::vector<int> Progress(const engine::LogCapture& log) {
        std::vector<int> values;
        const std::string marker = "SplashDirector: progress ";
        for (const auto& [level, line] : log.Lines()) {
            if (line.rfind(marker, 0) != 0) continue;
            const std::string rest = line.substr(marker.size());
            if (auto n = platform::ParseInteger(rest.substr(0, rest.find(' ')))) values.push_back(int(*n));
        }
        return values;
    }

    // The message boxes on screen, oldest first.
    std::vector<PanelMessages*> Boxes() const {
        std::vector<PanelMessages*> boxes;
        for (engine::Component* c : engine->ActiveComponents()) {
            if (auto* box = dynamic_cast<PanelMessages*>(c); box && box->isShowing) boxes.push_back(box);
        }
        return boxes;
    }
    std::vector<std::string> BoxTitles() const {
        std::vector<std::string> titles;
        for (PanelMessages* box : Boxes()) titles.push_back(box->labTitle->text());
        return titles;
    }

    platform::LocalAnalyticsSdk* sdk = nullptr;
    std::unique_ptr<webservice::EmbeddedServer> server;
    std::vector<Reminder> reminders;
    std::vector<std::string> disconnections;
};

}  // namespace startup_test
