/*
 * Shows one character model at a time from listCharacters and lets the user play its animations,
 * turn it and step through the list. Start and the two step methods load through LoadCharacter,
 * which replaces the model, while the animation methods reach the animator through Animator() and
 * play nothing when there is none. The angle in currentRot outlives each model, so the next one
 * faces the same way.
 */
#include "devtools/PanelTestModels.h"

#include "cards/CharacterAnimator.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "pitch/PitchSprites.h"

void PanelTestModels::Start() {
    id = 0;
    currentRot = 180.0f;
    isBlue = true;
    LoadCharacter(0);
    isCameraStandard = true;
    SetCamera();
}

void PanelTestModels::LoadCharacter(int32_t index) {
    // The old model goes before the index is checked, so a bad index or a missing template leaves
    // the viewer empty, with character null.
    if (character) engine::GameObject::Destroy(character.get());
    character = nullptr;
    if (index < 0 || static_cast<size_t>(index) >= listCharacters.size()) {
        engine::Log::Error("PanelTestModels: no character template " + std::to_string(index));
        return;
    }
    character = engine::Resources::Instantiate(listCharacters[static_cast<size_t>(index)], geo.get());
    if (!character) {
        engine::Log::Error("PanelTestModels: the template \"" + listCharacters[static_cast<size_t>(index)] +
                           "\" is missing");
        return;
    }
    PitchSprites::Apply(character.get());
    character->SetLocalRotation(currentRot);
    if (CharacterAnimator* animator = Animator()) {
        animator->DoComein();
        animator->DoUpdateFactorSpeed(1.0f);
    }
    // The new model is not running yet, so the next OnRun must switch running on.
    isRunning = false;
}

void PanelTestModels::SetCamera() {
    // One top-down view serves both settings; see the class comment.
}

// Looked up on each call and not cached, so no pointer to a destroyed model's animator is kept.
CharacterAnimator* PanelTestModels::Animator() const {
    return character ? character->GetComponentInChildren<CharacterAnimator>() : nullptr;
}

void PanelTestModels::OnComein() {
    if (CharacterAnimator* animator = Animator()) animator->DoComein();
}

void PanelTestModels::OnComeout() {
    if (CharacterAnimator* animator = Animator()) animator->DoComeout();
}

void PanelTestModels::OnHit() {
    if (CharacterAnimator* animator = Animator()) animator->DoHit();
}

void PanelTestModels::OnIdle2() {
    if (CharacterAnimator* animator = Animator()) animator->DoOtherIdle(2);
}

void PanelTestModels::OnIdle3() {
    if (CharacterAnimator* animator = Animator()) animator->DoOtherIdle(3);
}

void PanelTestModels::OnCharge() {
    isRunning = false;
    if (CharacterAnimator* animator = Animator()) {
        // The run is switched off before the charge, and isRunning with it, so the next OnRun
        // starts a run.
        animator->DoRun(false);
        animator->DoCharge(true);
    }
}

void PanelTestModels::OnRun() {
    isRunning = !isRunning;
    if (CharacterAnimator* animator = Animator()) animator->DoRun(isRunning);
}

void PanelTestModels::OnPrior() {
    const auto count = static_cast<int32_t>(listCharacters.size());
    if (count == 0) return;
    // Wraps at the start: with 3 characters, 0 goes to 2.
    id = id <= 0 ? count - 1 : id - 1;
    LoadCharacter(id);
}

void PanelTestModels::OnNext() {
    const auto count = static_cast<int32_t>(listCharacters.size());
    if (count == 0) return;
    // Wraps at the end: with 3 characters, 2 goes to 0.
    id = id >= count - 1 ? 0 : id + 1;
    LoadCharacter(id);
}

void PanelTestModels::OnChangeCamera() {
    isCameraStandard = !isCameraStandard;
    SetCamera();
}

void PanelTestModels::OnChangeColor() {
    isBlue = !isBlue;
}

void PanelTestModels::OnDrag(float dx, float /*dy*/) {
    // A dx of 50 takes 180 to 170; the angle is kept even with no model loaded.
    currentRot += dx * -0.2f;
    if (character) character->SetLocalRotation(currentRot);
}
