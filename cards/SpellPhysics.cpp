/*
 * Turns trigger contacts between caps and a zone into the start and end of the zone's effect. Both
 * callbacks resolve the collider to its cap, or to null for anything not tagged as a player, and
 * CapEntered and CapLeft then keep listCapsAffected and the cap's modifiers in step.
 */
#include "cards/SpellPhysics.h"

#include <algorithm>

#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "pitch/CapController.h"
#include "cards/CapModifiers.h"

namespace {

CapController* CapOf(engine::Collider2D* other) {
    engine::GameObject* object = other ? other->gameObject() : nullptr;
    if (!object || !object->CompareTag(Structs::TagPlayer)) return nullptr;
    return object->GetComponentInParent<CapController>();
}

}  // namespace

void SpellPhysics::OnTriggerEnter2D(engine::Collider2D* other) {
    CapEntered(CapOf(other));
}

void SpellPhysics::OnTriggerExit2D(engine::Collider2D* other) {
    CapLeft(CapOf(other));
}

void SpellPhysics::CapEntered(CapController* cap) {
    if (IsFinished() || !cap || !CheckAffect(cap) || !CheckAffectCharacter(cap)) return;
    const bool inside = std::any_of(listCapsAffected.begin(), listCapsAffected.end(),
                                    [cap](const engine::Ref<CapController>& c) { return c.get() == cap; });
    // A repeated enter report for a cap already listed stops here, so the effect is not applied
    // twice.
    if (inside) return;
    SpellBase* acting = nullptr;
    // The spell of this type now acting on the cap gives up its effect first, so the two do not
    // add up. This has to precede AddSpell, which puts this zone among the cap's spells.
    if (cap->capModifiers && cap->capModifiers->HasSpellType(stats.type, acting)) acting->RemoveEffect(cap);
    listCapsAffected.emplace_back(cap);
    ApplyEffect(cap);
    if (cap->capModifiers) cap->capModifiers->AddSpell(this);
}

void SpellPhysics::CapLeft(CapController* cap) {
    if (IsFinished() || !cap || !CheckAffect(cap) || !CheckAffectCharacter(cap)) return;
    auto it = std::find_if(listCapsAffected.begin(), listCapsAffected.end(),
                           [cap](const engine::Ref<CapController>& c) { return c.get() == cap; });
    // A cap that was never listed got no effect, so there is nothing to take back.
    if (it == listCapsAffected.end()) return;
    listCapsAffected.erase(it);
    if (cap->capModifiers) cap->capModifiers->RemoveSpell(this);
}
