/*
 * Swaps the model standing on a cap: the old one is reported dead, sent off and stripped of its
 * abilities, then the new one is instantiated, bound and set up. Setup stores the controller that
 * a later swap relies on, so it has to run before any other summon.
 */
#include "pitch/ElementsCap.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "pitch/CapCharacter.h"
#include "pitch/CapController.h"
#include "pitch/CapEffects.h"
#include "pitch/CapEvents.h"
#include "pitch/PitchTemplates.h"

void ElementsCap::Setup(bool itsMine, CapController* capController) {
    itsMine_ = itsMine;
    capController_ = capController;
    SummonCharacter(0, false);
}

bool ElementsCap::SummonCharacter(int32_t idChar, bool withFX) {
    const std::string path = PitchTemplates::CharacterPath(idChar);
    // Checked before the old model is touched, so a failed summon leaves the present character in
    // place.
    if (!engine::Resources::HasTemplate(path)) {
        engine::Log::Error("ElementsCap.SummonCharacter: no character template \"" + path + "\"");
        return false;
    }
    if (CapCharacter* old = capCharacter.get()) {
        capController_->capEvents->CastDead();
        capController_->capEvents->CastOnUseExtraShot(capController_);
        // An animated model is not destroyed here; it plays its exit while the new one is already
        // being created.
        if (old->HasAnimator()) {
            old->AnimateComeout();
        } else {
            engine::GameObject::Destroy(old->gameObject());
        }
        old->ClearAbilities();
        capController_->capEffects->FinishAbilities();
    } else {
        engine::AudioSystem::Post("Character00_Transformation", gameObject());
    }
    engine::GameObject* model =
        engine::Resources::Instantiate(path, geoTransform ? geoTransform : gameObject());
    model->SetLocalPosition(engine::Vector3());
    model->SetLocalRotation(0.0f);
    // Cleared before binding, so the new model's setup can't reach the previous character through
    // it.
    character.reset();
    capCharacter = model->GetComponent<CapCharacter>();
    if (CapCharacter* c = capCharacter.get()) {
        c->BindTo(*this);
        c->Setup(idChar, itsMine_, capController_, withFX);
    }
    return true;
}
