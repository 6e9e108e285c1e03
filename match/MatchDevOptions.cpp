#include "match/MatchDevOptions.h"

#include <algorithm>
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
#include "pitch/CapPhysics.h"
#include "pitch/PitchTemplates.h"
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
    // The scripted first match has its own autoplay, which follows its hints.
    if (director->matchOpponentType == Structs::MatchOpponentType::Tutorial && !director->vsIA) return;
    StartRoutine(Flick(director->numberGlobalTurn));
}

engine::Routine MatchDevOptions::Flick(int32_t globalTurn) {
    // Not before the local preparation is over, however early the turn came: the caps are not in place
    // before it, and a finger cannot reach them under the versus screen.
    co_await engine::WaitUntil([] {
        GameDirector* d = GameDirector::Current();
        return !d || !d->startMatchRoutine.IsRunning();
    });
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
    // Mostly an aimed flick: of the places in the goal mouth and the local caps, the pair whose cap hits
    // the ball most squarely towards that place along lines other caps leave free; the cap is sent at the
    // point behind the ball from which the hit pushes it there. Now and then a cap straight at the ball.
    const engine::Vector3 ball3 = scene->ball->gameObject()->position();
    const engine::Vector2 ball(ball3.x, ball3.y);
    engine::GameObject* goal =
        scene->playerMe->IDPlayer == 1 ? scene->geoGoalP1.get() : scene->geoGoalP2.get();
    const float goalY = goal ? goal->position().y : ball.y;
    auto unit = [](engine::Vector2 v) {
        const float len = std::sqrt(v.x * v.x + v.y * v.y);
        return len > 0.0f ? engine::Vector2(v.x / len, v.y / len) : engine::Vector2(0.0f, 1.0f);
    };
    auto dot = [](engine::Vector2 a, engine::Vector2 b) { return a.x * b.x + a.y * b.y; };
    auto position = [](const CapController* c) {
        const engine::Vector3 p = c->gameObject()->position();
        return engine::Vector2(p.x, p.y);
    };
    auto radius = [](const CapController* c) {
        return CapController::GetRadiusCap(c->capPhysics ? c->capPhysics->CapSize : Structs::CapSize::Small);
    };
    std::vector<const CapController*> everyCap;
    for (const auto& side : scene->listPlayers) {
        if (!side) continue;
        for (const auto& ref : side->listCaps) {
            if (ref) everyCap.push_back(ref.get());
        }
    }
    // True when no cap but `moving` lies within `room` of the path from a to b.
    auto clear = [&](engine::Vector2 a, engine::Vector2 b, float room, const CapController* moving) {
        const engine::Vector2 ab(b.x - a.x, b.y - a.y);
        const float length2 = dot(ab, ab);
        for (const CapController* other : everyCap) {
            if (other == moving) continue;
            const engine::Vector2 p = position(other);
            const float t =
                length2 > 0.0f ? std::clamp(dot({p.x - a.x, p.y - a.y}, ab) / length2, 0.0f, 1.0f) : 0.0f;
            const engine::Vector2 nearest(a.x + ab.x * t - p.x, a.y + ab.y * t - p.y);
            if (std::sqrt(dot(nearest, nearest)) < room + radius(other)) return false;
        }
        return true;
    };
    CapController* cap = caps[std::uniform_int_distribution<size_t>(0, caps.size() - 1)(random_)];
    engine::Vector2 aim = ball;
    if (Uniform(random_, 0.0f, 1.0f) < kAimedShare) {
        float best = -10.0f;
        for (float x : {-2.5f, -1.25f, 0.0f, 1.25f, 2.5f}) {
            const engine::Vector2 target(x, goalY);
            const engine::Vector2 toTarget = unit({target.x - ball.x, target.y - ball.y});
            for (CapController* c : caps) {
                const float contact = radius(c) + PitchTemplates::kBallRadius;
                const engine::Vector2 behind(ball.x - toTarget.x * contact, ball.y - toTarget.y * contact);
                const engine::Vector2 from = position(c);
                float score = dot(unit({behind.x - from.x, behind.y - from.y}), toTarget);
                if (clear(ball, target, PitchTemplates::kBallRadius, c)) score += 1.0f;
                if (clear(from, behind, radius(c), c)) score += 0.5f;
                if (score > best) {
                    best = score;
                    cap = c;
                    aim = behind;
                }
            }
        }
    }
    const engine::Vector2 from = position(cap);
    const engine::Vector2 d = unit({aim.x - from.x, aim.y - from.y});
    const float force = Uniform(random_, kForceMin, kForceMax);
    engine::Log::Info("MatchDevOptions: autoplay: a flick in global turn " + std::to_string(globalTurn));
    // Whole numbers, as the drag of a finger gives them.
    cap->ShotWithDrag(engine::Vector2(std::round(d.x * force), std::round(d.y * force)));
}

void MatchDevOptions::Tick() {
    NetworkDirector* network = NetworkDirector::Current();
    if (options.exitAfterMatch && !finished_ && network && network->lostForGood) {
        finished_ = true;
        exitCode_ = kLostExitCode;
        engine::Log::Error("MatchDevOptions: the connection is lost; exiting");
        engine::Engine::Get().Quit();
        return;
    }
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
