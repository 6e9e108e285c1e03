/*
 * Chooses between two wirings by the first trigger. In ball mode the owner's OnHitBall leads to
 * ActivateBallEffect, which sets ballArmed_ and hangs a marker on the ball, and EndBallEffect
 * undoes both. In direct mode only the reset hook is wired. UnsubscribeEvents removes both wirings
 * whatever the mode.
 */
#include "cards/AbilityBallCarried.h"

#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "match/GameScene.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/FXSettings.h"

bool AbilityBallCarried::IsBallCarried() const {
    return !listTriggers.empty() && listTriggers.front() == Structs::AbilityTrigger::OnBallHitPlayer;
}

void AbilityBallCarried::SubscribeEvents() {
    AbilityBase::SubscribeEvents();
    if (IsBallCarried()) {
        if (CapController* owner = capController.get(); owner && owner->capEvents) {
            owner->capEvents->OnHitBall.Add(this, &AbilityBallCarried::ActivateBallEffect);
        }
    } else {
        // Run once now and then at each turn's end, so a member's flag starts out reset as well.
        OnDirectReset();
        EventsManager::OnEndTurn.Add(this, &AbilityBallCarried::DirectReset);
    }
}

void AbilityBallCarried::UnsubscribeEvents() {
    AbilityBase::UnsubscribeEvents();
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        owner->capEvents->OnHitBall.Remove(this, &AbilityBallCarried::ActivateBallEffect);
    }
    EventsManager::OnEndTurn.Remove(this, &AbilityBallCarried::DirectReset);
    EndMarkerOnUnsubscribe();
}

void AbilityBallCarried::ActivateBallEffect() {
    if (IsFinished()) return;
    // Runs on every touch, while the arming below the guard happens once until the ball is
    // disarmed.
    OnBallTouched();
    if (ballArmed_) return;
    ballArmed_ = true;
    GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
    BallController* ball = scene ? scene->ball.get() : nullptr;
    engine::GameObject* visual = ball ? (ball->geoBall ? ball->geoBall : ball->gameObject()) : nullptr;
    if (visual) {
        FXSettings* fx = Play(BallEffectType(), visual->position());
        if (fx) {
            fx->gameObject()->SetParent(visual, false);
            fx->gameObject()->SetLocalPosition(engine::Vector3());
        }
        // May be null when no effect was made; the ball is armed all the same.
        ballMarker_ = fx;
    }
    // Added once per arming, thanks to the guard above, and removed again by EndBallEffect.
    EventsManager::OnEndTurn.Add(this, &AbilityBallCarried::EndBallEffect);
    EventsManager::OnEndMatch.Add(this, &AbilityBallCarried::EndBallEffect);
}

void AbilityBallCarried::EndBallEffect() {
    OnBallEnded();
    ballArmed_ = false;
    StopHeld(ballMarker_);
    EventsManager::OnEndTurn.Remove(this, &AbilityBallCarried::EndBallEffect);
    EventsManager::OnEndMatch.Remove(this, &AbilityBallCarried::EndBallEffect);
}

bool AbilityBallCarried::TakeBall() {
    if (!ballArmed_) return false;
    // This clears ballArmed_, so a second cap touched afterwards gets false.
    EndBallEffect();
    return true;
}
