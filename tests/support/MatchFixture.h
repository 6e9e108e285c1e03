// A match on one device, headless, on the manual clock: the game manager with a profile (past the first
// matches, nick "Ann"), the shipped game data with the turn values the match tests read set to known
// numbers, the match director with its extended-time notice, the room client, a match screen under a UI
// root (the match's portrait virtual screen, 1920 units high) holding the two badges, the finish-turn
// warning, the time-out label and the card tray made from its template, and the pitch made from its
// template. A ScriptedAuthority drives the match. Header-only, for every test program that links the
// game.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cards/CardGame.h"
#include "cards/CardTrayTemplate.h"
#include "cards/FloorCardsContainer.h"
#include "cards/UICardGameManager.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/UpdateManager.h"
#include "engine/GameObject.h"
#include "engine/ProcessReset.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/GameSceneTemplate.h"
#include "match/NetworkDirector.h"
#include "match/PanelExtendedTime.h"
#include "match/PanelGame.h"
#include "match/PlayerController.h"
#include "match/UIPlayer.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "platform/Preferences.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameHooks.h"
#include "tests/support/ScriptedAuthority.h"

namespace testing_support {

class MatchTest : public EngineTest {
  public:
    // The gameplay values the match tests read, set in SetUp.
    static constexpr int32_t kInitialElixir = 4;
    static constexpr int32_t kNormalTurnElixir = 2;
    static constexpr int32_t kExtendedTurnElixir = 3;
    static constexpr int32_t kExtended2TurnElixir = 5;
    static constexpr int32_t kGoals = 3;

    GameManager* gameManager = nullptr;
    PlayerManager* profile = nullptr;
    GameInfoManager* data = nullptr;
    GameDirector* director = nullptr;
    NetworkDirector* network = nullptr;
    PanelGame* hud = nullptr;
    UIPlayer* badge1 = nullptr;
    UIPlayer* badge2 = nullptr;
    PanelExtendedTime* extendedNotice = nullptr;
    engine::UISystem* ui = nullptr;
    engine::UIRoot* uiRoot = nullptr;
    // The tray and its first hand card.
    UICardGameManager* cardBar = nullptr;
    CardGame* card = nullptr;
    GameScene* scene = nullptr;
    engine::AudioSystem* audio = nullptr;
    ScriptedAuthority authority;

  protected:
    // A test that draws the match loads the shipped atlases first, as the game does.
    virtual bool LoadsShippedAtlases() const { return false; }

    void SetUp() override {
        authority.Reset();
        EngineTest::SetUp();
        InstallGameHooks();
        prefs = std::make_unique<platform::Preferences>(folder.path() + "/prefs.db");
        platform::Preferences::SetCurrent(prefs.get());
        audio = engine->AddSystem<engine::AudioSystem>();
        engine->AddSystem<engine::TweenSystem>();
        ui = engine->AddSystem<engine::UISystem>();
        engine::PhysicsSystem::Get();
        // As the game does, before anything is built.
        if (LoadsShippedAtlases()) engine::UIResources::LoadAll();
        GameSceneTemplate::Register();
        BuildManagers();
        BuildHud();
        // The pitch exists from the first match on; the director hides it when it wakes and the
        // preparation shows it again.
        scene = GameScene::Instance();
        ASSERT_NE(scene, nullptr);
        scene->gameObject()->SetActive(false);
        Frame();
    }
    void TearDown() override {
        EngineTest::TearDown();
        prefs.reset();
    }

    // A fresh match fixture inside one test (for tables whose cases each need a new match).
    void Restart() {
        TearDown();
        engine::ResetProcessState();
        SetUp();
    }

    // What the match preparation does before the first turn state, in short: the device in the room, the
    // start message, the pitch shown and set up with the ball, the counters of a new match,
    // ConnectingPlayers.
    void PrepareMatch(int32_t myPlayerID = 1, bool vsIA = false) {
        authority.Connect();
        network->myPlayerID = myPlayerID;
        network->oppPlayerID = myPlayerID == 1 ? 2 : 1;
        director->gameState = Structs::GameState::Matchmaking;
        authority.StartMatch(vsIA);
        scene->gameObject()->SetActive(true);
        scene->Setup();
        if (scene->ball) scene->ball->Setup();
        director->gameState = Structs::GameState::ConnectingPlayers;
        director->idTurn = GameDirector::kNoTurnYet;
        director->numberCaps = static_cast<int32_t>(scene->playerMe->listCaps.size());
        director->numberGlobalTurn = 1;
        director->numberGlobalTurnPrev = 0;
        director->numberCurrentTurn = 1;
        Frame();
    }

    PlayerController* Side(int32_t side) const {
        return scene->listPlayers.at(static_cast<size_t>(side - 1)).get();
    }
    CapController* Cap(int32_t side, int32_t index) const {
        return Side(side)->listCaps.at(static_cast<size_t>(index)).get();
    }
    // One fixed step (the frame equals the fixed step).
    void Step() { Frame(engine::Time::fixedDeltaTime()); }
    // Frames of a fixed step each until `done` holds; false past maxSteps.
    bool StepUntil(const std::function<bool()>& done, int maxSteps = 3000) {
        for (int i = 0; i < maxSteps; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    [[nodiscard]] std::vector<std::string> Sounds() const { return audio->recorder()->PostedNames(); }
    [[nodiscard]] int CountSound(const std::string& name) const {
        int n = 0;
        for (const std::string& s : Sounds()) n += s == name ? 1 : 0;
        return n;
    }

  private:
    static std::string ShippedData() {
        std::ifstream in(std::string(KICKVALE_DATA_DIR) + "/gamedata/Info.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void BuildManagers() {
        engine::GameObject* managers = engine::GameObject::Create("GameManager");
        managers->AddComponent<UpdateManager>();
        gameManager = managers->AddComponent<GameManager>();
        data = managers->AddComponent<GameInfoManager>();
        ASSERT_TRUE(data->LoadCardStats(ShippedData()).Ok());
        GameInfoManager::SetInstance(data);
        auto& g = data->gameplayStat;
        g.initialElixir = kInitialElixir;
        g.normalTurnElixir = kNormalTurnElixir;
        g.extendedTurnElixir = kExtendedTurnElixir;
        g.extended2TurnElixir = kExtended2TurnElixir;
        g.goals = kGoals;
        profile = managers->AddComponent<PlayerManager>();
        profile->nickname = "Ann";
        profile->stats_matchs_wins = 5;
        network = managers->AddComponent<NetworkDirector>();
        director = managers->AddComponent<GameDirector>();
        extendedNotice = PanelExtendedTime::Create(nullptr);
        director->panelExtendedTime = extendedNotice;
        Frame();  // starts: the profile and the room client register in the game manager
    }

    UIPlayer* Badge(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        auto* badge = object->AddComponent<UIPlayer>();
        for (const char* part : {"TimeA", "TimeB"}) {
            badge->timeSprites.emplace_back(
                engine::GameObject::Create(part, object)->AddComponent<engine::UISprite>());
        }
        badge->listWidgetToBlack.emplace_back(
            engine::GameObject::Create("Back", object)->AddComponent<engine::UISprite>());
        badge->labPlayerName = engine::GameObject::Create("Name", object)->AddComponent<engine::UILabel>();
        badge->labPlayerScore = engine::GameObject::Create("Score", object)->AddComponent<engine::UILabel>();
        badge->imgDisconnected =
            engine::GameObject::Create("Disconnected", object)->AddComponent<engine::UISprite>();
        return badge;
    }

    void BuildHud() {
        engine::GameObject* rootObject = engine::GameObject::Create("UI Root");
        uiRoot = rootObject->AddComponent<engine::UIRoot>();
        uiRoot->manualHeight = 1920;
        rootObject->AddComponent<engine::UIPanel>();
        engine::GameObject* object = engine::GameObject::Create("PanelGame", rootObject);
        hud = object->AddComponent<PanelGame>();
        badge1 = Badge(object, "UIPlayer1");
        badge2 = Badge(object, "UIPlayer2");
        hud->uiPlayer1 = badge1;
        hud->uiPlayer2 = badge2;
        hud->finishTurnAdvise = engine::GameObject::Create("FinishTurnAdvise", object);
        hud->labTimeout = engine::GameObject::Create("LabTimeout", object)->AddComponent<engine::UILabel>();
        cardBar = CardTrayTemplate::Create(object);
        ASSERT_NE(cardBar, nullptr);
        card = cardBar->listCards.at(0).get();
        hud->uiCardGameManager = cardBar;
    }

    TempFolder folder;
    std::unique_ptr<platform::Preferences> prefs;
};

}  // namespace testing_support
