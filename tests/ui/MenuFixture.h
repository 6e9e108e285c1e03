// A scripted menu session: the engine's modules (a headless window when a test draws), the shipped atlases,
// fonts and texts, an empty preference store, the game manager with the analytics parameter store and a
// profile, hand-made game data, and the menu scene "1-Menu" loaded and set up as the loading routine does.
// Frames are 50 ms; the pointer is driven in screen pixels.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/CorvathUtils.h"
#include "core/EasyLocalizationDataBase.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "core/UpdateManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "engine/window/EngineModules.h"
#include "engine/window/WindowSystem.h"
#include "menu/MenuDirector.h"
#include "menu/MenuScene.h"
#include "menu/PanelMenu.h"
#include "menu/PanelScreens.h"
#include "tests/support/GameCoreFixture.h"
#include "ui/AndroidBack.h"

namespace menu_test {

inline constexpr double kFrame = 0.05;

// Common cards are levelled 1..13 on their own scale, rare 1..11, epic 1..8, legendary 1..5; an upgrade
// from level L needs 2 x L copies.
inline void FillCardData(GameInfoManager& data) {
    data.economyStat.maxLevelCards = 13;
    data.economyStat.levelRare = 3;
    data.economyStat.levelEpic = 6;
    data.economyStat.levelLegendary = 9;
    data.economyStat.upgradeCards.clear();
    for (int32_t level = 1; level <= 13; ++level) {
        GameInfoManager::EconomyUpgradeCard row;
        row.level = level;
        row.cards = 2 * level;
        data.economyStat.upgradeCards.push_back(row);
    }
}

class MenuTest : public GameCoreTest {
  protected:
    // A 540 x 960 window; the menu's virtual screen is 720 x 1280, so one pixel is 4/3 of a UI unit.
    virtual bool Draws() const { return false; }
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.screenWidth = 540;
        c.screenHeight = 960;
        return c;
    }

    void SetUp() override {
        GameCoreTest::SetUp();
        engine::WindowOptions window;
        window.headless = true;
        windowSystem = engine::InstallEngineModules(*engine, Draws() ? &window : nullptr);
        ui = engine::UISystem::Get();
        audio = engine::AudioSystem::Current();
        engine::UIResources::LoadAll(std::string(KICKVALE_DATA_DIR) + "/ui");
        ASSERT_EQ(audio->LoadBanks(std::string(KICKVALE_DATA_DIR) + "/audio"), 1);
        FillCardData(data);
        GameInfoManager::SetInstance(&data);
        prefs->SetString(GameManager::kKeyCurrentLanguage, "en");

        engine::GameObject* managerObject = engine::GameObject::Create("GameManager");
        gm = managerObject->AddComponent<GameManager>();
        managerObject->AddComponent<UpdateManager>();
        store = managerObject->AddComponent<PersistentDataObject>();
        managerObject->AddComponent<AndroidBack>();
        player = managerObject->AddComponent<PlayerManager>();
        // The shop's daily section renews itself only when a test makes it due.
        player->autoRefreshShop = std::chrono::system_clock::now() + std::chrono::hours(24);
        Frame(kFrame);
        store->InitParameters();
        gm->ActiveLanguage();
    }
    // Loads the menu scene and sets it up, as the loading routine does once the scene is awake.
    void OpenMenu() {
        RegisterMenuScene();
        engine::SceneManager::LoadSceneAsync(kMenuScene);
        Run(0.1);
        menu = MenuDirector::Instance();
        ASSERT_NE(menu, nullptr);
        menu->Setup();
        screens = menu->panelMenu->panelScreens.get();
        Run(1.0);
    }

    // Steps whole frames for `seconds` of game time.
    void Run(double seconds) {
        for (double t = 0.0; t + kFrame / 2 < seconds; t += kFrame) Frame(kFrame);
    }

    // Screen pixels (origin bottom-left) of a widget's object.
    engine::Vector2 ScreenOf(const engine::GameObject* go) const {
        return menu->rootMenu->UIToScreen(go->position());
    }
    // A tap: press and release a frame apart, as a finger does.
    void Tap(engine::Vector2 at) {
        ui->PointerDown(at);
        Frame(kFrame);
        ui->PointerUp(at);
        Frame(kFrame);
    }
    void Tap(const engine::GameObject* go) { Tap(ScreenOf(go)); }
    // A drag across the screen in `steps` moves of a frame each.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 6) {
        ui->PointerDown(from);
        Frame(kFrame);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            ui->PointerMove(from + (to - from) * t);
            Frame(kFrame);
        }
        ui->PointerUp(to);
        Frame(kFrame);
    }

    std::string AnalyticsScreen() const {
        return store->GetString(PersistentDataObject::STRING_PARAMS::commonScreen);
    }
    std::vector<std::string> Posted() const { return audio->recorder()->PostedNames(); }

    GameInfoManager data;
    engine::WindowSystem* windowSystem = nullptr;
    engine::UISystem* ui = nullptr;
    engine::AudioSystem* audio = nullptr;
    GameManager* gm = nullptr;
    PersistentDataObject* store = nullptr;
    PlayerManager* player = nullptr;
    MenuDirector* menu = nullptr;
    PanelScreens* screens = nullptr;
};

}  // namespace menu_test
