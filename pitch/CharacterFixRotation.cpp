/*
 * Turns the parts that hang on a cap against or with the body's own spin. The per-update hook and
 * the two setters each store an angle and end in ApplyRotation, which writes absolute local
 * rotations from the two stored angles, so repeated calls don't add up. The update hook reads the
 * body's rotation afresh, so an internal angle set from outside lasts only until the next update.
 */
#include "pitch/CharacterFixRotation.h"

#include <exception>
#include <string>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "pitch/CapCharacter.h"
#include "pitch/CapController.h"
#include "pitch/CapParticles.h"
#include "pitch/CapUI.h"
#include "pitch/ElementsCap.h"
#include "pitch/PitchMatch.h"

void CharacterFixRotation::Awake() {
    if (!cap) cap = GetComponent<CapController>();
}

void CharacterFixRotation::OnEnable() {
    EventsManager::OnUpdate.Add(this, &CharacterFixRotation::DoUpdate);
}

void CharacterFixRotation::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &CharacterFixRotation::DoUpdate);
}

void CharacterFixRotation::UpdateInternalRotation(float rot) {
    internalRotation = rot;
    ApplyRotation();
}

void CharacterFixRotation::UpdateExternalRotation(float rot) {
    externalRotation = rot;
    ApplyRotation();
}

void CharacterFixRotation::DoUpdate() {
    internalRotation = gameObject()->rotation();
    ApplyRotation();
}

void CharacterFixRotation::ApplyRotation() {
    // Tells the warning below which part threw: 0 for the model, 1 for the particles and the
    // display.
    int step = 0;
    try {
        if (!cap) return;
        const float i = internalRotation;
        const float e = externalRotation;
        if (ElementsCap* elements = cap->elements) {
            // The holder takes -i and the model i + e. With the body at 30 and the aim at 90, that
            // is 30 - 30 + 120 = 120 on the pitch, the aim's facing relative to the body.
            if (elements->geoTransform) elements->geoTransform->SetLocalRotation(-i);
            if (CapCharacter* model = elements->capCharacter.get())
                model->gameObject()->SetLocalRotation(i + e);
        }
        step = 1;
        if (CapParticles* particles = cap->capParticles) {
            for (engine::ParticleSystem* ps : {particles->particlesShoot, particles->particlesWalk}) {
                if (ps) ps->gameObject()->SetLocalRotation(e);
            }
            if (particles->pedestalParticles) particles->pedestalParticles->SetLocalRotation(-i);
            if (particles->fxParent) particles->fxParent->SetLocalRotation(-i);
        }
        if (const PitchMatch& match = PitchMatch::Current();
            match.HasNetwork() && cap->capUI && cap->capUI->parentUI) {
            // Cancelling i keeps the display level. Players other than 1 get an extra half turn:
            // at i = 30 the local angle is 150, which the body's 30 brings to 180.
            cap->capUI->parentUI->SetLocalRotation((match.myPlayerID() != 1 ? 180.0f : 0.0f) - i);
        }
    } catch (const std::exception& ex) {
        CorvathUtils::LogWarning("CHARACTERFIX" + std::string(ex.what()) + "-" + std::to_string(step));
    }
}
