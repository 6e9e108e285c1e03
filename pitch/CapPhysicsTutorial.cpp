/*
 * Runs the cap's motion and contacts for the tutorial, taking the shot state from PitchTutorial
 * and keeping only events, animation, sound and effects, with no kick force or damage.
 */
#include "pitch/CapPhysicsTutorial.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioSystem.h"
#include "pitch/CapCharacter.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/ElementsCap.h"
#include "pitch/PitchTutorial.h"

void CapPhysicsTutorial::FixedTick() {
    SampleVelocity();
    const PitchTutorial* tutorial = PitchTutorial::Current();
    if (tutorial && tutorial->isShoting()) AdjustSpeed();
    TurnAfterWall();
}

void CapPhysicsTutorial::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other) return;
    if (other->CompareTag(Structs::TagBorder)) {
        isHitBorder = true;
        PlayEffect(FX_TYPE::FX_SMALL_HIT, collision, Position());
        engine::AudioSystem::Post("Game_HitWall", gameObject());
    } else if (other->CompareTag(Structs::TagBall)) {
        // The event goes out on the first touch until ResetCap clears the flag; the sound plays on
        // each one.
        if (!isHitBall) {
            capController->capEvents->CastHitBall();
            isHitBall = true;
        }
        engine::AudioSystem::Post("Game_HitBall", gameObject());
    } else if (other->CompareTag(Structs::TagPlayer) && !isHitPlayer) {
        isHitPlayer = true;
        auto* otherCap = other->GetComponentInParent<CapController>();
        CapCharacter* model =
            otherCap && otherCap->elements ? otherCap->elements->capCharacter.get() : nullptr;
        if (model) model->AnimateHit();
        // Speed and limit are both squared, which needs no root: speed 45 gives 2025, above 1600,
        // so a cartoon effect shows.
        PlayHitEffect(lastSquareMagnitude, kCartoonSpeed * kCartoonSpeed, collision, Position());
    }
}
