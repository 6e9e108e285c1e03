// The headless test pitch with helpers for abilities: a level step that carries an ability, giving it to
// the character on a cap as a summon does, the effects in play, and a cap's stamina in all.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "cards/AbilityBase.h"
#include "cards/AbilityController.h"
#include "pitch/CapStamina.h"
#include "pitch/FXManager.h"
#include "tests/cards/CardsPitchFixture.h"

namespace cards_test {

using Step = GameInfoManager::CharacterProgression;
using Trigger = Structs::AbilityTrigger;
using Target = Structs::AbilityTarget;
using Affect = Structs::Affect;
using Who = Structs::AffectCharacter;
using Effect = Structs::EffectType;

struct StepValues {
    int32_t id = 0;
    Trigger trigger = Trigger::OnSummon;
    Target target = Target::Myself;
    Affect affect = Affect::Friends;
    Who who = Who::All;
    Effect effect = Effect::None;
    float amount = 0.0f;
    float radius = 0.0f;
};

inline Step AbilityStep(const StepValues& v) {
    Step step;
    step.level = 1;
    step.type = Structs::ProgressCharType::Ability;
    step.idType = v.id;
    step.triggerAbility = v.trigger;
    step.targetAbility = v.target;
    step.affectAbility = v.affect;
    step.affectCharacter = v.who;
    step.effectType = v.effect;
    step.amount = v.amount;
    step.areaRadius = v.radius;
    step.abilityLevel = 1;
    return step;
}

class AbilityPitchTest : public CardsPitchTest {
  protected:
    static AbilityController* Abilities(CapController* cap) { return Model(cap)->abilityController; }

    // Adds the step's ability to the character on the cap, as the card rules do at a summon.
    template <class T = AbilityBase>
    static T* Give(CapController* cap, const StepValues& values) {
        Abilities(cap)->AddAbility(AbilityStep(values));
        return dynamic_cast<T*>(Abilities(cap)->ExistAbility(values.id));
    }

    // Effects of a type now taken from their pool.
    static int InPlay(FX_TYPE type) {
        CorvathPool::Pool<FXSettings>* pool = FXManager::Instance()->PoolOf(type);
        return pool ? pool->UsedObjects() : 0;
    }

    // The stamina left over all of a cap's bars.
    static float Stamina(CapController* cap) {
        const CapStamina* s = cap->capStamina;
        return s->currentTurns > 0
                   ? static_cast<float>(s->currentTurns - 1) * s->maxStaminaTurn + s->staminaTurn
                   : 0.0f;
    }

    // Game time in frames of 20 ms, as a device runs it.
    void Run(double seconds) { Frames(static_cast<int>(seconds / 0.02 + 0.5), 0.02); }

    // Moves every cap out of the way, to the far corners of its own half.
    void ClearPitch() {
        for (int side = 1; side <= 2; ++side) {
            const float y = side == 1 ? -16.0f : 16.0f;
            for (int i = 0; i < 5; ++i) Place(Cap(side, i), {-12.0f + 6.0f * static_cast<float>(i), y});
        }
    }
};

}  // namespace cards_test
