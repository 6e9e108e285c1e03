#include "pitch/CapDirectionTutorial.h"

#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "match/NetworkDirector.h"
#include "match/PlayerController.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/CapParticles.h"
#include "pitch/CapPhysics.h"
#include "tutorial/TutorialGameDirector.h"

void CapDirectionTutorial::OnEnable() {
    EventsManager::OnFixedUpdate.Add(static_cast<CapDirection*>(this), &CapDirection::FixedTick);
}

void CapDirectionTutorial::SetDragGestureTutorial(const engine::DragGesture& gesture) {
    TutorialGameDirector* tutorial = TutorialGameDirector::Current();
    if (!capController || !tutorial || !tutorial->canShot) return;
    PlayerController* side = capController->playerController.get();
    const bool counts =
        side && side->CanControl() && capController->CanShoot() && gesture.selection == gameObject();
    if (counts) {
        DoManagerDirection(static_cast<int32_t>(gesture.phase), gesture.startPosition, gesture.position,
                           true);
    } else if (isDragging) {
        CancelDragDirection();
        if (NetworkDirector* network = NetworkDirector::Current()) {
            network->DoCancelDragDirection(capController->idElement);
        }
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
    TutorialGameDirector* tutorial = TutorialGameDirector::Current();
    PlayerController* side = capController ? capController->playerController.get() : nullptr;
    if (!tutorial || !side || gesture.selection != gameObject() || !side->ItsMine()) return;
    if (capController->capPhysics && capController->capPhysics->IsKinematic()) return;
    if (tutorial->tutorialPhase != Structs::TutorialGamePhase::ShowDefenseMove || !tutorial->canDefense)
        return;
    const engine::Vector2 dir = gesture.move.normalized();
    if (capController->capParticles) capController->capParticles->DoArrowDefense(CalculateRotation(dir));
    side->listMoveDefenses[capController->idElement] = dir;
    capController->capEvents->CastOnDefensePrepared();
}
