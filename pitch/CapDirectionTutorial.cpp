/*
 * Feeds the tutorial's drags and swipes into the aim code inherited from CapDirection, letting
 * them through only while the current PitchTutorial allows them. An accepted drag runs through
 * DoManagerDirection with its phase, and DoShot hands the resulting shot vector straight to the
 * cap controller. A swipe becomes a unit direction that is stored on the match for the cap's side.
 */
#include "pitch/CapDirectionTutorial.h"

#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/CapParticles.h"
#include "pitch/CapPhysics.h"
#include "pitch/PitchMatch.h"
#include "pitch/PitchTutorial.h"

// Replaces the base version without calling it, so the facing tick is the one handler hooked up
// here.
void CapDirectionTutorial::OnEnable() {
    EventsManager::OnFixedUpdate.Add(static_cast<CapDirection*>(this), &CapDirection::FixedTick);
}

void CapDirectionTutorial::SetDragGestureTutorial(const engine::DragGesture& gesture) {
    const PitchTutorial* tutorial = PitchTutorial::Current();
    if (!capController || !tutorial || !tutorial->canShot()) return;
    PitchMatch& match = PitchMatch::Current();
    PlayerController* side = capController->playerController.get();
    // Tested again on each report, so a drag can stop counting halfway; an aim already charged is
    // then dropped both here and in the match.
    const bool counts =
        side && match.CanControl(*side) && capController->CanShoot() && gesture.selection == gameObject();
    if (counts) {
        DoManagerDirection(static_cast<int32_t>(gesture.phase), gesture.startPosition, gesture.position,
                           true);
    } else if (isDragging) {
        CancelDragDirection();
        match.DoCancelDragDirection(capController->idElement);
    }
}

void CapDirectionTutorial::DoShot() {
    if (!capController) return;
    if (_dragForce >= 0.0f) {
        const engine::Vector2 v = ShotVector();
        lastRot = v;
        factorRotation = rotationFast;
        capController->ShotWithDrag(v);
    }
    isDragging = false;
}

void CapDirectionTutorial::SetSwipe(const engine::SwipeGesture& gesture) {
    const PitchTutorial* tutorial = PitchTutorial::Current();
    PitchMatch& match = PitchMatch::Current();
    PlayerController* side = capController ? capController->playerController.get() : nullptr;
    if (!tutorial || !side || gesture.selection != gameObject() || !match.ItsMine(*side)) return;
    if (capController->capPhysics && capController->capPhysics->IsKinematic()) return;
    if (tutorial->tutorialPhase() != Structs::TutorialGamePhase::ShowDefenseMove || !tutorial->canDefense())
        return;
    // Only the swipe's direction is planned, its length is dropped: a move of (30, 40) becomes
    // (0.6, 0.8).
    const engine::Vector2 dir = gesture.move.normalized();
    if (capController->capParticles) capController->capParticles->DoArrowDefense(CalculateRotation(dir));
    match.SetMoveDefense(*side, capController->idElement, dir);
    capController->capEvents->CastOnDefensePrepared();
}
