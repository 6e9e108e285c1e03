/*
 * Moves the ability's own object onto the ball, so that its trigger circle and flames travel with
 * it. DoAction lights the fire, OnTriggerEnter2D hits the caps the circle meets, and EndFireBall
 * puts the fire out and returns the object to its owner. ballActive marks the burning period and
 * links the three.
 */
#include "cards/AbilityBallFire.h"

#include <exception>
#include <string>

#include "cards/CharacterAnimator.h"
#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "match/GameScene.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "pitch/CapDirection.h"
#include "pitch/CapStamina.h"
#include "pitch/FXSettings.h"

void AbilityBallFire::Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) {
    AbilityBase::Setup(cap, progression);
    if (colliderFire) colliderFire->SetEnabled(false);
}

void AbilityBallFire::DoAction(CapController* cap) {
    ++amountActions;
    // A cap not selected for the shot, or a ball already burning, still counts as an action but
    // lights nothing.
    if (!cap || !cap->capDirection || !cap->capDirection->elementSelectedToShot || ballActive) return;
    GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
    BallController* ball = scene ? scene->ball.get() : nullptr;
    // Leaves ballActive false, so a later action can try again.
    if (!ball) return;
    ballActive = true;
    engine::GameObject* self = gameObject();
    self->SetParent(ball->gameObject(), false);
    self->SetLocalPosition(engine::Vector3());
    self->SetLocalScale(engine::Vector3::one());
    // Clears the half turn that Setup gives the object for player 2.
    self->SetLocalRotation(0.0f);
    // Enabled after the move, so the circle joins the ball's body.
    if (colliderFire) {
        // The circle and the flames take the same area radius, so what is seen grows with what
        // hits.
        colliderFire->SetRadius(radius);
        colliderFire->SetEnabled(true);
    }
    if (fireBall) {
        fireBall->gameObject()->SetLocalScale(engine::Vector3(radius, radius, radius));
        fireBall->Play();
    }
    EventsManager::OnEndTurn.Add(this, &AbilityBallFire::EndFireBall);
    EventsManager::OnEndMatch.Add(this, &AbilityBallFire::EndFireBall);
}

void AbilityBallFire::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject* object = other ? other->gameObject() : nullptr;
    CapController* owner = capController.get();
    if (IsFinished() || !ballActive || !owner || !object || !object->CompareTag(Structs::TagPlayer)) return;
    auto* cap = object->GetComponentInParent<CapController>();
    // CheckEffectType is not among these filters, so a cap in the Sacred state still shows the hit
    // effect and animation.
    if (!cap || !CheckAffect(owner, cap) || !CheckAffectCharacter(cap)) return;
    PlayOneShot(FX_TYPE::FX_HIT_FIRE, PositionOf(cap));
    if (cap->capStamina) cap->capStamina->UseStamina(EffectValue(), Structs::StaminaUseType::Hit);
    if (CharacterAnimator* animator = AnimatorOf(cap)) animator->DoHit();
}

void AbilityBallFire::EndFireBall() {
    try {
        if (ballActive) {
            // Cleared first, so touches stop counting even if a later step throws.
            ballActive = false;
            if (fireBall) fireBall->Stop();
            if (colliderFire) colliderFire->SetEnabled(false);
            if (CapController* owner = capController.get())
                gameObject()->SetParent(owner->gameObject(), false);
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("AbilityBallFire.EndFireBall: ") + e.what());
    }
    // Outside the try block, so the callbacks are removed after a caught exception too, and also
    // when FinishAbility comes here with no fire burning.
    EventsManager::OnEndTurn.Remove(this, &AbilityBallFire::EndFireBall);
    EventsManager::OnEndMatch.Remove(this, &AbilityBallFire::EndFireBall);
}
