/*
 * Keeps the bot's mirrors in step with the abilities the real caps hold. MirrorAbilities walks a
 * hidden pitch's twins, gets the steps of each real cap from MirroredSteps, removes mirrors whose
 * ability is gone, sets up again those whose values changed and builds the missing ones. Setup and
 * Unsubscribe bracket the time a mirror listens to its twin, sharing the subscribed_ flag.
 * ApplyLayers prepares the collision pairs that the dash and volley mirrors rely on when they move
 * bodies between layers.
 */
#include "bot/AbilityBaseIA.h"

#include <string>
#include <vector>

#include "cards/AbilityBank.h"
#include "cards/AbilityBase.h"
#include "cards/AbilityController.h"
#include "cards/CharacterBase.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Physics2D.h"
#include "match/GameDirector.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapSimulationCollider.h"
#include "pitch/SimulationPitch.h"

// The old handlers come off first, while capSimulationCollider still names the twin they were
// added to; a repeated Setup would otherwise register them twice. SubscribeEvents follows the
// assignments because the overrides reach the twin and its pitch through them.
void AbilityBaseIA::Setup(CapSimulationCollider* cap, const GameInfoManager::CharacterProgression& step) {
    Unsubscribe();
    progression = step;
    idAbility = step.idType;
    amount = step.amount;
    radius = step.areaRadius;
    abilityLevel = step.abilityLevel;
    capSimulationCollider = cap;
    SubscribeEvents();
    subscribed_ = true;
}

// Remove calls this and OnDestroy calls it again for the same mirror; the flag turns the second
// call into a no-op.
void AbilityBaseIA::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    UnsubscribeEvents();
}

// FinishAbility comes first so that a derived mirror undoes its effect on the hidden pitch, such
// as changed layers, while it is still wired to the twin.
void AbilityBaseIA::Remove() {
    FinishAbility();
    Unsubscribe();
    engine::GameObject::Destroy(gameObject());
}

SimulationPitch* AbilityBaseIA::World() const {
    const CapSimulationCollider* twin = Twin();
    return twin ? twin->pitch : nullptr;
}

void AbilityBaseIA::ApplyLayers() {
    engine::Physics2D::IgnoreLayerCollision(kLayerDashing, kLayerPassable, true);
    // Layers 6 and 7 stand beside the two ordinary cap layers because a dash may have moved cap
    // twins there; a lifted ball has to pass those as well.
    for (int caps : {AbilityBase::kLayerCaps1, AbilityBase::kLayerCaps2, kLayerDashing, kLayerPassable}) {
        engine::Physics2D::IgnoreLayerCollision(kLayerLiftedBall, caps, true);
    }
}

namespace {

// The steps of the abilities a real cap holds that have a mirror, as the mirrors take them.
std::vector<GameInfoManager::CharacterProgression> MirroredSteps(const CapController* cap,
                                                                 const AbilityBank& bank) {
    std::vector<GameInfoManager::CharacterProgression> out;
    CharacterBase* character = AbilityBase::CharacterOf(cap);
    AbilityController* controller = character ? character->abilityController : nullptr;
    // An empty list is a valid answer: MirrorAbilities then removes all mirrors from that cap's
    // twin.
    if (!controller) return out;
    for (const auto& ref : controller->listAbilities) {
        const AbilityBase* ability = ref.get();
        // Dropping finished abilities here is what makes their mirrors go away. The template check
        // lets MirrorAbilities dereference GetAbilityIA for each step it receives.
        if (!ability || ability->IsFinished() || !bank.GetAbilityIA(ability->idAbility)) continue;
        GameInfoManager::CharacterProgression step;
        step.idType = ability->idAbility;
        step.amount = ability->amount;
        step.areaRadius = ability->radius;
        step.abilityLevel = ability->abilityLevel;
        step.affectAbility = ability->affect;
        step.affectCharacter = ability->affectChar;
        out.push_back(step);
    }
    return out;
}

// Floats are compared exactly, as both sides are copies of the ability's values. A level going
// from 1 to 2 leads to a new Setup; an equal step leaves the mirror's subscriptions and running
// state alone.
bool SameStep(const GameInfoManager::CharacterProgression& a,
              const GameInfoManager::CharacterProgression& b) {
    return a.idType == b.idType && a.amount == b.amount && a.areaRadius == b.areaRadius &&
           a.abilityLevel == b.abilityLevel && a.affectAbility == b.affectAbility &&
           a.affectCharacter == b.affectCharacter;
}

}  // namespace

void AbilityBaseIA::MirrorAbilities(SimulationPitch& world) {
    const GameManager* gm = GameManager::Instance();
    const GameDirector* director = GameDirector::Current();
    // Returning here neither adds nor removes anything, so mirrors already on the twins stay as
    // they are.
    if ((gm && gm->tutorialGameActive) || !director || !director->vsIA) return;
    AbilityBank* bank = AbilityBank::Instance();
    if (!bank) return;
    for (CapSimulationCollider* twin : world.caps()) {
        const CapController* cap = twin->capPhysics ? twin->capPhysics->capController : nullptr;
        const std::vector<GameInfoManager::CharacterProgression> steps = MirroredSteps(cap, *bank);
        std::vector<AbilityBaseIA*> mirrors;
        for (AbilityBaseIA* mirror : twin->gameObject()->GetComponentsInChildren<AbilityBaseIA>(true)) {
            if (!mirror->gameObject()->IsDestroyed()) mirrors.push_back(mirror);
        }
        for (AbilityBaseIA* mirror : mirrors) {
            bool held = false;
            for (const auto& step : steps) held = held || step.idType == mirror->idAbility;
            if (!held) mirror->Remove();
        }
        for (const auto& step : steps) {
            AbilityBaseIA* existing = nullptr;
            // Mirrors removed above are still in this list, but their id matches no step, so none
            // of them can be chosen here.
            for (AbilityBaseIA* mirror : mirrors) {
                if (mirror->idAbility == step.idType) existing = mirror;
            }
            if (existing) {
                if (!SameStep(existing->progression, step)) existing->Setup(twin, step);
                continue;
            }
            engine::GameObject* object =
                engine::Resources::Build("AbilityIA" + std::to_string(step.idType),
                                         *bank->GetAbilityIA(step.idType), twin->gameObject());
            AbilityBaseIA* mirror = object ? object->GetComponent<AbilityBaseIA>() : nullptr;
            if (!mirror) {
                engine::Log::Error("AbilityBaseIA.MirrorAbilities: the mirror template of ability " +
                                   std::to_string(step.idType) + " holds no mirror");
                if (object) engine::GameObject::Destroy(object);
                continue;
            }
            mirror->Setup(twin, step);
        }
    }
}
