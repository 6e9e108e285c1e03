// The abilities of the character on a cap: created from the level step the character reached, set up
// again when a later step of the same ability is reached, and finished when the character leaves.
#pragma once

#include <vector>

#include "core/GameInfoManager.h"
#include "engine/Component.h"

class AbilityBase;
class CapController;

class AbilityController : public engine::Component {
public:
    std::vector<AbilityBase*> listAbilities;

    void Setup(CapController* cap);
    // Sets up the ability of the step's id again, or creates it under the model when it is new.
    void AddAbility(const GameInfoManager::CharacterProgression& progression);
    // Finishes and destroys every ability of the model, then empties the list.
    void ClearAbilities();

private:
    engine::Ref<CapController> capController_;
};
