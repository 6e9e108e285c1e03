// The abilities of the character on a cap: created from the level step the character reached (a copy of
// the ability bank's template under the cap), set up again when the same ability is added a second time,
// in bot matches with their mirrors on the cap's simulation twin, and finished when the character leaves.
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameInfoManager.h"
#include "engine/Component.h"

class AbilityBase;
class AbilityBaseIA;
class CapController;

class AbilityController : public engine::Component {
  public:
    std::vector<engine::Ref<AbilityBase>> listAbilities;
    std::vector<engine::Ref<AbilityBaseIA>> listAbilitiesIA;

    // Remembers the cap and starts with no abilities.
    void Setup(CapController* cap);
    // Sets up the ability of the step's id again, or creates it from the bank's template under the cap;
    // an id the bank has no class for is logged and adds nothing. In bot matches (not the scripted
    // tutorial match) the mirror follows.
    void AddAbility(const GameInfoManager::CharacterProgression& progression);
    // The last ability with that id, or null.
    [[nodiscard]] AbilityBase* ExistAbility(int32_t id) const;
    // The same for the bot's mirrors, on the cap's simulation twin.
    void AddAbilityIA(const GameInfoManager::CharacterProgression& progression);
    [[nodiscard]] AbilityBaseIA* ExistAbilityIA(int32_t id) const;
    // Finishes and destroys every ability and mirror, then empties both lists.
    void ClearAbilities();

  protected:
    engine::Ref<CapController> capController;
};
