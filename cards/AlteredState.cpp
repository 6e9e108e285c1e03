/*
 * Carries one altered state from start to end: Setup starts the effect and the animation,
 * RemoveTurns counts down, and FinishState undoes both. A cap can hold several states at once, so
 * ending one looks in the character's CharacterAlteredStates for another whose animation should
 * show instead. Setup places the effect just once; it follows the cap only through calls to
 * UpdateFX.
 */
#include "cards/AlteredState.h"

#include "cards/CharacterAlteredStates.h"
#include "cards/CharacterAnimator.h"
#include "cards/CharacterBase.h"
#include "engine/audio/AudioSystem.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapStamina.h"
#include "pitch/CapUI.h"
#include "pitch/ElementsCap.h"
#include "pitch/FXManager.h"
#include "pitch/FXSettings.h"

namespace {

CharacterBase* CharacterOf(CapController* cap) {
    return cap && cap->elements ? cap->elements->character.get() : nullptr;
}

// The effect follows the cap a little in front of it.
constexpr float kTowardsCamera = 10.0f;

}  // namespace

FX_TYPE AlteredState::EffectOf(Structs::AlteredStates state) {
    using S = Structs::AlteredStates;
    switch (state) {
        case S::Asleep:
            return FX_TYPE::FX_ASLEEP;
        case S::Confused:
            return FX_TYPE::FX_CONFUSED;
        case S::Poisoned:
            return FX_TYPE::FX_POISONED;
        case S::Exhausted:
            return FX_TYPE::FX_EXHAUSTED;
        case S::Stunned:
            return FX_TYPE::FX_STUNNED;
        case S::Sacred:
            return FX_TYPE::FX_SACRED;
        // Setup starts no effect for a kind that ends up here.
        default:
            return FX_TYPE::FX_NONE;
    }
}

void AlteredState::Setup(CapController* cap, Structs::AlteredStates state, int32_t turns) {
    capController_ = cap;
    alteredState = state;
    turnsLeft = turns;
    fxType = EffectOf(state);
    if (cap && fxType != FX_TYPE::FX_NONE) {
        if (FXManager* manager = FXManager::Instance()) {
            engine::GameObject* anchor = cap->capUI ? cap->capUI->gameObject() : cap->gameObject();
            fx = manager->Play(fxType, anchor->position());
        }
    }
    CharacterBase* character = CharacterOf(cap);
    CharacterAnimator* animator = character ? character->characterAnimator : nullptr;
    // A character without an animator gets no sound either. A non-null animator also proves that
    // cap is not null, which the sound calls below rely on.
    if (!animator) return;
    switch (state) {
        case Structs::AlteredStates::Stunned:
            animator->DoStunned(true);
            engine::AudioSystem::Post("Character_Stunt", cap->gameObject());
            break;
        case Structs::AlteredStates::Exhausted:
            animator->DoExhausted(true);
            break;
        case Structs::AlteredStates::Confused:
            animator->DoConfused(true);
            engine::AudioSystem::Post("Character_Confused", cap->gameObject());
            break;
        // Asleep, Poisoned and Sacred set no animation flag; they show through their effect alone.
        default:
            break;
    }
}

bool AlteredState::RemoveTurns(int32_t turns) {
    // With 2 turns left, taking 1 returns false and taking 1 more finishes the state. Taking more
    // than are left finishes it as well, and FinishState puts the negative count back to 0.
    turnsLeft -= turns;
    if (turnsLeft > 0) return false;
    FinishState();
    return true;
}

void AlteredState::FinishState() {
    turnsLeft = 0;
    if (FXSettings* effect = fx.get()) {
        if (FXManager* manager = FXManager::Existing()) manager->StopAtEnd(effect);
    }
    // The reference is dropped at once although the effect may still play out its cycle, so
    // UpdateFX no longer moves it.
    fx.reset();
    CharacterBase* character = CharacterOf(capController_.get());
    CharacterAlteredStates* states = character ? character->characterAlteredState : nullptr;
    CharacterAnimator* animator = character ? character->characterAnimator : nullptr;
    // Without a character no other state counts as held. Each case asks only about the other two
    // animated kinds, so it does not matter whether the ending state is still listed.
    auto has = [states](Structs::AlteredStates s) { return states && states->HasAlteredState(s); };
    using S = Structs::AlteredStates;
    switch (alteredState) {
        case S::Stunned:
            if (animator) {
                animator->DoStunned(false);
                // All three cases choose the successor in the same order: Stunned before Confused
                // before Exhausted. The ending flag is cleared first, then at most one other is
                // set.
                if (has(S::Confused))
                    animator->DoConfused(true);
                else if (has(S::Exhausted))
                    animator->DoExhausted(true);
            }
            break;
        case S::Exhausted:
            if (animator) {
                animator->DoExhausted(false);
                if (has(S::Stunned))
                    animator->DoStunned(true);
                else if (has(S::Confused))
                    animator->DoConfused(true);
            }
            // This does not depend on the animator. With a base force of 100, Force rises by 50.
            if (capController_ && capController_->cardPlayer.idCard == 0) {
                capController_->capStamina->FillStamina();
                capController_->capPhysics->Force += capController_->characterStats.force * 0.5f;
            }
            break;
        case S::Confused:
            if (animator) {
                animator->DoConfused(false);
                if (has(S::Stunned))
                    animator->DoStunned(true);
                else if (has(S::Exhausted))
                    animator->DoExhausted(true);
            }
            break;
        default:
            break;
    }
}

void AlteredState::UpdateFX() {
    FXSettings* effect = fx.get();
    if (!effect || !capController_) return;
    engine::Vector3 at = capController_->gameObject()->position();
    // Smaller z is nearer the camera: a cap at z 0 has its effect at -10.
    at.z -= kTowardsCamera;
    effect->gameObject()->SetPosition(at);
}
