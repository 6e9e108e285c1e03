#include "pitch/CapDirection.h"

#include "cards/CharacterAnimator.h"
#include "cards/CharacterBase.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/ElementsCap.h"

namespace {

CharacterAnimator* AnimatorOf(const CapDirection* direction) {
    auto* cap = direction->GetComponent<CapController>();
    CharacterBase* character = cap && cap->elements ? cap->elements->character.get() : nullptr;
    return character ? character->characterAnimator : nullptr;
}

}  // namespace

void CapDirection::BeginShot() {
    if (CharacterAnimator* animator = AnimatorOf(this)) animator->DoRun(true);
    elementSelectedToShot = true;
    ResetHelpers();
}

void CapDirection::BeginDefense() {
    if (CharacterAnimator* animator = AnimatorOf(this)) animator->DoRun(true);
    elementSelectedToDefense = true;
    ResetHelpers();
}

void CapDirection::ResetCap() {
    elementSelectedToShot = false;
    elementSelectedToDefense = false;
    ResetHelpers();
}

void CapDirection::ResetHelpers() {
    if (auto* cap = GetComponent<CapController>(); cap && cap->capEvents) cap->capEvents->CastFinishTrajectory();
}

void CapDirection::UpdateLastRotation(engine::Vector2 direction, RotationSpeed speed) {
    lastRot = direction;
    factorRotation = speed;
}
