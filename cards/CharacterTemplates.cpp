/*
 * Builds the character model and lets the pitch code drive it through the CapCharacter interface.
 * Register ties the same builder to each character path, so the models start out alike and the id
 * arrives later through Setup. BuildCharacter assembles sprites and components on one object, and
 * CharacterOnCap passes calls on to the CharacterBase beside it, or through it to the animator,
 * the abilities and the altered states.
 */
#include "cards/CharacterTemplates.h"

#include "cards/AbilityController.h"
#include "cards/CapModifiers.h"
#include "cards/CharacterAlteredStates.h"
#include "cards/CharacterAnimator.h"
#include "cards/CharacterBase.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/SpriteRenderer.h"
#include "pitch/CapCharacter.h"
#include "pitch/ElementsCap.h"
#include "pitch/PitchSprites.h"
#include "pitch/PitchTemplates.h"

namespace {

// These become materialP1 and materialP2, from which CharacterBase::Setup picks the body's tint by
// side.
const engine::Color kMineColor = engine::Color(0.15f, 0.35f, 0.85f, 1.0f);
const engine::Color kOppColor = engine::Color(0.85f, 0.2f, 0.2f, 1.0f);

// The cap's view of the character on the same object.
class CharacterOnCap final : public CapCharacter {
  public:
    // Has to be set before any other member is called, since they use it without a null check;
    // BuildCharacter assigns it right after adding the component.
    CharacterBase* character = nullptr;

    void BindTo(ElementsCap& elements) override { elements.character = character; }
    void Setup(int32_t idCharacter, bool mine, CapController* capController, bool withFX) override {
        character->Setup(idCharacter, mine, capController, withFX);
    }

    [[nodiscard]] int32_t IdCharacter() const override { return character->idCharacter; }
    [[nodiscard]] bool HasAnimator() const override { return Animator() != nullptr; }

    void DoFlash(Structs::StaminaUseType useType, float speed) override {
        character->DoFlash(useType, speed);
    }
    void Reset() override { character->Reset(); }
    void AddAbility(const GameInfoManager::CharacterProgression& step) override {
        // The ability controller is optional: without one, adding and clearing abilities do
        // nothing.
        if (AbilityController* abilities = character->abilityController) abilities->AddAbility(step);
    }
    void ClearAbilities() override {
        if (AbilityController* abilities = character->abilityController) abilities->ClearAbilities();
    }

    void AnimateReset() override {
        if (CharacterAnimator* a = Animator()) a->Reset();
    }
    void AnimateRun(bool active) override {
        if (CharacterAnimator* a = Animator()) a->DoRun(active);
    }
    void AnimateCharge(bool active) override {
        if (CharacterAnimator* a = Animator()) a->DoCharge(active);
    }
    void AnimateDefense(bool active) override {
        if (CharacterAnimator* a = Animator()) a->DoDefense(active);
    }
    void AnimateFactorSpeed(float factor) override {
        if (CharacterAnimator* a = Animator()) a->DoUpdateFactorSpeed(factor);
    }
    void AnimateHit() override {
        if (CharacterAnimator* a = Animator()) a->DoHit();
    }
    void AnimateComeout() override {
        if (CharacterAnimator* a = Animator()) a->DoComeout();
    }

    [[nodiscard]] bool HasAlteredState(Structs::AlteredStates state) const override {
        const CharacterAlteredStates* states = character->characterAlteredState;
        // Without a states component no state counts as present, and adding or removing one has no
        // effect.
        return states && states->HasAlteredState(state);
    }
    [[nodiscard]] bool StatesLetShoot() const override {
        const CharacterAlteredStates* states = character->characterAlteredState;
        // A missing states component allows the action, here and in StatesLetDefend, so a model
        // without states is never held back by them.
        return !states || states->CanShoot();
    }
    [[nodiscard]] bool StatesLetDefend() const override {
        const CharacterAlteredStates* states = character->characterAlteredState;
        return !states || states->CanDefense();
    }
    void AddAlteredState(Structs::AlteredStates state, int32_t turns) override {
        if (CharacterAlteredStates* states = character->characterAlteredState)
            states->AddAlteredState(state, turns);
    }
    void RemoveAlteredState(Structs::AlteredStates state) override {
        if (CharacterAlteredStates* states = character->characterAlteredState)
            states->RemoveAlteredSate(state);
    }

  private:
    // Read from the character on each call, so a later change of its animator is picked up. When
    // it is null the Animate methods do nothing and HasAnimator returns false.
    [[nodiscard]] CharacterAnimator* Animator() const { return character->characterAnimator; }
};

void BuildCharacter(engine::GameObject& root) {
    auto* sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite->atlas = PitchSprites::Atlas();
    sprite->spriteName = "Character";
    sprite->size = engine::Vector2(2.0f, 2.0f);
    sprite->sortingOrder = 1;
    engine::GameObject* hairObject = engine::GameObject::Create("Hair", &root);
    hairObject->SetLocalPosition(engine::Vector3(0.0f, 0.45f, 0.0f));
    auto* hair = hairObject->AddComponent<engine::SpriteRenderer>();
    hair->atlas = PitchSprites::Atlas();
    hair->spriteName = "CharacterHair";
    hair->size = engine::Vector2(1.0f, 0.6f);
    // One above the body's order, so the hair is drawn in front of it.
    hair->sortingOrder = 2;
    root.AddComponent<CharacterAnimator>();
    root.AddComponent<CharacterAlteredStates>();
    root.AddComponent<AbilityController>();
    // Added after the sprite, the animator, the states and the abilities, because its Awake looks
    // for them on this object. The two renderers are then assigned directly, since the hair sits
    // on a child object that Awake does not search.
    auto* character = root.AddComponent<CharacterBase>();
    character->renderElement = sprite;
    character->hair = hair;
    character->materialP1 = kMineColor;
    character->materialP2 = kOppColor;
    root.AddComponent<CharacterOnCap>()->character = character;
}

}  // namespace

void CharacterTemplates::Register() {
    // The function itself is handed over here, not called.
    PitchTemplates::SetCapParts(&CapModifiers::AddToCap);
    // The bound is inclusive: kLastCharacter gets a template too, and id 0 is the generic
    // character.
    for (int32_t id = 0; id <= PitchTemplates::kLastCharacter; ++id) {
        engine::Resources::RegisterTemplate(PitchTemplates::CharacterPath(id), &BuildCharacter);
    }
}
