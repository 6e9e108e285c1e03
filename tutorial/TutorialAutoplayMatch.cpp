// The autoplay's part in the scripted first match: it reads the hint that is up and does it with the
// pointer, as a finger would.
#include <cmath>
#include <string>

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
#include "pitch/CapController.h"
#include "tutorial/DialogTutorial.h"
#include "tutorial/HandTutorial.h"
#include "tutorial/TutorialAutoplay.h"
#include "tutorial/TutorialMatchDirector.h"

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
                // Along the hint: the hand's drag pulls back, the shot leaves the other way. A shot that
                // did not score is tried again a little to one side, then the other.
                static constexpr float kTurns[] = {0.0f,   4.0f,  -4.0f,  8.0f,  -8.0f,  12.0f, -12.0f, 16.0f,
                                                   -16.0f, 24.0f, -24.0f, 32.0f, -32.0f, 40.0f, -40.0f};
                constexpr int32_t kTurnCount = static_cast<int32_t>(sizeof(kTurns) / sizeof(kTurns[0]));
                const Vector2 ball = Flat(scene->ball->gameObject()->position());
                Vector2 d = hand ? Flat(hand->dragFrom() - hand->dragTo()) : Vector2();
                d = d.magnitude() > 0.0f ? d.normalized() : (ball - from).normalized();
                const float turn = kTurns[matchTries_[shot]++ % kTurnCount] * engine::Mathf::Deg2Rad;
                direction = Vector2(d.x * std::cos(turn) - d.y * std::sin(turn),
                                    d.x * std::sin(turn) + d.y * std::cos(turn));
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
