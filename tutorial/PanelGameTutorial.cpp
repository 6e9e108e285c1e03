/*
 * Puts the drill's screen into its starting state when it is shown, then brings the instruction
 * box and the bottom container in and out on separate calls. Each widget is tested before use, so
 * a missing one costs only its own effect. Phase changes are not decided here: a request for the
 * next one is handed to the drill's director.
 */
#include "tutorial/PanelGameTutorial.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UIWidget.h"
#include "pitch/GoalParticles.h"
#include "tutorial/CardGameTutorial.h"
#include "tutorial/DialogTutorial.h"
#include "tutorial/HandTutorial.h"
#include "tutorial/TutorialGameDirector.h"
#include "ui/UILabelMOD.h"

void PanelGameTutorial::Show(float delay) {
    PanelTransitions::Show(delay);
    if (buttonPass) buttonPass->SetActive(false);
    if (buttonPass2) buttonPass2->SetActive(false);
    if (handTutorial) handTutorial->ForceHide();
    if (dialogTutorial) dialogTutorial->ForceHide();
    if (particlesGoal) particlesGoal->HideGoal();
    // Scale zero hides the box while leaving it active, and it is the size ShowInstruction's tween
    // grows from.
    if (containerIntruction) containerIntruction->gameObject()->SetLocalScale(engine::Vector3::zero());
    if (cardChip) cardChip->Setup(kFirstCard, Structs::CardUIType::Game);
}

void PanelGameTutorial::ShowInstruction(const std::string& title, const std::string& instruction,
                                        float posY) {
    if (labTitleInstruction) labTitleInstruction->text(title);
    if (labInstruction) labInstruction->text(instruction);
    if (!containerIntruction) return;
    engine::GameObject* box = containerIntruction->gameObject();
    box->SetLocalPosition({0.0f, posY, 0.0f});
    engine::DOScale(box, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
}

void PanelGameTutorial::HideInstruction() {
    if (!containerIntruction) return;
    engine::DOScale(containerIntruction->gameObject(), 0.0f, 0.3f).SetEase(engine::Ease::InBack);
}

// The manager's own director comes first; Current() serves when there is no manager or it holds
// none.
void PanelGameTutorial::OnNextTutorialPhase() {
    GameManager* gm = GameManager::Instance();
    TutorialGameDirector* director =
        gm && gm->tutorialGameDirector ? gm->tutorialGameDirector.get() : TutorialGameDirector::Current();
    if (director) director->NextPhase();
}

void PanelGameTutorial::ShowContainerBottom() {
    if (containerBottom) engine::DOLocalMoveY(containerBottom.get(), kBottomShownY, 0.3f);
}

// Jumps rather than slides, to -1200 at the normal ratio and -1400 otherwise; no manager counts as
// normal.
void PanelGameTutorial::HideContainerBottom() {
    if (!containerBottom) return;
    GameManager* gm = GameManager::Instance();
    const bool normal = !gm || gm->isNormalRatio;
    containerBottom->SetLocalPosition({0.0f, normal ? kBottomHiddenY : kBottomHiddenOtherY, 0.0f});
}
