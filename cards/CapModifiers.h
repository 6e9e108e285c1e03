// The spells and abilities acting on one cap, so their effects can be taken off and put back when the
// cap's character changes. Of the spells of one spell type only the newest acts; abilities all act.
#pragma once

#include <vector>

#include "core/Structs.h"
#include "engine/Component.h"

class AbilityBase;
class CapController;
namespace engine {
class GameObject;
}
class SpellBase;

class CapModifiers : public engine::Component {
  public:
    // Spells and abilities live on other objects; one destroyed meanwhile is passed over.
    std::vector<engine::Ref<SpellBase>> listSpellsAffected;
    std::vector<engine::Ref<AbilityBase>> listAbilitiesAffected;

    void Setup(CapController* capController) { capController_ = capController; }
    void AddSpell(SpellBase* spell);
    // True when a spell of that type acts; spellOut then receives the active (newest) one.
    bool HasSpellType(Structs::SpellType type, SpellBase*& spellOut) const;
    // The spell stops acting; the previous spell of its type takes over when it was the active one.
    void RemoveSpell(SpellBase* spell);
    // After the cap's stats were loaded afresh: tells every spell on it, then applies the newest spell
    // of each type.
    void ApplySpells();
    void AddAbility(AbilityBase* ability);
    // Removes the first occurrence; true when no ability with the same id is left.
    bool RemoveAbility(AbilityBase* ability);
    // Newest to oldest.
    void ApplyAbilities();
    void FinishAbilities();

    void OnEnable() override;
    void OnDisable() override;

    // Adds the list and the cap's view of it to a cap being built.
    static void AddToCap(engine::GameObject& cap);

  private:
    CapController* capController_ = nullptr;
};
