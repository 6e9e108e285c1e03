/*
 * Builds, finds and removes the abilities of one cap, with a parallel list of mirrors on the cap's
 * simulation twin. AddAbility looks the id up first, then sets the found ability up again or
 * builds a new one, and in bot matches passes the same step to AddAbilityIA. Setup has to run
 * before that, since both need capController. ClearAbilities ends the objects before it destroys
 * them.
 */
#include "cards/AbilityController.h"

#include <string>

#include "bot/AbilityBaseIA.h"
#include "cards/AbilityBank.h"
#include "cards/AbilityBase.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "match/GameDirector.h"
#include "pitch/CapController.h"
#include "pitch/CapSimulationCollider.h"
#include "pitch/ElementsCap.h"

// Drops the references without ending or destroying the abilities behind them; ClearAbilities does
// that work.
void AbilityController::Setup(CapController* cap) {
    capController = cap;
    listAbilities.clear();
}

// Searches from the back, so the newest match wins, and skips entries whose ability no longer
// exists.
AbilityBase* AbilityController::ExistAbility(int32_t id) const {
    for (auto it = listAbilities.rbegin(); it != listAbilities.rend(); ++it) {
        if (*it && (*it)->idAbility == id) return it->get();
    }
    return nullptr;
}

AbilityBaseIA* AbilityController::ExistAbilityIA(int32_t id) const {
    for (auto it = listAbilitiesIA.rbegin(); it != listAbilitiesIA.rend(); ++it) {
        if (*it && (*it)->idAbility == id) return it->get();
    }
    return nullptr;
}

void AbilityController::AddAbility(const GameInfoManager::CharacterProgression& progression) {
    CapController* cap = capController.get();
    if (!cap) {
        engine::Log::Error("AbilityController.AddAbility: the controller has no cap");
        return;
    }
    // Reusing the object keeps a single list entry per id, so a repeated add does not stack a
    // second ability.
    if (AbilityBase* existing = ExistAbility(progression.idType)) {
        existing->Setup(cap, progression);
    } else {
        AbilityBank* bank = AbilityBank::Instance();
        // A missing bank and an id unknown to the bank both end as a null builder and share the
        // error below.
        const engine::TemplateBuilder* builder = bank ? bank->GetAbility(progression.idType) : nullptr;
        if (!builder) {
            engine::Log::Error("AbilityController.AddAbility: the ability bank has no ability " +
                               std::to_string(progression.idType));
            return;
        }
        engine::GameObject* parent = cap->elements ? cap->elements->gameObject() : cap->gameObject();
        // Id 12, for example, gives an object named "Ability12".
        engine::GameObject* object =
            engine::Resources::Build("Ability" + std::to_string(progression.idType), *builder, parent);
        AbilityBase* ability = object ? object->GetComponent<AbilityBase>() : nullptr;
        if (!ability) {
            engine::Log::Error("AbilityController.AddAbility: the template of ability " +
                               std::to_string(progression.idType) + " holds no ability");
            // Without this the useless object would stay under the cap, with no list entry through
            // which ClearAbilities could reach it.
            if (object) engine::GameObject::Destroy(object);
            return;
        }
        ability->Setup(cap, progression);
        listAbilities.emplace_back(ability);
    }
    GameManager* gm = GameManager::Instance();
    GameDirector* director = GameDirector::Current();
    // A missing GameManager counts as no tutorial. The error paths above return early, so no
    // mirror is made for an ability that could not be built.
    if (!(gm && gm->tutorialGameActive) && director && director->vsIA) AddAbilityIA(progression);
}

void AbilityController::AddAbilityIA(const GameInfoManager::CharacterProgression& progression) {
    CapController* cap = capController.get();
    CapSimulationCollider* twin = cap ? cap->capSimulationCollider.get() : nullptr;
    if (!twin) return;
    if (AbilityBaseIA* existing = ExistAbilityIA(progression.idType)) {
        existing->Setup(twin, progression);
        return;
    }
    AbilityBank* bank = AbilityBank::Instance();
    const engine::TemplateBuilder* builder = bank ? bank->GetAbilityIA(progression.idType) : nullptr;
    // Unlike in AddAbility, a missing template is not logged: the ability simply goes without a
    // mirror.
    if (!builder) return;
    engine::GameObject* object = engine::Resources::Build("AbilityIA" + std::to_string(progression.idType),
                                                          *builder, twin->gameObject());
    AbilityBaseIA* mirror = object ? object->GetComponent<AbilityBaseIA>() : nullptr;
    if (!mirror) {
        engine::Log::Error("AbilityController.AddAbilityIA: the mirror template of ability " +
                           std::to_string(progression.idType) + " holds no mirror");
        if (object) engine::GameObject::Destroy(object);
        return;
    }
    mirror->Setup(twin, progression);
    listAbilitiesIA.emplace_back(mirror);
}

void AbilityController::ClearAbilities() {
    // The loop walks a copy, so a change to listAbilities while EndAbility runs cannot invalidate
    // the iteration.
    const auto abilities = listAbilities;
    for (const auto& ref : abilities) {
        AbilityBase* ability = ref.get();
        if (!ability) continue;
        ability->EndAbility();
        engine::GameObject::Destroy(ability->gameObject());
    }
    const auto mirrors = listAbilitiesIA;
    for (const auto& ref : mirrors) {
        AbilityBaseIA* mirror = ref.get();
        if (!mirror) continue;
        mirror->FinishAbility();
        engine::GameObject::Destroy(mirror->gameObject());
    }
    listAbilities.clear();
    listAbilitiesIA.clear();
}
