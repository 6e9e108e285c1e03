// A practice match on one device, headless, on the manual clock: the pitch from its template (ten caps and
// the ball), the match screen from its template with the dealt hand and the elixir bar, the bot side.
//
// BM_MatchFrame: the CPU time of one frame mid-turn with a flick in flight (the flick is played again
// whenever everything has come to rest). Goal: under 1 ms.
// BM_PracticeMatchPeakMemory: the peak resident memory of the process after a practice match of 40 turns,
// each with a flick played to rest and the turn starts and ends of the match screen. Goal: under 150 MB.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "cards/UICardGameManager.h"
#include "core/DeckSlots.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/UpdateManager.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/GameSceneTemplate.h"
#include "match/NetworkDirector.h"
#include "match/PanelGame.h"
#include "match/PanelGameTemplate.h"
#include "match/PlayerController.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"

namespace {

using engine::GameObject;

struct PracticeMatch {
    std::unique_ptr<engine::Engine> engine;
    GameDirector* director = nullptr;
    GameScene* scene = nullptr;
    PanelGame* hud = nullptr;
    int turn = 0;

    PracticeMatch() {
        engine =
            std::make_unique<engine::Engine>(engine::EngineConfig{}, std::make_shared<engine::ManualClock>());
        engine->AddSystem<engine::AudioSystem>();
        engine->AddSystem<engine::TweenSystem>();
        engine->AddSystem<engine::UISystem>();
        engine::PhysicsSystem::Get();
        GameSceneTemplate::Register();
        GameObject* managers = GameObject::Create("GameManager");
        managers->AddComponent<UpdateManager>();
        managers->AddComponent<GameManager>();
        auto* data = managers->AddComponent<GameInfoManager>();
        std::ifstream in(std::string(KICKVALE_DATA_DIR) + "/gamedata/Info.json");
        std::stringstream text;
        text << in.rdbuf();
        if (!data->LoadCardStats(text.str()).Ok()) throw std::runtime_error("game data");
        GameInfoManager::SetInstance(data);
        auto* profile = managers->AddComponent<PlayerManager>();
        profile->nickname = "Ann";
        profile->stats_matchs_wins = 12;
        profile->stats_total_matches = 20;
        DeckSlots deck;
        deck.listCards = {2, 9, 13, 6, 20, 22, 5, 10};
        profile->listCardsSlots = {deck};
        managers->AddComponent<NetworkDirector>();
        director = managers->AddComponent<GameDirector>();
        engine->Step(1.0 / 30.0);

        GameObject* rootObject = GameObject::Create("UI Root");
        rootObject->AddComponent<engine::UIRoot>()->manualHeight = 1920;
        rootObject->AddComponent<engine::UIPanel>();
        hud = PanelGameTemplate::Create(rootObject);
        scene = GameScene::Instance();
        if (!hud || !scene) throw std::runtime_error("templates");

        director->matchOpponentType = Structs::MatchOpponentType::Practice;
        director->vsIA = true;
        director->gameState = Structs::GameState::ConnectingPlayers;
        scene->gameObject()->SetActive(true);
        scene->Setup();
        if (scene->ball) scene->ball->Setup();
        hud->Setup();
        hud->uiCardGameManager->ShowContainerCards();
        engine->StepFrames(60, 1.0 / 30.0);
        NextTurn();
    }

    // A turn of the local player starts, as a turn state does.
    void NextTurn() {
        ++turn;
        director->numberGlobalTurn = turn;
        director->numberCurrentTurn = turn;
        director->idTurn = 1;
        director->remainTurns = 40 - turn;
        director->currentTurnTime = director->maxTurnTime = 20.0;
        EventsManager::CastBeginTurn();
    }

    void Flick() {
        CapController* cap = scene->playerMe->listCaps[static_cast<size_t>(turn % 5)].get();
        cap->capPhysics->Velocity({turn % 2 ? 6.0f : -6.0f, 25.0f});
        director->gameState = Structs::GameState::ShotingPhase;
    }

    [[nodiscard]] bool AtRest() const {
        for (PlayerController* side : {scene->playerMe.get(), scene->playerOpp.get()}) {
            for (const auto& cap : side->listCaps) {
                if (cap && !cap->capPhysics->isStoped()) return false;
            }
        }
        return true;
    }
};

void BM_MatchFrame(benchmark::State& state) {
    PracticeMatch match;
    match.Flick();
    for (auto _ : state) {
        match.engine->Step(1.0 / 30.0);
        state.PauseTiming();
        if (match.AtRest()) match.Flick();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond);

void BM_PracticeMatchPeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        PracticeMatch match;
        for (int t = 0; t < 40; ++t) {
            match.Flick();
            for (int frame = 0; frame < 600; ++frame) {
                match.engine->Step(1.0 / 30.0);
                if (frame > 10 && match.AtRest()) break;
            }
            EventsManager::CastEndTurn();
            match.NextTurn();
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_PracticeMatchPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
