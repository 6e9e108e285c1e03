/*
 * Setup re-arms the ability and, after a delay, hangs an idle effect on the owner. The first
 * DoAction that has both a target and an owner sets firstExplossion, places the blast, hits the
 * caps in it and drops the idle effect. Later calls only raise amountActions until Setup runs
 * again.
 */
#include "cards/AbilityChili.h"

#include <vector>

#include "cards/CharacterAnimator.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "pitch/CapController.h"
#include "pitch/CapStamina.h"
#include "pitch/FXSettings.h"

void AbilityChili::Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) {
    AbilityBase::Setup(cap, progression);
    firstExplossion = false;
    After(kIdleDelay, [this] {
        CapController* owner = capController.get();
        if (!owner) return;
        StopHeld(idleExplossion);
        FXSettings* fx = Play(FX_TYPE::FX_SPECIAL_LUCHADOR_IDLE, PositionOf(owner));
        Attach(fx, owner->gameObject());
        idleExplossion = fx;
    });
}

void AbilityChili::DoAction(CapController* cap) {
    ++amountActions;
    CapController* owner = capController.get();
    // A missing target or owner returns before the flag is set, so the explosion stays available
    // for a later call.
    if (firstExplossion || !cap || !owner) return;
    firstExplossion = true;
    // The midpoint of both caps: with the owner at x = 2 and the target at x = 6, the blast lies
    // at x = 4.
    const engine::Vector3 centre = (PositionOf(owner) + PositionOf(cap)) * 0.5f;
    PlayOneShot(FX_TYPE::FX_ABILITY_BATTLECRY, PositionOf(owner));
    // A burst: back to its pool once its particles are gone.
    FXSettings* blast = PlayOneShot(FX_TYPE::FX_SPECIAL_LUCHADOR, centre);
    Scale(blast, radius);
    areaExplossion = blast;
    const uint32_t mask = (1u << kLayerCaps1) | (1u << kLayerCaps2);
    // The caps are collected as Refs before the first one is hit; the second loop looks each up
    // again and skips one that has gone meanwhile.
    std::vector<engine::Ref<CapController>> inBlast;
    for (engine::Collider2D* hit :
         engine::Physics2D::OverlapCircleAll(engine::Vector2(centre.x, centre.y), radius, mask)) {
        engine::GameObject* object = hit ? hit->gameObject() : nullptr;
        if (!object || !object->CompareTag(Structs::TagPlayer)) continue;
        if (auto* c = object->GetComponentInParent<CapController>()) inBlast.emplace_back(c);
    }
    for (const auto& ref : inBlast) {
        CapController* c = ref.get();
        if (!c || !CheckAffect(c, owner) || !CheckAffectCharacter(c) || !CheckEffectType(c, owner)) continue;
        // A cap with no stamina left gets neither the fire effect nor the hit animation.
        if (!c->capStamina || !c->capStamina->HasStamina()) continue;
        PlayOneShot(FX_TYPE::FX_HIT_FIRE, PositionOf(c));
        c->capStamina->UseStamina(EffectValue(), Structs::StaminaUseType::Hit);
        if (CharacterAnimator* animator = AnimatorOf(c)) animator->DoHit();
    }
    StopHeld(idleExplossion);
}

void AbilityChili::FinishAbility() {
    StopHeld(idleExplossion);
}
