/*
 * Brings a character onto its cap in two steps: Setup stores the side and the cap and shrinks the
 * object to nothing, then DoComein grows it and starts the idle routine. Two looks share the
 * sprite's property block: the hit flash writes "_FlashColor" and the Exhausted look writes
 * "_Gray", each by reading the block, changing its one value and writing it back. The grey look is
 * checked on the end-of-turn event, which the component follows only while it is enabled.
 */
#include "cards/CharacterBase.h"

#include <cstdio>

#include "cards/AbilityController.h"
#include "cards/CharacterAlteredStates.h"
#include "cards/CharacterAnimator.h"
#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/particles/CosmeticRandom.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/SpriteRenderer.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/CapParticles.h"
#include "pitch/PedestalBase.h"
#include "pitch/TeamColorsSetter.h"

namespace {

// Clamping t keeps a late frame from overshooting either colour; halfway from black to the flash
// grey is 0.25 per channel.
engine::Color Blend(engine::Color a, engine::Color b, float t) {
    t = engine::Mathf::Clamp01(t);
    return engine::Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                         a.a + (b.a - a.a) * t);
}

const engine::Color kBlack(0.0f, 0.0f, 0.0f, 1.0f);

}  // namespace

void CharacterBase::Awake() {
    if (!characterAlteredState) characterAlteredState = GetComponent<CharacterAlteredStates>();
    if (!abilityController) abilityController = GetComponent<AbilityController>();
    if (!characterAnimator) characterAnimator = GetComponent<CharacterAnimator>();
    if (!renderElement) renderElement = GetComponent<engine::SpriteRenderer>();
    // Setup's delayed arrival calls this operation by name, so the two strings must stay equal.
    DefineOperation("DoComein", [this] { DoComein(); });
}

void CharacterBase::OnEnable() {
    EventsManager::OnEndTurn.Add(this, &CharacterBase::CheckStatesVFX);
}

void CharacterBase::OnDisable() {
    EventsManager::OnEndTurn.Remove(this, &CharacterBase::CheckStatesVFX);
}

void CharacterBase::Setup(int32_t id, bool mine, CapController* capController, bool withFX) {
    idCharacter = id;
    mine_ = mine;
    capController_ = capController;
    withFX_ = withFX;
    if (renderElement) {
        renderElement->color = mine ? materialP1 : materialP2;
        // The side's kit colour once the kit setter has set it; the side's colour until then.
        renderElement->tintTexture = mine ? TeamColorsSetter::kPlayerColors : TeamColorsSetter::kRivalColors;
    }
    if (characterAlteredState) characterAlteredState->Setup(capController);
    if (abilityController) abilityController->Setup(capController);
    // Scale 0 keeps the model invisible until DoComein grows it, which covers the wait before a
    // summon.
    gameObject()->SetLocalScale(engine::Vector3(0, 0, 0));
    if (withFX) {
        Invoke("DoComein", kComeinDelay);
    } else {
        DoComein();
    }
}

void CharacterBase::DoComein() {
    engine::DOScale(gameObject(), 1.0f, kGrowTime);
    engine::CosmeticRandom& random = engine::CosmeticRandom::Shared();
    float firstIdle = 0.0f;
    if (withFX_) {
        if (capController_ && capController_->capParticles) capController_->capParticles->DoSummon();
        char name[32];
        // Id 7 posts "Character07_Start". The longest int32_t takes 11 characters, so the name
        // needs at most 27 bytes with its terminator.
        std::snprintf(name, sizeof(name), "Character%02d_Start", idCharacter);
        engine::AudioSystem::Post(name, capController_ ? capController_->gameObject() : gameObject());
        firstIdle = random.Range(kFirstIdleSummonMin, kFirstIdleSummonMax);
    } else {
        firstIdle = random.Range(kIdleMin, kIdleMax);
    }
    StartRoutine(ChangeIdle(firstIdle));
    if (characterAnimator) characterAnimator->DoComein();
    // Without a cap the model still grows and idles; what follows needs the cap's parts.
    if (!capController_) return;
    const Structs::CapSize size = capController_->characterStats.capSize;
    if (CapParticles* particles = capController_->capParticles) {
        particles->ChangePedestalParticlesScale(size);
        particles->UpdateDefenseArrow();
    }
    if (capController_->pedestal) capController_->pedestal->Setup(size, mine_);
    if (capController_->capEvents) capController_->capEvents->CastSummon();
}

engine::Routine CharacterBase::ChangeIdle(float delay) {
    while (true) {
        co_await engine::WaitForSeconds(delay);
        // Checked after the wait, so a state gained meanwhile counts. A blocked variation is
        // skipped, not postponed: the chain just draws its next delay.
        const bool still =
            capController_ && (capController_->HasAlteredState(Structs::AlteredStates::Stunned) ||
                               capController_->HasAlteredState(Structs::AlteredStates::Confused) ||
                               capController_->HasAlteredState(Structs::AlteredStates::Exhausted));
        engine::CosmeticRandom& random = engine::CosmeticRandom::Shared();
        if (!still && characterAnimator) characterAnimator->DoOtherIdle(random.Value() < 0.5f ? 2 : 3);
        delay = random.Range(kIdleMin, kIdleMax);
    }
}

void CharacterBase::DoFlash(Structs::StaminaUseType useType, float speed) {
    if (useType != Structs::StaminaUseType::Hit) return;
    if (renderElement) StartRoutine(FlashAction(renderElement, speed));
    if (idCharacter == 0 && hair) StartRoutine(FlashAction(hair, speed));
}

engine::Routine CharacterBase::FlashAction(engine::SpriteRenderer* renderer, float speed) {
    // The routine spans many frames, so the renderer is looked up again at each write; once it is
    // gone the writes are skipped.
    engine::Ref<engine::SpriteRenderer> target(renderer);
    // Each frame re-reads the renderer's values, so the grey look and the flash do not undo each other.
    auto set = [&target](engine::Color c) {
        engine::SpriteRenderer* r = target.get();
        if (!r) return;
        engine::MaterialPropertyBlock block;
        r->GetPropertyBlock(block);
        block.SetColor("_FlashColor", c);
        r->SetPropertyBlock(block);
    };
    // Each half lasts speed seconds. With speed 0.2, 0.05 s into the first half t is 0.25 and the
    // grey 0.125; the whole flash takes about 0.4 s. A speed of 0 skips both halves and only sets
    // black.
    for (int half = 0; half < 2; ++half) {
        float elapsed = 0.0f;
        while (elapsed < speed) {
            const float t = speed > 0.0f ? elapsed / speed : 1.0f;
            set(half == 0 ? Blend(kBlack, kFlashGrey, t) : Blend(kFlashGrey, kBlack, t));
            co_await engine::NextFrame();
            elapsed += engine::Time::deltaTime();
        }
    }
    set(kBlack);
}

void CharacterBase::CheckStatesVFX() {
    const bool exhausted =
        capController_ && capController_->HasAlteredState(Structs::AlteredStates::Exhausted);
    if (exhausted) {
        // Further turns in the same state leave a running routine alone; one that has stopped is
        // started again, even with the flag still set.
        if (!isExhausted_ || !greyRoutine_.IsRunning()) {
            isExhausted_ = true;
            greyRoutine_ = StartRoutine(doExhaustedVFX());
        }
        return;
    }
    isExhausted_ = false;
    StopGrey();
}

engine::Routine CharacterBase::doExhaustedVFX() {
    while (true) {
        co_await engine::WaitForEndOfFrame();
        // The wait stands before this test, so a model without a body still yields each frame
        // instead of spinning.
        if (!renderElement) continue;
        renderElement->GetPropertyBlock(mPropBlock);
        mPropBlock.SetFloat("_Gray", 1.0f);
        renderElement->SetPropertyBlock(mPropBlock);
    }
}

void CharacterBase::StopGrey() {
    if (!greyRoutine_.IsRunning()) return;
    // The routine must stop before "_Gray" is cleared, or it would write 1 again at the end of the
    // frame.
    StopRoutine(greyRoutine_);
    greyRoutine_ = engine::RoutineHandle();
    // The body takes its kit colour back once the state is over.
    if (renderElement) {
        renderElement->GetPropertyBlock(mPropBlock);
        mPropBlock.SetFloat("_Gray", 0.0f);
        renderElement->SetPropertyBlock(mPropBlock);
    }
}

void CharacterBase::Reset() {
    if (abilityController) abilityController->ClearAbilities();
}
