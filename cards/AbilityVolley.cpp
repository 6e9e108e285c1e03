/*
 * Lifts the moving ball onto another layer for a limited distance and then brings it down.
 * DoAction starts VolleyRoutine once and volleyDone blocks further starts while it is set. The
 * routine enlarges and raises the ball's model, shifts its shadow and checks the ball at each
 * physics step, and Land puts the saved layer back. FinishAbility calls Land as well, so an
 * ability that ends in mid-flight does not leave the ball on the lifted layer.
 */
#include "cards/AbilityVolley.h"

#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "match/GameScene.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "pitch/FXManager.h"
#include "pitch/FXSettings.h"
#include "tutorial/TutorialGameDirector.h"

namespace {

// Looked up again after each wait, because the scene or the ball may be gone by the time the
// routine resumes.
BallController* TheBall() {
    GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
    return scene ? scene->ball.get() : nullptr;
}

struct Lift {
    float scale;
    float height;
    float shadow;
};

}  // namespace

void AbilityVolley::SubscribeEvents() {
    AbilityBase::SubscribeEvents();
    EventsManager::OnEndTurn.Add(this, &AbilityVolley::ResetVolley);
    EventsManager::OnEndMatch.Add(this, &AbilityVolley::ResetVolley);
}

void AbilityVolley::UnsubscribeEvents() {
    AbilityBase::UnsubscribeEvents();
    EventsManager::OnEndTurn.Remove(this, &AbilityVolley::ResetVolley);
    EventsManager::OnEndMatch.Remove(this, &AbilityVolley::ResetVolley);
}

void AbilityVolley::DoAction(CapController* /*cap*/) {
    ++amountActions;
    if (volleyDone) return;
    // While a tutorial director is present, the owner's side need not have the turn.
    if (!TutorialGameDirector::Current() && !SideHasTurn(capController.get())) return;
    volleyDone = true;
    PlayOneShot(FX_TYPE::FX_ABILITY_NATO_SHOOT, PositionOf(capController.get()));
    StartRoutine(VolleyRoutine());
}

engine::Routine AbilityVolley::VolleyRoutine() {
    BallController* ball = TheBall();
    if (!ball) co_return;
    engine::GameObject* model = ball->geoBall;
    engine::GameObject* shadow = ball->shadowBall;
    // Read before the lift starts, so the landing can return the model to the size it really had.
    const engine::Vector3 restScale = model ? model->localScale() : engine::Vector3::one();
    float travelled = 0.0f;
    engine::Vector2 last = ball->Position();
    StopHeld(volleyBall);
    if (model) {
        FXSettings* fx = Play(FX_TYPE::FX_ABILITY_NATO_BALL, model->position());
        if (fx) {
            fx->gameObject()->SetParent(model, false);
            fx->gameObject()->SetLocalPosition(engine::Vector3());
        }
        volleyBall = fx;
    }
    // The layer has to be saved before it is changed, since Land restores this value.
    ballLayer_ = ball->gameObject()->layer();
    ball->gameObject()->SetLayer(kLayerLifted);
    flying_ = true;
    // Any level other than 1 or 2 takes the last and highest lift. At level 1 the model grows to
    // scale 2 at local z -10, and the shadow moves to (-1.2, -1.2).
    const Lift lift = abilityLevel == 1   ? Lift{2.0f, -10.0f, -1.2f}
                      : abilityLevel == 2 ? Lift{2.5f, -13.3f, -1.6f}
                                          : Lift{3.0f, -16.0f, -2.4f};
    if (model) {
        engine::DOScale(model, lift.scale, 0.2f);
        const engine::Vector3 p = model->localPosition();
        engine::DOLocalMove(model, engine::Vector3(p.x, p.y, lift.height), 0.2f);
    }
    if (shadow) {
        engine::DOScale(shadow, 3.0f, 0.2f);
        engine::DOLocalMove(shadow, engine::Vector3(lift.shadow, lift.shadow, 0.0f), 0.2f);
    }
    while (true) {
        co_await engine::WaitForFixedUpdate();
        ball = TheBall();
        // The limit of 25 is a squared speed, so the flight ends at a speed of 5 or less, or once
        // the distance is used up. With an amount of 10 and steps of 4 the total goes 4, 8, 12,
        // and the check after that ends the flight.
        if (!ball || travelled >= amount || ball->Velocity().sqrMagnitude() <= 25.0f) break;
        const engine::Vector2 now = ball->Position();
        // Adding up the steps measures the path flown, bounces included, and not the straight
        // distance from the start.
        travelled += (now - last).magnitude();
        last = now;
    }
    Land();
    if ((ball = TheBall())) {
        if ((model = ball->geoBall)) {
            engine::DOScale(model, restScale, 0.5f);
            const engine::Vector3 p = model->localPosition();
            engine::DOLocalMove(model, engine::Vector3(p.x, p.y, 0.0f), 0.2f);
        }
        if ((shadow = ball->shadowBall)) {
            engine::DOScale(shadow, 1.0f, 0.5f);
            engine::DOLocalMove(shadow, engine::Vector3(), 0.5f);
        }
    }
    // Waits as long as the longest landing tween, so the held ball effect stops when the model is
    // back at its size.
    co_await engine::WaitForSeconds(0.5f);
    StopHeldAtEnd(volleyBall);
}

// Because flying_ is cleared first, a second call returns early and cannot overwrite a layer set
// after the landing.
void AbilityVolley::Land() {
    if (!flying_) return;
    flying_ = false;
    if (BallController* ball = TheBall()) ball->gameObject()->SetLayer(ballLayer_);
}

void AbilityVolley::FinishAbility() {
    StopHeldAtEnd(volleyBall);
    Land();
}
