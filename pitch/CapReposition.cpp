/*
 * Moves a cap or the ball by script in two cooperating halves. The Reposition overloads store what
 * moves and how, then hand the points to StartReposition, which starts RepositionRoutine. The
 * routine waits out the delay, turns the collider off and starts either BallMove or the chain of
 * Leg and LegDone. Those signal their end by clearing isRepositioning_, which the routine polls
 * before it fixes the final pose and raises isRepositioned. The mover, the flags and both states
 * are members, so they describe one move at a time.
 */
#include "pitch/CapReposition.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "pitch/BallController.h"
#include "pitch/CapCharacter.h"
#include "pitch/CapController.h"
#include "pitch/CapDirection.h"
#include "pitch/CapEvents.h"
#include "pitch/CapPhysics.h"
#include "pitch/ElementsCap.h"

using engine::Vector2;
using engine::Vector3;

// Raised from the start, so a poller does not wait on an object that was given no move.
void CapReposition::Start() {
    isRepositioned = true;
}

void CapReposition::Reposition(Vector2 pos, float rotation, float timePos, float delay, bool resetCap,
                               bool animateRun) {
    // IsBall and the two controller pointers are left as they are here, so they must already be
    // set.
    SetFlags(resetCap, animateRun);
    StartReposition({pos}, rotation, timePos, delay);
}

void CapReposition::Reposition(BallController* ball, Vector2 pos, float rotation, float timePos,
                               float delay) {
    Reposition(ball, std::vector<Vector2>{pos}, rotation, timePos, delay);
}

void CapReposition::Reposition(BallController* ball, std::vector<Vector2> pos, float rotation, float timePos,
                               float delay) {
    IsBall = true;
    ballController = ball;
    // These flags are read in Leg and LegDone, which a ball move does not pass through.
    SetFlags(true, true);
    StartReposition(std::move(pos), rotation, timePos, delay);
}

void CapReposition::Reposition(CapController* cap, Vector2 pos, float rotation, float timePos, float delay,
                               bool resetCap) {
    Reposition(cap, std::vector<Vector2>{pos}, rotation, timePos, delay, resetCap, false);
}

void CapReposition::Reposition(CapController* cap, std::vector<Vector2> pos, float rotation, float timePos,
                               float delay, bool resetCap, bool animateRun) {
    IsBall = false;
    capController = cap;
    SetFlags(resetCap, animateRun);
    StartReposition(std::move(pos), rotation, timePos, delay);
}

void CapReposition::StartReposition(std::vector<Vector2> pos, float rotation, float timePos, float delay) {
    if (pos.empty()) {
        // Nothing to move to: the request is refused rather than left running for ever.
        engine::Log::Error("CapReposition.Reposition: no target point on '" + gameObject()->name() + "'");
        return;
    }
    // Both states change before the routine starts, so a caller that polls straight after the
    // request sees a move under way, even during the delay.
    isRepositioning_ = true;
    isRepositioned = false;
    // The routine, the legs and the tween callbacks share this one vector: LegDone erases points
    // that were reached, and the others see the change.
    StartRoutine(
        RepositionRoutine(std::make_shared<std::vector<Vector2>>(std::move(pos)), rotation, timePos, delay));
}

void CapReposition::SetCollider(bool enabled) {
    if (IsBall) {
        if (ballController) ballController->ColliderEnabled(enabled);
    } else if (capController && capController->capPhysics) {
        capController->capPhysics->ColliderEnabled(enabled);
    }
}

void CapReposition::SetRun(bool run) {
    CapCharacter* model =
        capController && capController->elements ? capController->elements->capCharacter.get() : nullptr;
    if (model) model->AnimateRun(run);
}

engine::Routine CapReposition::RepositionRoutine(Points points, float rotation, float timePos, float delay) {
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    // Comes after the delay, so the object still collides while it waits.
    SetCollider(false);
    if (IsBall) {
        StartRoutine(BallMove(points->back(), timePos));
    } else {
        Leg(points, timePos);
    }
    while (isRepositioning_) co_await engine::NextFrame();
    co_await engine::WaitForEndOfFrame();
    // By now the legs have erased each point but the last, so for a cap the front is its final
    // target.
    const Vector2 target = points->front();
    gameObject()->SetPosition(Vector3(target.x, target.y, 0.0f));
    gameObject()->SetLocalRotation(rotation);
    co_await engine::NextFrame();
    co_await engine::WaitForEndOfFrame();
    SetCollider(true);
    // Raised last, after the collider call, so whoever sees it true finds the whole sequence done.
    isRepositioned = true;
}

void CapReposition::Leg(Points points, float timePos) {
    const Vector2 target = points->front();
    if (capController) {
        // Raised for each leg, while the finish event comes once: a path of three points gives
        // three starts and one finish.
        if (capController->capEvents) capController->capEvents->CastOnStartReposition();
        if (CapDirection* direction = capController->capDirection) {
            direction->ResetHelpers();
            const Vector3 p = gameObject()->position();
            // The cap is turned toward its leg: from (1, 1) to a target at (4, 5) the direction is
            // (3, 4).
            direction->UpdateLastRotation(target - Vector2(p.x, p.y), CapDirection::RotationSpeed::Fast);
        }
        if (animateRun_) SetRun(true);
    }
    const Vector3 end(target.x, target.y, 0.0f);
    // With no tween system or no time the cap jumps, and LegDone is called directly, so a longer
    // path is run through to its last point within this call.
    if (!engine::TweenSystem::Current() || timePos <= 0) {
        gameObject()->SetPosition(end);
        LegDone(points, timePos);
        return;
    }
    // timePos is the time of one leg, not of the path: three points at 0.5 take 1.5 seconds.
    engine::DOMove(gameObject(), end, timePos)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, points, timePos] { LegDone(points, timePos); });
}

void CapReposition::LegDone(Points points, float timePos) {
    // One point left means that the last target was reached; the passing points of a longer path
    // do not reset the cap.
    if (points->size() == 1 && capController && resetCap_) {
        if (capController->capDirection) capController->capDirection->Setup();
        if (animateRun_) SetRun(false);
    }
    if (points->size() > 1) {
        points->erase(points->begin());
        Leg(points, timePos);
        return;
    }
    // Cleared before the finish event, so its listeners see isRepositioning() false, but
    // isRepositioned is still false because the routine has its final frames to run.
    isRepositioning_ = false;
    if (capController && capController->capEvents) capController->capEvents->CastOnFinishReposition();
}

// Each way out clears isRepositioning_; otherwise RepositionRoutine would poll for ever and the
// collider would stay off.
engine::Routine CapReposition::BallMove(Vector2 p, float timePos) {
    if (!ballController) {
        isRepositioning_ = false;
        co_return;
    }
    // A ball already on its spot is not hidden and shown again; the move ends after one frame.
    if (ballController->gameObject()->position() == Vector3(p.x, p.y, 0.0f)) {
        co_await engine::NextFrame();
        isRepositioning_ = false;
        co_return;
    }
    ballController->HideBall(true);
    // With timePos 0.5 the ball is away for 0.8 seconds.
    co_await engine::WaitForSeconds(timePos + kBallHiddenExtra);
    ballController->ShowBall(p);
    isRepositioning_ = false;
}
