#include "pitch/ElementsCap.h"

#include "cards/AbilityController.h"
#include "cards/CharacterAnimator.h"
#include "cards/CharacterBase.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/CapModifiers.h"
#include "pitch/PitchTemplates.h"

void ElementsCap::Setup(bool itsMine, CapController* capController) {
    itsMine_ = itsMine;
    capController_ = capController;
    SummonCharacter(0, false);
}

bool ElementsCap::SummonCharacter(int32_t idChar, bool withFX) {
    const std::string path = PitchTemplates::CharacterPath(idChar);
    if (!engine::Resources::HasTemplate(path)) {
        engine::Log::Error("ElementsCap.SummonCharacter: no character template \"" + path + "\"");
        return false;
    }
    if (CharacterBase* old = character.get()) {
        capController_->capEvents->CastDead();
        capController_->capEvents->CastOnUseExtraShot(capController_);
        if (old->characterAnimator) {
            old->characterAnimator->DoComeout();
        } else {
            engine::GameObject::Destroy(old->gameObject());
        }
        if (old->abilityController) old->abilityController->ClearAbilities();
        capController_->capModifiers->FinishAbilities();
    } else {
        engine::AudioSystem::Post("Character00_Transformation", gameObject());
    }
    engine::GameObject* model =
        engine::Resources::Instantiate(path, geoTransform ? geoTransform : gameObject());
    model->SetLocalPosition(engine::Vector3());
    model->SetLocalRotation(0.0f);
    character = model->GetComponent<CharacterBase>();
    if (CharacterBase* c = character.get()) c->Setup(idChar, itsMine_, capController_, withFX);
    return true;
}
