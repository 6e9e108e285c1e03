/*
 * Simulates a zone spell on twins of the real caps. Prepare reads the real spell and caps once and
 * stores one state per twin, in the order of the pitch's cap list. Each position reset restores
 * the starting flags, and the trigger callbacks then switch the effect on and off as twins cross
 * the edge. Those callbacks use only the stored state, never the real caps, which lets a shot be
 * replayed from the same start.
 */
#include "bot/SpellPhysicsIA.h"

#include <algorithm>
#include <exception>
#include <string>

#include "cards/SpellBase.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "pitch/CapController.h"
#include "cards/CapModifiers.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapSimulationCollider.h"
#include "pitch/SimulationPitch.h"

namespace {

// Objects without the player tag are ignored, so other bodies crossing the zone yield null, which
// StateOf accepts.
CapSimulationCollider* TwinOf(engine::Collider2D* other) {
    engine::GameObject* object = other ? other->gameObject() : nullptr;
    if (!object || !object->CompareTag(Structs::TagPlayer)) return nullptr;
    return object->GetComponent<CapSimulationCollider>();
}

}  // namespace

void SpellPhysicsIA::OnDestroy() {
    Subscribe(false);
}

// Drops the old subscriptions before adding new ones, so repeated Prepare calls do not register
// the same handler twice. Twins destroyed in the meantime read as null and are skipped.
void SpellPhysicsIA::Subscribe(bool on) {
    for (const auto& ref : subscribed_) {
        if (CapSimulationCollider* twin = ref.get())
            twin->OnResetPosition.Remove(this, &SpellPhysicsIA::OnReset);
    }
    subscribed_.clear();
    if (!on || !pitch) return;
    for (CapSimulationCollider* twin : pitch->caps()) {
        twin->OnResetPosition.Add(this, &SpellPhysicsIA::OnReset);
        subscribed_.emplace_back(twin);
    }
}

void SpellPhysicsIA::Prepare() {
    // The twins are made afresh when the hidden pitch is rebuilt.
    Subscribe(true);
    // Entry i belongs to caps()[i]. Fresh default states mean that a twin without a real cap, or a
    // mirror whose spell is gone, gets no effect.
    twins_.assign(pitch ? pitch->caps().size() : 0, TwinState());
    const SpellBase* real = spell.get();
    if (!real) return;
    for (size_t i = 0; i < twins_.size(); ++i) {
        const CapSimulationCollider* twin = pitch->caps()[i];
        CapController* cap = twin->capPhysics ? twin->capPhysics->capController : nullptr;
        if (!cap) continue;
        TwinState& s = twins_[i];
        s.affected = real->CheckAffect(cap) && real->CheckAffectCharacter(cap);
        s.insideAtStart = std::any_of(real->listCapsAffected.begin(), real->listCapsAffected.end(),
                                      [cap](const engine::Ref<CapController>& c) { return c.get() == cap; });
        SpellBase* acting = nullptr;
        // Being inside is not enough: the cap's modifiers must name this very spell as the one
        // acting. A cap inside two zones of the same type may be under the other one.
        s.actingAtStart = s.insideAtStart && cap->capModifiers &&
                          cap->capModifiers->HasSpellType(real->stats.type, acting) && acting == real;
        // Computed once here, so that leaving the zone removes exactly the amount that entering it
        // added.
        s.value = ValueFor(cap);
    }
    OnReset();
}

void SpellPhysicsIA::OnReset() {
    for (TwinState& s : twins_) {
        s.inside = s.insideAtStart;
        s.acting = s.actingAtStart;
    }
}

// Returns null for a twin of another pitch, and for one whose index lies beyond the states made by
// the last Prepare. A twin not found gives the end index, which fails the same bounds test.
SpellPhysicsIA::TwinState* SpellPhysicsIA::StateOf(CapSimulationCollider* twin) {
    if (!twin || !pitch || twin->pitch != pitch) return nullptr;
    const auto& caps = pitch->caps();
    const auto it = std::find(caps.begin(), caps.end(), twin);
    const auto index = static_cast<size_t>(it - caps.begin());
    return index < twins_.size() ? &twins_[index] : nullptr;
}

void SpellPhysicsIA::TwinEntered(CapSimulationCollider* twin) {
    TwinState* s = StateOf(twin);
    // A twin that starts inside carries the zone's effect through the reset already.
    if (IsFinished() || !s || s->inside) return;
    // Recorded even for a twin the spell does not affect, so inside follows the geometry and
    // acting follows the effect.
    s->inside = true;
    if (!s->affected || s->acting) return;
    s->acting = true;
    ActiveEffect(twin, s->value);
}

void SpellPhysicsIA::TwinLeft(CapSimulationCollider* twin) {
    TwinState* s = StateOf(twin);
    if (IsFinished() || !s || !s->inside) return;
    s->inside = false;
    // Only an effect the twin carries is taken off; otherwise its drag would drop below what it
    // started with.
    if (!s->acting) return;
    s->acting = false;
    DeactiveEffect(twin, s->value);
}

void SpellPhysicsIA::OnTriggerEnter2D(engine::Collider2D* other) {
    try {
        TwinEntered(TwinOf(other));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ONTRIGGER ENTER: ") + e.what());
    }
}

void SpellPhysicsIA::OnTriggerExit2D(engine::Collider2D* other) {
    try {
        TwinLeft(TwinOf(other));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ONTRIGGER EXIT: ") + e.what());
    }
}

// With factor 1, amount 0.5 and a base drag of 2 the value is 1; a factor of -1 would give -1 and
// make the twin slide further.
float SpellDragIA::ValueFor(const CapController* cap) const {
    return cap ? factor * (stats.amount * cap->characterStats.drag) : 0.0f;
}

// Adds to the current drag instead of setting it, so overlapping zones combine and can be left in
// any order: 2 becomes 3 with a value of 1, and returns to 2 on exit.
void SpellDragIA::ActiveEffect(CapSimulationCollider* twin, float value) {
    twin->Drag(twin->Drag() + value);
}

void SpellDragIA::DeactiveEffect(CapSimulationCollider* twin, float value) {
    twin->Drag(twin->Drag() - value);
}
