// The autoplay's part in the scripted first match: it reads the hint that is up and does it with the
// pointer, as a finger would.
#include <cmath>
#include <string>
#include <vector>

#include "cards/CardGame.h"
#include "cards/UICardGameManager.h"
#include "core/GameInfoManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Camera.h"
#include "engine/ui/UIRoot.h"
#include "match/GameScene.h"
#include "match/PanelGame.h"
#include "match/PlayerController.h"
#include "pitch/BallController.h"
#include "pitch/BallSimulationCollider.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapSimulationCollider.h"
#include "pitch/SimulationPitch.h"
#include "tutorial/DialogTutorial.h"
#include "tutorial/HandTutorial.h"
#include "tutorial/TutorialAutoplay.h"
#include "tutorial/TutorialMatchDirector.h"
#include "tutorial/TutorialMatchShots.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Phase = TutorialMatchDirector::Phase;

PanelGame* Hud() {
    return PanelGame::isValid() ? PanelGame::Instance() : nullptr;
}

DialogTutorial* Dialog(PanelGame* hud) {
    return hud && hud->dialogTutorial ? hud->dialogTutorial->GetComponent<DialogTutorial>() : nullptr;
}

Vector2 ScreenSize() {
    engine::Engine* e = engine::Engine::Current();
    return e ? Vector2(static_cast<float>(e->screenWidth()), static_cast<float>(e->screenHeight()))
             : Vector2();
}

// A widget's place on the screen: its position inside its UI root, in screen pixels, origin bottom-left.
Vector2 UiToScreen(const engine::GameObject* o) {
    Vector3 p;
    const engine::UIRoot* root = nullptr;
    for (const engine::GameObject* at = o; at; at = at->parent()) {
        if ((root = at->GetComponent<engine::UIRoot>())) break;
        p = at->localPosition() + Vector3(p.x * at->localScale().x, p.y * at->localScale().y, 0.0f);
    }
    const float a = root ? root->pixelSizeAdjustment() : 1.0f;
    const Vector2 screen = ScreenSize();
    return {p.x / a + screen.x / 2.0f, p.y / a + screen.y / 2.0f};
}

Vector2 WorldToScreen(Vector3 world) {
    GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
    engine::Camera* camera = scene && scene->mainCamera ? scene->mainCamera.get() : engine::Camera::main();
    if (!camera) return {};
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

CapController* MyCap(const TutorialMatchDirector& director, int32_t id) {
    const PlayerController* side = director.playerControlerP1.get();
    if (!side || id < 0 || static_cast<size_t>(id) >= side->listCaps.size()) return nullptr;
    return side->listCaps[static_cast<size_t>(id)].get();
}

Vector2 Flat(Vector3 v) {
    return {v.x, v.y};
}

// The length of a drag that gives a flick its full force.
float FullDrag() {
    const GameInfoManager* data = GameInfoManager::Instance();
    return data ? static_cast<float>(data->gameplayStat.maxRangeShoot) : TutorialAutoplay::kFlickPixels;
}

// The shot vector a full drag along `direction` gives the cap (before the cap's force scales it).
Vector2 FullShot(Vector2 direction) {
    const GameInfoManager* data = GameInfoManager::Instance();
    const float range =
        data ? static_cast<float>(data->gameplayStat.maxRangeShoot - data->gameplayStat.minRangeShoot)
             : TutorialAutoplay::kFlickPixels;
    return {std::round(direction.x * range), std::round(direction.y * range)};
}

// The point the cap has to reach for the ball to leave toward the middle of the goal side 1 attacks.
Vector2 GhostBall(const BallController& ball, const CapController& cap, const GameScene& scene) {
    const Vector2 at = Flat(ball.gameObject()->position());
    const Vector2 goal = scene.geoGoalP1 ? Flat(scene.geoGoalP1->position()) : Vector2(0.0f, 1.0f);
    const float reach = ball.Radius() + (cap.capPhysics ? cap.capPhysics->Radius() : 0.0f);
    return at - (goal - at).normalized() * reach;
}

// The directions of a full flick of `cap` that score on the match's hidden pitch, nearest the ghost ball's
// first; each is played with the script's snapping into `window`, as the real shot is.
std::vector<Vector2> ScoringShots(CapController& cap, Vector2 ghost, tutorial_match::ShotWindow window) {
    std::vector<Vector2> scoring;
    SimulationPitch* pitch = SimulationPitch::Instance();
    if (!pitch || !cap.capPhysics) return scoring;
    if (pitch->caps().empty()) pitch->Build();
    CapSimulationCollider* twin = pitch->TwinOf(&cap);
    if (!twin) return scoring;
    if (BallSimulationCollider* ball = pitch->ball();
        ball && ball->gameObject()->layer() != SimulationPitch::kBallTwinLayer)
        ball->gameObject()->SetLayer(SimulationPitch::kBallTwinLayer);
    // The player's shot in its turn: the cap's touch kicks the ball as the real one does.
    pitch->record.selected = twin;
    pitch->record.selectedInTurn = true;
    pitch->record.strategyPhase = true;
    const float low = std::floor(cap.characterStats.force * 0.5f);
    const float force = engine::Mathf::Clamp(cap.capPhysics->Force, low, CapController::kMaxShotForce) *
                        CapController::SizeFactor(cap.capPhysics->CapSize);
    const bool side1 = !cap.playerController || cap.playerController->IDPlayer == 1;
    const Vector2 towards = ghost - Flat(cap.gameObject()->position());
    const float base = std::atan2(towards.y, towards.x) * engine::Mathf::Rad2Deg;
    // Half a degree at a time to each side of the ghost ball, a quarter turn each way.
    constexpr int32_t kSteps = 180;
    for (int32_t i = 0; i <= 2 * kSteps; ++i) {
        const float off = (i % 2 == 0 ? 0.5f : -0.5f) * static_cast<float>((i + 1) / 2);
        const float a = (base + off) * engine::Mathf::Deg2Rad;
        const Vector2 direction(std::cos(a), std::sin(a));
        const Vector2 shot = tutorial_match::SnapShot(FullShot(direction), window);
        pitch->ResetTwins();
        twin->DoShot(shot * force);
        pitch->record.ClearOutcome();
        for (int32_t step = 0; step < 10000 && !pitch->Step(); ++step) {
        }
        if (side1 ? pitch->record.ownGoalSimulated : pitch->record.goalSimulated)
            scoring.push_back(direction);
    }
    pitch->ResetTwins();
    return scoring;
}

}  // namespace

bool TutorialAutoplay::MatchHint(TutorialMatchDirector* director) {
    if (!director->isActiveAndEnabled()) return false;
    PanelGame* hud = Hud();
    DialogTutorial* dialog = Dialog(hud);
    HandTutorial* hand = hud ? hud->handTutorial.get() : nullptr;
    const bool hint = (dialog && dialog->isShown()) || (hand && (hand->isDragging() || hand->isSliding()));
    if (!hint) {
        hintSeen_ = -1.0f;
        return true;
    }
    const float now = engine::Time::time();
    if (hintSeen_ < 0.0f) hintSeen_ = now;
    if (now - hintSeen_ < kReadSeconds) return true;
    hintSeen_ = -1.0f;
    busy_ = true;
    StartRoutine(ActInMatch(director));
    return true;
}

engine::Routine TutorialAutoplay::ActInMatch(TutorialMatchDirector* director) {
    engine::Ref<TutorialMatchDirector> ref(director);
    PanelGame* hud = Hud();
    DialogTutorial* dialog = Dialog(hud);
    HandTutorial* hand = hud ? hud->handTutorial.get() : nullptr;
    const Phase phase = director->phase;
    if (dialog && dialog->isShown()) {
        engine::Log::Info("TutorialAutoplay: taps the coach dialog");
        const Vector2 centre = ScreenSize() * 0.5f;
        co_await Drag(centre, centre, 0.0f);
    } else if (phase == Phase::ShowSummonGordon || phase == Phase::ShowSummonColm ||
               phase == Phase::ShowSummonEngy) {
        // The card the script allows onto the cap it opened.
        const int32_t slot = phase == Phase::ShowSummonGordon ? 0 : phase == Phase::ShowSummonColm ? 1 : 2;
        const int32_t capId = phase == Phase::ShowSummonGordon ? 2 : phase == Phase::ShowSummonColm ? 1 : 4;
        UICardGameManager* bar = hud ? hud->uiCardGameManager.get() : nullptr;
        CardGame* card = bar && static_cast<size_t>(slot) < bar->listCards.size()
                             ? bar->listCards[static_cast<size_t>(slot)].get()
                             : nullptr;
        CapController* cap = MyCap(*director, capId);
        if (card && cap) {
            engine::Log::Info("TutorialAutoplay: carries card " + std::to_string(slot) + " onto cap " +
                              std::to_string(capId));
            co_await Drag(UiToScreen(card->gameObject()), WorldToScreen(cap->gameObject()->position()),
                          kDragSeconds);
        }
    } else if (phase == Phase::ShowShotColm || phase == Phase::ShowShotEngy) {
        const int32_t shot = phase == Phase::ShowShotColm ? 0 : 1;
        CapController* cap = MyCap(*director, shot == 0 ? 1 : 4);
        GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
        if (cap && scene && scene->ball && scene->geoGoalP1) {
            const Vector2 from = Flat(cap->gameObject()->position());
            Vector2 direction;
            if (missMatch_[shot]) {
                // Wide on purpose: along the goal line's direction, away from the ball.
                missMatch_[shot] = false;
                const float side = Flat(scene->ball->gameObject()->position()).x < from.x ? 1.0f : -1.0f;
                direction = Vector2(side, -0.2f).normalized();
                engine::Log::Info("TutorialAutoplay: shoots wide on purpose");
            } else {
                // At the ball, so that it leaves for the goal: the full flicks that score on the hidden
                // pitch, nearest the ghost ball first; a shot that did not score anyway is tried again with
                // the next one, and with none the cap goes at the ghost ball itself.
                const Vector2 ball = Flat(scene->ball->gameObject()->position());
                const Vector2 ghost = GhostBall(*scene->ball, *cap, *scene);
                const std::vector<Vector2> scoring = ScoringShots(
                    *cap, ghost,
                    shot == 0 ? tutorial_match::ShotWindow::First : tutorial_match::ShotWindow::Second);
                const int32_t tries = matchTries_[shot]++;
                if (scoring.empty()) {
                    // A little to one side of the ghost ball, then the other, further at each retry.
                    static constexpr float kTurns[] = {0.0f,  3.0f,   -3.0f, 6.0f,  -6.0f,
                                                       10.0f, -10.0f, 15.0f, -15.0f};
                    constexpr int32_t kTurnCount = static_cast<int32_t>(sizeof(kTurns) / sizeof(kTurns[0]));
                    const Vector2 d = (ghost - from).normalized();
                    const float turn = kTurns[tries % kTurnCount] * engine::Mathf::Deg2Rad;
                    direction = Vector2(d.x * std::cos(turn) - d.y * std::sin(turn),
                                        d.x * std::sin(turn) + d.y * std::cos(turn));
                } else {
                    direction = scoring[static_cast<size_t>(tries) % scoring.size()];
                }
                engine::Log::Info("TutorialAutoplay: " + std::to_string(scoring.size()) +
                                  " scoring flicks on the hidden pitch");
                engine::Log::Info(
                    "TutorialAutoplay: shoots at the goal at " +
                    std::to_string(std::atan2(direction.y, direction.x) * engine::Mathf::Rad2Deg) +
                    " degrees from (" + std::to_string(from.x) + ", " + std::to_string(from.y) +
                    "), the ball at (" + std::to_string(ball.x) + ", " + std::to_string(ball.y) + ")");
            }
            const Vector2 start = WorldToScreen(cap->gameObject()->position());
            // The drag pulls back: the cap leaves the other way.
            co_await Drag(start, start - direction * FullDrag(), kDragSeconds);
        }
    } else if (hand && hand->isSliding()) {
        const int32_t capId = phase == Phase::ShowPreDefense ? 2 : 3;
        if (CapController* cap = MyCap(*director, capId)) {
            const Vector3 along = hand->dragTo() - hand->dragFrom();
            const Vector2 start = WorldToScreen(cap->gameObject()->position());
            engine::Log::Info("TutorialAutoplay: swipes the defence of cap " + std::to_string(capId));
            co_await Drag(start, start + Vector2(along.x, along.y).normalized() * 150.0f, kSwipeSeconds);
        }
    }
    co_await engine::WaitForSeconds(1.0f);
    busy_ = false;
}
