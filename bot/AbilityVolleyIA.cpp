/*
 * Lifts the ball twin over the caps after a touch and brings it down again by switching its layer.
 * OnHitBall starts the flight, OnStep measures it and Land ends it. ResetVolley cuts a running
 * flight short and allows the next one.
 */
#include "bot/AbilityVolleyIA.h"

#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "pitch/BallSimulationCollider.h"
#include "pitch/CapSimulationCollider.h"
#include "pitch/SimulationPitch.h"

void AbilityVolleyIA::SubscribeEvents() {
    if (CapSimulationCollider* twin = Twin()) {
        twin->OnHitBall.Add(this, &AbilityVolleyIA::OnHitBall);
        twin->OnResetPosition.Add(this, &AbilityVolleyIA::ResetVolley);
    }
    if (SimulationPitch* world = World()) {
        world->OnStep.Add(this, &AbilityVolleyIA::OnStep);
        stepping_ = world;
    }
    // This event belongs to no pitch, so it is added and removed whether or not a twin exists.
    EventsManager::OnEndTurn.Add(this, &AbilityVolleyIA::ResetVolley);
}

void AbilityVolleyIA::UnsubscribeEvents() {
    if (CapSimulationCollider* twin = Twin()) {
        twin->OnHitBall.Remove(this, &AbilityVolleyIA::OnHitBall);
        twin->OnResetPosition.Remove(this, &AbilityVolleyIA::ResetVolley);
    }
    if (SimulationPitch* world = stepping_.get()) world->OnStep.Remove(this, &AbilityVolleyIA::OnStep);
    stepping_.reset();
    EventsManager::OnEndTurn.Remove(this, &AbilityVolleyIA::ResetVolley);
}

void AbilityVolleyIA::OnHitBall() {
    SimulationPitch* world = World();
    BallSimulationCollider* ball = world ? world->ball() : nullptr;
    if (volleyDone || !ball || !world->record.selectedInTurn) return;
    volleyDone = true;
    flying_ = true;
    travelled_ = 0.0f;
    last_ = ball->Position();
    ball->gameObject()->SetLayer(kLayerLiftedBall);
}

void AbilityVolleyIA::OnStep() {
    if (!flying_) return;
    SimulationPitch* world = World();
    BallSimulationCollider* ball = world ? world->ball() : nullptr;
    // The test comes before the distance is added. With an amount of 3 and 0.5 travelled per step,
    // the sum reaches 3 on the sixth step and the ball lands on the seventh. The limit 25 is the
    // square of speed 5.
    if (!ball || travelled_ >= amount || ball->Velocity().sqrMagnitude() <= 25.0f) {
        Land();
        return;
    }
    const engine::Vector2 now = ball->Position();
    // Summing step by step measures the path flown, so a rebound adds to the distance instead of
    // shortening it.
    travelled_ += (now - last_).magnitude();
    last_ = now;
}

void AbilityVolleyIA::Land() {
    flying_ = false;
    SimulationPitch* world = World();
    if (BallSimulationCollider* ball = world ? world->ball() : nullptr)
        ball->gameObject()->SetLayer(kLayerBall);
}

void AbilityVolleyIA::ResetVolley() {
    volleyDone = false;
    // The ball is shared by the pitch's twins, so a mirror that has no flight running leaves its
    // layer alone.
    if (flying_) Land();
}
