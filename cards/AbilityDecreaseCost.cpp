/*
 * Setup writes kCost into the current match's overrides under the owner's card id; without a cap
 * or a match it changes nothing.
 */
#include "cards/AbilityDecreaseCost.h"

#include "match/GameDirector.h"
#include "pitch/CapController.h"

void AbilityDecreaseCost::Setup(CapController* cap,
                                const GameInfoManager::CharacterProgression& progression) {
    AbilityBase::Setup(cap, progression);
    GameDirector* director = GameDirector::Current();
    if (cap && director) director->cardCostOverrides[cap->characterStats.idCard] = kCost;
}
