/*
 * Steps one chest model from waiting to closed, open and out by sending trigger names to its
 * animator. Setup links the panel first; DoNext then moves on by one phase or replays the tap, and
 * card events come back through DoShowCard to that panel.
 */
#include "rewards/ChestController.h"

#include <cstdio>

#include "rewards/ChestModelAnimator.h"
#include "rewards/PanelOpenChest.h"
#include "rewards/ShowParticles.h"

std::string ChestController::TemplatePath(Structs::ChestType type) {
    char path[40];
    // Type 3 gives "ChestToOpen/ChestOpen_03"; even the longest int fits in the 40 bytes.
    std::snprintf(path, sizeof(path), "ChestToOpen/ChestOpen_%02d", static_cast<int>(type));
    return path;
}

void ChestController::Setup(PanelOpenChest* panel) {
    panelChest = panel;
    phase = ChestPhase::Wait;
    if (particlesClose) particlesClose->Play();
}

void ChestController::DoNext() {
    switch (phase) {
        case ChestPhase::Wait:
            // The first call plays nothing; the opening takes a second one.
            phase = ChestPhase::IdleClose;
            break;
        case ChestPhase::IdleClose:
            DoOpen();
            if (particlesClose) particlesClose->Stop();
            if (particlesOpen) particlesOpen->Play();
            if (particlesGlow) particlesGlow->Play();
            phase = ChestPhase::IdleOpen;
            break;
        case ChestPhase::IdleOpen:
            DoTap();
            break;
        case ChestPhase::Out:
            break;
    }
}

void ChestController::DoComeIn() {
    if (animator) animator->SetTrigger("DoIn");
}

void ChestController::DoOpen() {
    if (animator) animator->SetTrigger("DoOpen");
}

void ChestController::DoTap() {
    if (animator) animator->SetTrigger("DoTap");
}

void ChestController::DoOut() {
    if (animator) animator->SetTrigger("DoOut");
}

void ChestController::DoGoOut() {
    // At Out, DoNext sends no trigger, so a late tap cannot replace the out clip and lose its
    // closing event.
    phase = ChestPhase::Out;
    DoOut();
}

void ChestController::DoShowCard() {
    if (PanelOpenChest* panel = panelChest.get()) panel->ShowCard();
}

void ChestController::DoDestroy() {
    engine::GameObject::Destroy(gameObject());
}
