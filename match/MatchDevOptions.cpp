#include "match/MatchDevOptions.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

#include "bot/IABehaviour.h"
#include "bot/IAOfensive.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/GameScenes.h"
#include "core/SplashDirector.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/UISprite.h"
#include "match/ButtonExpression.h"
#include "match/CommandLinePlay.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/NetworkDirector.h"
#include "match/PanelGame.h"
#include "match/PanelGameover.h"
#include "match/PlayerController.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapSimulationCollider.h"
#include "pitch/PitchTemplates.h"
#include "pitch/SimulationPitch.h"
#include "platform/Json.h"
#include "protocol/DataGameFromNet.h"
#include "ui/PanelMessages.h"
#include "ui/PanelMessagesDirector.h"

namespace {

MatchDevOptions::Options& Pending() {
    static MatchDevOptions::Options options;
    return options;
}

float Uniform(std::mt19937& random, float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random);
}

engine::Vector2 Flat(const engine::GameObject* object) {
    const engine::Vector3 p = object->position();
    return {p.x, p.y};
}

// The drag of a flick from `from` towards `to`, `length` long, in whole numbers as a finger's drag gives.
engine::Vector2 DragTowards(engine::Vector2 from, engine::Vector2 to, float length) {
    const engine::Vector2 d(to.x - from.x, to.y - from.y);
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    const engine::Vector2 u =
        len > 0.0f ? engine::Vector2(d.x / len, d.y / len) : engine::Vector2(0.0f, 1.0f);
    return {std::round(u.x * length), std::round(u.y * length)};
}

}  // namespace

engine::Vector2 MatchDevOptions::StraightAtBall(const CapController& cap, const GameScene& scene,
                                                float force) {
    return DragTowards(Flat(cap.gameObject()), Flat(scene.ball->gameObject()), force);
}

std::optional<std::pair<CapController*, engine::Vector2>> MatchDevOptions::SearchShot(
    const std::vector<CapController*>& caps, const GameScene& scene) {
    IABehaviour* bot = scene.iaController.get();
    SimulationPitch* pitch = SimulationPitch::Instance();
    engine::GameObject* goal = scene.playerMe->IDPlayer == 1 ? scene.geoGoalP1.get() : scene.geoGoalP2.get();
    if (!bot || !pitch || !goal) return std::nullopt;
    // Twins for every cap as the pitch holds them now, switched on.
    if (std::any_of(caps.begin(), caps.end(), [pitch](CapController* c) { return !pitch->TwinOf(c); }))
        pitch->Build();
    SimulationPitch::CastStartSimulation();
    const engine::Vector2 ball = Flat(scene.ball->gameObject());
    const engine::Vector2 mouth(0.0f, goal->position().y);
    // Candidates: each cap at the point behind the ball from which the hit sends it at a place in the goal
    // mouth, or straight at the ball, each at a few drag lengths; tried in a seeded order.
    struct Candidate {
        CapController* cap;
        engine::Vector2 drag;
    };
    std::vector<Candidate> candidates;
    for (CapController* c : caps) {
        const float contact =
            CapController::GetRadiusCap(c->capPhysics ? c->capPhysics->CapSize : Structs::CapSize::Small) +
            PitchTemplates::kBallRadius;
        for (float force : {kForceMin, (kForceMin + kForceMax) * 0.5f, kForceMax}) {
            candidates.push_back({c, StraightAtBall(*c, scene, force)});
            for (float x : kMouthPlaces) {
                const engine::Vector2 toPlace = DragTowards(ball, {x, mouth.y}, 1000.0f);
                const engine::Vector2 behind(ball.x - toPlace.x / 1000.0f * contact,
                                             ball.y - toPlace.y / 1000.0f * contact);
                candidates.push_back({c, DragTowards(Flat(c->gameObject()), behind, force)});
            }
        }
    }
    std::shuffle(candidates.begin(), candidates.end(), random_);
    const bool side1 = scene.playerMe->IDPlayer == 1;
    std::vector<const CapController*> opponents;
    if (scene.playerOpp) {
        for (const auto& ref : scene.playerOpp->listCaps)
            if (ref) opponents.push_back(ref.get());
    }
    std::optional<Candidate> best;
    float bestDistance = 0.0f;
    int played = 0;
    for (const Candidate& candidate : candidates) {
        const IAOfensive::SimulationResult r =
            bot->iaOfensive.SimulateShot(candidate.cap, IAOfensive::ShotForce(candidate.cap, candidate.drag));
        const bool scores = side1 ? r.ownGoalSimulated : r.goalSimulated;
        const bool concedes = side1 ? r.goalSimulated : r.ownGoalSimulated;
        ++played;
        if (scores && !concedes) {
            lastSearch_ = "a goal on the hidden pitch after " + std::to_string(played) + " candidates";
            return std::make_pair(candidate.cap, candidate.drag);
        }
        if (concedes) continue;
        // Else the flick that leaves the ball nearest the goal mouth and far from the opponent's caps, which
        // would send it back.
        const float dx = r.ballPosition.x - mouth.x;
        const float dy = r.ballPosition.y - mouth.y;
        float clearance = kClearanceCap;
        for (const CapController* other : opponents) {
            if (const CapSimulationCollider* twin = pitch->TwinOf(other)) {
                const engine::Vector2 p = Flat(twin->gameObject());
                const float ox = p.x - r.ballPosition.x;
                const float oy = p.y - r.ballPosition.y;
                clearance = std::min(clearance, std::sqrt(ox * ox + oy * oy));
            }
        }
        const float distance = std::sqrt(dx * dx + dy * dy) - kClearanceWeight * clearance;
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    lastSearch_ = "no goal in " + std::to_string(played) + " candidates";
    if (!best) return std::nullopt;
    return std::make_pair(best->cap, best->drag);
}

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
    // Once a run, the first emote of the panel before the flick: the opponent's screen shows it.
    if (expressedInTurn_ < 0) {
        PanelGame* hud = PanelGame::isValid() ? PanelGame::Instance() : nullptr;
        ButtonExpression* button =
            hud && !hud->listButtonExpressions.empty() ? hud->listButtonExpressions[0].get() : nullptr;
        if (button) {
            expressedInTurn_ = globalTurn;
            engine::Log::Info("MatchDevOptions: autoplay: emote " + std::to_string(button->idEmoji) +
                              " tapped");
            button->OnClick();
        }
    }
    CapController* cap = caps[std::uniform_int_distribution<size_t>(0, caps.size() - 1)(random_)];
    engine::Vector2 drag = StraightAtBall(*cap, *scene, Uniform(random_, kForceMin, kForceMax));
    // Mostly a flick chosen by playing candidates on the hidden pitch; now and then a cap straight at the
    // ball.
    lastSearch_ = "straight at the ball";
    if (Uniform(random_, 0.0f, 1.0f) < kAimedShare) {
        if (auto shot = SearchShot(caps, *scene)) {
            cap = shot->first;
            drag = shot->second;
        }
    }
    engine::Log::Info("MatchDevOptions: autoplay: a flick in global turn " + std::to_string(globalTurn) +
                      " (" + lastSearch_ + ")");
    cap->ShotWithDrag(drag);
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
    // One answer a lost connection: the message stays counted as answered until the next connection.
    if (network && !network->lostForGood) answering_ = false;
    if (options.autoplaySeed && !options.exitAfterMatch && !answering_ && network && network->lostForGood) {
        answering_ = true;
        StartRoutine(AnswerLostConnection());
    }
    GameDirector* director = GameDirector::Current();
    if (finished_ || !director || director->gameState != Structs::GameState::FinishGame) return;
    finished_ = true;
    StartRoutine(Finish());
}

engine::Routine MatchDevOptions::AnswerLostConnection() {
    co_await engine::WaitForSecondsRealtime(kAnswerSeconds);
    GameManager* gm = GameManager::Instance();
    PanelMessages* box =
        gm && gm->panelMessagesDirector ? gm->panelMessagesDirector->panelMessages() : nullptr;
    if (!box) {
        engine::Log::Error("MatchDevOptions: autoplay: no disconnection message to answer");
        co_return;
    }
    // Its button restarts from the loading scene; the menu comes back and, in a run that pressed Play, Play
    // is pressed again.
    engine::Log::Info("MatchDevOptions: autoplay: the disconnection message is answered");
    box->ButtonOK();
    finished_ = false;
    co_await engine::WaitUntil([] {
        return engine::SceneManager::GetSceneByName(SplashDirector::kMenuScene) &&
               !engine::SceneManager::GetSceneByName(SplashDirector::kLoadingScene);
    });
    if (gm && gm->gameObject()) {
        if (CommandLinePlay* play = gm->gameObject()->GetComponent<CommandLinePlay>()) play->PlayAgain();
    }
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
        co_return;
    }
    // In a run that pressed Play, autoplay goes home from the result screen once its home button is up, as
    // a finger would.
    GameManager* gm = GameManager::Instance();
    if (!options.autoplaySeed || !gm || !gm->gameObject()->GetComponent<CommandLinePlay>()) co_return;
    for (;;) {
        PanelGameover* result = PanelGameover::Current();
        if (result && result->buttonMenu && result->buttonMenu->gameObject()->activeInHierarchy()) break;
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(kAnswerSeconds);
    if (PanelGameover* result = PanelGameover::Current()) {
        engine::Log::Info("MatchDevOptions: autoplay: home from the result screen");
        result->GoHome();
    }
}
