/*
 * Carries the state of a cap's first ability between the pitch and a snapshot element.
 * WriteAbilityState fills the element on the sending side, and ApplyAbilityState forces the same
 * fields back onto a cap. Both find the ability through FirstAbility and choose the fields by its
 * dynamic type, so a new kind of carried state needs a matching branch in each.
 * AbilityStateInRange is the check to make before applying, since the apply step does not limit
 * the action count itself.
 */
#include "match/SnapshotAbilities.h"

#include <algorithm>
#include <vector>

#include "cards/AbilityBase.h"
#include "cards/AbilityBuffStats.h"
#include "cards/AbilityController.h"
#include "cards/AbilityExtraShot.h"
#include "cards/AbilityHologram.h"
#include "cards/AbilityIncStatsRecHit.h"
#include "cards/AbilityInmovable.h"
#include "cards/CharacterBase.h"
#include "match/PlayerController.h"
#include "pitch/CapController.h"
#include "pitch/ElementsCap.h"
#include "protocol/DataGameFromNet.h"
#include "protocol/NumberText.h"

namespace {

// The character whose stat buff the snapshot counts.
constexpr int32_t kCountedBuffCharacter = 14;

// Gives null when the cap has no elements, character, controller or abilities. The character id is
// written even then, as 0 when there is no character.
AbilityBase* FirstAbility(const CapController& cap, int32_t* idCharacter) {
    CharacterBase* character = cap.elements ? cap.elements->character.get() : nullptr;
    if (idCharacter) *idCharacter = character ? character->idCharacter : 0;
    AbilityController* controller = character ? character->abilityController : nullptr;
    if (!controller || controller->listAbilities.empty()) return nullptr;
    return controller->listAbilities.front().get();
}

}  // namespace

void match::WriteAbilityState(const CapController& cap, protocol::ElementData& e) {
    int32_t idCharacter = 0;
    AbilityBase* ability = FirstAbility(cap, &idCharacter);
    // Without an ability the element keeps the values it came with.
    if (!ability) return;
    if (auto* hold = dynamic_cast<AbilityInmovable*>(ability)) e.trnLft = hold->turnsLeft;
    if (auto* shield = dynamic_cast<AbilityExtraShot*>(ability)) {
        for (const auto& ref : shield->ListCapsAffected()) {
            // The list holds references that may have gone empty; those are left out of the
            // snapshot.
            if (const CapController* shielded = ref.get()) e.lExSh.push_back(shielded->idElement);
        }
    }
    // The stat buff is counted for one character only, so the id is tested along with the type.
    // The same condition stands in ApplyAbilityState and must stay equal to this one.
    if (dynamic_cast<AbilityIncStatsRecHit*>(ability) ||
        (dynamic_cast<AbilityBuffStats*>(ability) && idCharacter == kCountedBuffCharacter)) {
        e.amAct = ability->amountActions;
    }
    if (auto* hologram = dynamic_cast<AbilityHologram*>(ability)) {
        e.isHol = hologram->HologramActive();
        const engine::Vector2 p = e.isHol ? hologram->HologramPosition() : engine::Vector2();
        // An inactive hologram is written as "0", "0", so its last position is not sent.
        e.pHolX = e.isHol ? protocol::FloatText(p.x) : std::string("0");
        e.pHolY = e.isHol ? protocol::FloatText(p.y) : std::string("0");
    }
}

bool match::AbilityStateInRange(const protocol::ElementData& e) {
    // A count of 10000 still passes, 10001 does not.
    return e.amAct <= kMaxReplayedActions;
}

bool match::ApplyAbilityState(CapController& cap, const protocol::ElementData& e) {
    int32_t idCharacter = 0;
    AbilityBase* ability = FirstAbility(cap, &idCharacter);
    if (!ability) return false;
    bool outOfStep = false;
    if (auto* hold = dynamic_cast<AbilityInmovable*>(ability); hold && hold->turnsLeft != e.trnLft) {
        hold->ForceTurns(e.trnLft);
        outOfStep = true;
    }
    if (auto* shield = dynamic_cast<AbilityExtraShot*>(ability)) {
        const auto listed = [&e](int32_t id) {
            return std::find(e.lExSh.begin(), e.lExSh.end(), id) != e.lExSh.end();
        };
        // Caps to drop are gathered first and removed afterwards, so the ability's list is not
        // changed while it is being walked. With caps 1 and 3 shielded here and 3 and 4 received,
        // 1 is removed, 3 stays and 4 is added below.
        std::vector<CapController*> unlisted;
        for (const auto& ref : shield->ListCapsAffected()) {
            if (CapController* shielded = ref.get(); shielded && !listed(shielded->idElement))
                unlisted.push_back(shielded);
        }
        for (CapController* shielded : unlisted) {
            shield->RemoveExtraShot(shielded);
            outOfStep = true;
        }
        PlayerController* side = cap.playerController.get();
        for (int32_t id : e.lExSh) {
            // Received ids serve as indexes into the side's cap list, so negative ones and those
            // past its end are skipped.
            if (!side || id < 0 || static_cast<size_t>(id) >= side->listCaps.size()) continue;
            CapController* target = side->listCaps[static_cast<size_t>(id)].get();
            const auto& affected = shield->ListCapsAffected();
            const bool has =
                std::any_of(affected.begin(), affected.end(),
                            [target](const engine::Ref<CapController>& r) { return r.get() == target; });
            if (!target || has) continue;
            shield->AddCapExtraShot(target);
            outOfStep = true;
        }
    }
    if (dynamic_cast<AbilityIncStatsRecHit*>(ability) ||
        (dynamic_cast<AbilityBuffStats*>(ability) && idCharacter == kCountedBuffCharacter)) {
        // The count is forced without marking the devices as out of step; a difference in the
        // count alone returns false.
        ability->ForceActionAmount(e.amAct);
    }
    if (auto* hologram = dynamic_cast<AbilityHologram*>(ability)) {
        // A position that is missing or cannot be parsed becomes 0.
        const float x = protocol::ParseFloatText(e.pHolX.value_or("0")).value_or(0.0f);
        const float y = protocol::ParseFloatText(e.pHolY.value_or("0")).value_or(0.0f);
        if (hologram->ForceHologram(e.isHol, engine::Vector2(x, y))) outOfStep = true;
    }
    return outOfStep;
}
