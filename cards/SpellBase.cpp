#include "cards/SpellBase.h"

#include "engine/GameObject.h"

void SpellBase::FinishSpell() {
    engine::GameObject::Destroy(gameObject());
}

bool SpellBase::ForceUpdateDuration(int32_t turnsLeft) {
    if (durationTurns == turnsLeft) return false;
    durationTurns = turnsLeft;
    return true;
}
