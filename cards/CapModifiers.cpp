/*
 * Keeps the spells and abilities of a cap in two lists, oldest first, and takes their effects off
 * or puts them back. AddSpell and AddAbility only record an entry and apply no effect themselves.
 * The cap reaches the lists through the ModifiersOnCap component, while spells leave through the
 * OnRemoveSpell event.
 */
#include "cards/CapModifiers.h"

#include <algorithm>
#include <set>

#include "cards/AbilityBase.h"
#include "cards/SpellBase.h"
#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "pitch/CapController.h"
#include "pitch/CapEffects.h"

namespace {

// The cap's view of the list on the same object.
class ModifiersOnCap final : public CapEffects {
  public:
    // Set by AddToCap right after creation; the methods below use it without a null test.
    CapModifiers* modifiers = nullptr;

    void BindTo(CapController& cap) override { cap.capModifiers = modifiers; }
    void Setup(CapController* cap) override { modifiers->Setup(cap); }
    void ApplySpells() override { modifiers->ApplySpells(); }
    void ApplyAbilities() override { modifiers->ApplyAbilities(); }
    void FinishAbilities() override { modifiers->FinishAbilities(); }
};

}  // namespace

void CapModifiers::AddToCap(engine::GameObject& cap) {
    auto* modifiers = cap.AddComponent<CapModifiers>();
    cap.AddComponent<ModifiersOnCap>()->modifiers = modifiers;
}

void CapModifiers::OnEnable() {
    EventsManager::OnRemoveSpell.Add(this, &CapModifiers::RemoveSpell);
}

void CapModifiers::OnDisable() {
    EventsManager::OnRemoveSpell.Remove(this, &CapModifiers::RemoveSpell);
}

void CapModifiers::AddSpell(SpellBase* spell) {
    listSpellsAffected.push_back(spell);
}

void CapModifiers::AddAbility(AbilityBase* ability) {
    listAbilitiesAffected.push_back(ability);
}

bool CapModifiers::HasSpellType(Structs::SpellType type, SpellBase*& spellOut) const {
    // Searching from the back finds the newest spell first. Without a match spellOut stays
    // untouched.
    for (auto it = listSpellsAffected.rbegin(); it != listSpellsAffected.rend(); ++it) {
        if (*it && (*it)->stats.type == type) {
            spellOut = it->get();
            return true;
        }
    }
    return false;
}

// The event can name a spell that is not on this cap; then neither branch finds it and the list
// stays as it is.
void CapModifiers::RemoveSpell(SpellBase* spell) {
    if (!spell) return;
    SpellBase* active = nullptr;
    if (!HasSpellType(spell->stats.type, active)) return;
    if (active == spell) {
        // The old effect comes off before the next one goes on. With A and then B of one type,
        // removing B brings A back, while removing A only shortens the list, because A was not
        // acting.
        spell->RemoveEffect(capController_);
        listSpellsAffected.erase(std::find(listSpellsAffected.begin(), listSpellsAffected.end(), spell));
        SpellBase* next = nullptr;
        if (HasSpellType(spell->stats.type, next)) next->ApplyEffect(capController_);
        return;
    }
    auto it = std::find(listSpellsAffected.begin(), listSpellsAffected.end(), spell);
    if (it != listSpellsAffected.end()) listSpellsAffected.erase(it);
}

void CapModifiers::ApplySpells() {
    std::set<Structs::SpellType> met;
    const auto spells = listSpellsAffected;  // an effect may change the list
    for (const auto& spell : spells) {
        if (spell) spell->StatsReloaded(capController_);
    }
    for (auto it = spells.rbegin(); it != spells.rend(); ++it) {
        // The insert succeeds only for the first spell met of each type, which is the newest in
        // this direction.
        if (*it && met.insert((*it)->stats.type).second) (*it)->ApplyEffect(capController_);
    }
}

bool CapModifiers::RemoveAbility(AbilityBase* ability) {
    auto it = std::find(listAbilitiesAffected.begin(), listAbilitiesAffected.end(), ability);
    if (it != listAbilitiesAffected.end()) listAbilitiesAffected.erase(it);
    // The answer goes by id, not by object: while another ability with this id remains, it is
    // false.
    const int32_t id = ability ? ability->idAbility : -1;
    return std::none_of(listAbilitiesAffected.begin(), listAbilitiesAffected.end(),
                        [id](const engine::Ref<AbilityBase>& a) { return a && a->idAbility == id; });
}

void CapModifiers::ApplyAbilities() {
    const auto abilities = listAbilitiesAffected;
    for (auto it = abilities.rbegin(); it != abilities.rend(); ++it) {
        if (*it) (*it)->ApplyEffect(capController_);
    }
}

void CapModifiers::FinishAbilities() {
    const auto abilities = listAbilitiesAffected;
    for (auto it = abilities.rbegin(); it != abilities.rend(); ++it) {
        // The entries stay in the list, so ApplyAbilities can put the effects back later.
        if (*it) (*it)->RemoveEffect(capController_);
    }
}
