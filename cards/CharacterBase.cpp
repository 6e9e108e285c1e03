#include "cards/CharacterBase.h"

#include <cstdio>

#include "cards/AbilityController.h"
#include "cards/CharacterAlteredStates.h"
#include "cards/CharacterAnimator.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSystem.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"

void CharacterBase::Awake() {
    characterAlteredState = GetComponent<CharacterAlteredStates>();
    abilityController = GetComponent<AbilityController>();
    characterAnimator = GetComponent<CharacterAnimator>();
    DefineOperation("DoComein", [this] { DoComein(); });
}

void CharacterBase::Setup(int32_t id, bool mine, CapController* capController, bool withFX) {
    idCharacter = id;
    mine_ = mine;
    capController_ = capController;
    withFX_ = withFX;
    if (characterAlteredState) characterAlteredState->Setup(capController);
    if (abilityController) abilityController->Setup(capController);
    gameObject()->SetLocalScale(engine::Vector3(0, 0, 0));
    if (withFX) {
        Invoke("DoComein", 0.7f);
    } else {
        DoComein();
    }
}

void CharacterBase::DoComein() {
    gameObject()->SetLocalScale(engine::Vector3::one());
    if (withFX_ && capController_) {
        char name[32];
        std::snprintf(name, sizeof(name), "Character%02d_Start", idCharacter);
        engine::AudioSystem::Post(name, capController_->gameObject());
    }
    if (characterAnimator) characterAnimator->DoComein();
    if (capController_ && capController_->capEvents) capController_->capEvents->CastSummon();
}

void CharacterBase::DoFlash(Structs::StaminaUseType useType, float /*speed*/) {
    if (useType == Structs::StaminaUseType::Hit) ++flashCount_;
}

void CharacterBase::Reset() {
    if (abilityController) abilityController->ClearAbilities();
}
