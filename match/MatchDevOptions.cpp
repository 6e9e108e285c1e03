#include "match/MatchDevOptions.h"

#include <cmath>
#include <fstream>
#include <vector>

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/GameScenes.h"
#include "core/SplashDirector.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/NetworkDirector.h"
#include "match/PlayerController.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "platform/Json.h"
#include "protocol/DataGameFromNet.h"

namespace {

MatchDevOptions::Options& Pending() {
    static MatchDevOptions::Options options;
    return options;
}

float Uniform(std::mt19937& random, float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random);
}

}  // namespace

void MatchDevOptions::Install(const Options& options) {
    Pending() = options;
    static int owner = 0;
    engine::SceneManager::sceneLoaded().Add(
        &owner, "MatchDevOptions", [](engine::Scene* scene, engine::LoadSceneMode) {
            GameManager* gm = GameManager::Instance();
            // After the loading routine, which empties the hub.
            if (!scene || scene->name() != SplashDirector::kMenuScene || !gm) return;
            if (gm->gameObject()->GetComponent<MatchDevOptions>()) return;
            gm->gameObject()->AddComponent<MatchDevOptions>()->options = Pending();
        });
}

void MatchDevOptions::Start() {
    random_.seed(options.autoplaySeed.value_or(0));
}

void MatchDevOptions::OnEnable() {
    EventsManager::OnBeginTurn.Add(this, &MatchDevOptions::BeginTurn);
    EventsManager::OnReconnectTurn.Add(this, &MatchDevOptions::BeginTurn);
    EventsManager::OnUpdate.Add(this, &MatchDevOptions::Tick);
}

void MatchDevOptions::OnDisable() {
    EventsManager::OnBeginTurn.Remove(this, &MatchDevOptions::BeginTurn);
    EventsManager::OnReconnectTurn.Remove(this, &MatchDevOptions::BeginTurn);
    EventsManager::OnUpdate.Remove(this, &MatchDevOptions::Tick);
}

void MatchDevOptions::BeginTurn() {
    GameDirector* director = GameDirector::Current();
    if (!options.autoplaySeed || !director) return;
    StartRoutine(Flick(director->numberGlobalTurn));
}

engine::Routine MatchDevOptions::Flick(int32_t globalTurn) {
    co_await engine::WaitForSeconds(Uniform(random_, kThinkMin, kThinkMax));
    GameDirector* director = GameDirector::Current();
    GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
    if (!director || !scene || director->numberGlobalTurn != globalTurn ||
        director->gameState != Structs::GameState::StrategyPhase || !scene->playerMe || !scene->ball) {
        co_return;
    }
    std::vector<CapController*> caps;
    for (const auto& ref : scene->playerMe->listCaps) {
        if (ref && ref->CanShoot()) caps.push_back(ref.get());
    }
    if (caps.empty()) co_return;
    if (!director->isMyTurn()) {
        // Now and then a defence move of a local cap, planned as a swipe would plan it.
        CapController* cap = caps[std::uniform_int_distribution<size_t>(0, caps.size() - 1)(random_)];
        if (Uniform(random_, 0.0f, 1.0f) < 0.3f) {
            if (NetworkDirector* network = NetworkDirector::Current()) {
                const float angle = Uniform(random_, 0.0f, 6.2831853f);
                network->DoMoveDefense(cap->idElement, engine::Vector2(std::cos(angle), std::sin(angle)));
            }
        }
        co_return;
    }
    // The cap best placed behind the ball towards the goal the local side attacks, now and then another.
    const engine::Vector3 ball = scene->ball->gameObject()->position();
    engine::GameObject* goal =
        scene->playerMe->IDPlayer == 1 ? scene->geoGoalP1.get() : scene->geoGoalP2.get();
    const engine::Vector3 g = goal ? goal->position() : ball;
    auto unit = [](float x, float y) {
        const float len = std::sqrt(x * x + y * y);
        return len > 0.0f ? engine::Vector2(x / len, y / len) : engine::Vector2(0.0f, 1.0f);
    };
    const engine::Vector2 toGoal = unit(g.x - ball.x, g.y - ball.y);
    CapController* cap = caps[std::uniform_int_distribution<size_t>(0, caps.size() - 1)(random_)];
    if (Uniform(random_, 0.0f, 1.0f) < 0.7f) {
        float best = -2.0f;
        for (CapController* c : caps) {
            const engine::Vector3 p = c->gameObject()->position();
            const engine::Vector2 toBall = unit(ball.x - p.x, ball.y - p.y);
            const float score = toBall.x * toGoal.x + toBall.y * toGoal.y;
            if (score > best) {
                best = score;
                cap = c;
            }
        }
    }
    const engine::Vector3 from = cap->gameObject()->position();
    const engine::Vector2 d = unit(ball.x - from.x, ball.y - from.y);
    const float force = Uniform(random_, kForceMin, kForceMax);
    engine::Log::Info("MatchDevOptions: autoplay: a flick in global turn " + std::to_string(globalTurn));
    // Whole numbers, as the drag of a finger gives them.
    cap->ShotWithDrag(engine::Vector2(std::round(d.x * force), std::round(d.y * force)));
}

void MatchDevOptions::Tick() {
    GameDirector* director = GameDirector::Current();
    if (finished_ || !director || director->gameState != Structs::GameState::FinishGame) return;
    finished_ = true;
    StartRoutine(Finish());
}

std::string MatchDevOptions::Report() {
    GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
    GameDirector* director = GameDirector::Current();
    NetworkDirector* network = NetworkDirector::Current();
    platform::Json report = platform::Json::object();
    report["p1Goals"] =
        scene && !scene->listPlayers.empty() && scene->listPlayers[0] ? scene->listPlayers[0]->goals : 0;
    report["p2Goals"] =
        scene && scene->listPlayers.size() > 1 && scene->listPlayers[1] ? scene->listPlayers[1]->goals : 0;
    report["globalTurns"] = director ? director->numberGlobalTurn : 0;
    const std::string snapshot = network ? network->lastTurnSnapshot : std::string();
    protocol::DataGameFromNet data;
    const bool read = !snapshot.empty() && data.Read(snapshot).Ok();
    report["snapshot"] = snapshot;
    report["checksum"] = read ? data.chk : 0.0f;
    report["player"] = network ? network->myPlayerID : 0;
    return platform::DumpJson(report, 2);
}

engine::Routine MatchDevOptions::Finish() {
    // The final score settles the sides' goals on the same frame; one more frame for its routines.
    co_await engine::NextFrame();
    if (!options.matchReport.empty()) {
        std::ofstream out(options.matchReport, std::ios::trunc);
        out << Report() << "\n";
        if (!out)
            engine::Log::Error("MatchDevOptions: the match report could not be written to " +
                               options.matchReport);
        engine::Log::Info("MatchDevOptions: match report written to " + options.matchReport);
    }
    if (options.exitAfterMatch) {
        engine::Log::Info("MatchDevOptions: the match is over; exiting");
        engine::Engine::Get().Quit();
    }
}
