/*
 * Pushes the body in the same call as the release, sharing only RaiseShotStart, the size factor
 * and the sound with the match shot.
 */
#include "pitch/CapControllerTutorial.h"

#include "core/Structs.h"
#include "pitch/CapParticles.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapStamina.h"
#include "pitch/CapUI.h"
#include "pitch/PitchMatch.h"

void CapControllerTutorial::ShotWithDrag(engine::Vector2 v) {
    capUI->UpdateUsingStamina(capStamina->currentTurns, false);
    DoShot(v);
}

void CapControllerTutorial::DoShot(engine::Vector2 v) {
    // A zero vector ends here without events, sound or stamina cost.
    if (CapPhysics::IsZero(v)) return;
    v = RaiseShotStart(v);
    // The lower limit is 0, so a weakened cap has no half-force floor here.
    v = v * engine::Mathf::Clamp(capPhysics->Force, 0.0f, kMaxShotForce) * SizeFactor(capPhysics->CapSize);
    capPhysics->AddForce(v);
    capParticles->DoShot();
    capStamina->UseStamina(capStamina->staminaTurn, Structs::StaminaUseType::Shoot);
    PostShootSound();
    if (playerController) PitchMatch::Current().StopPedestalParticles(*playerController);
}
