#include "bot/AbilityHologramIA.h"

#include <algorithm>

#include "bot/HologramIA.h"
#include "cards/AbilityBank.h"
#include "cards/AbilityController.h"
#include "cards/AbilityHologram.h"
#include "cards/CharacterBase.h"
#include "cards/Hologram.h"
#include "engine/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapSimulationCollider.h"
#include "pitch/SimulationPitch.h"

namespace {

// Follows the links from the twin to the real cap's ability and gives null as soon as one is
// missing, which OnResetPosition treats as no hologram standing.
const Hologram* RealHologram(const CapSimulationCollider* twin) {
    const CapController* cap = twin && twin->capPhysics ? twin->capPhysics->capController : nullptr;
    CharacterBase* character = AbilityBase::CharacterOf(cap);
    AbilityController* controller = character ? character->abilityController : nullptr;
    auto* ability =
        controller ? dynamic_cast<AbilityHologram*>(controller->ExistAbility(AbilityIds::Hologram)) : nullptr;
    return ability ? ability->hologramActived.get() : nullptr;
}

}  // namespace

void AbilityHologramIA::Setup(CapSimulationCollider* cap, const GameInfoManager::CharacterProgression& step) {
    // The base call comes first because World and abilityLevel, both used below, take their values
    // from it.
    AbilityBaseIA::Setup(cap, step);
    SimulationPitch* world = World();
    if (!cap || !world) return;
    if (!hologramActived) {
        // The copy hangs under the pitch and not under the twin or this mirror, which is why
        // FinishAbility has to destroy it separately.
        engine::GameObject* object = engine::GameObject::Create("HologramIA", world->gameObject());
        auto* body = object->AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* circle = object->AddComponent<engine::CircleCollider2D>();
        auto* copy = object->AddComponent<HologramIA>();
        copy->body = body;
        copy->circleCollider = circle;
        // A new copy starts parked; it takes a place on the pitch at the next reset or shot.
        copy->Park();
        hologramActived = copy;
    }
    HologramIA* copy = hologramActived.get();
    copy->cap = cap;
    // AbilityDashIA compares this level with its own to decide whether a dash passes the copy, so
    // it must follow each change of step.
    copy->level = abilityLevel;
    // Levels 1, 2 and 3 give sizes 0, 1 and 2. The clamp keeps others in range: level 0 gives size
    // 0 and level 5 gives size 2.
    const auto size = static_cast<Structs::CapSize>(std::clamp(abilityLevel - 1, 0, 2));
    copy->circleCollider->SetRadius(CapController::GetRadiusCap(size));
    copy->gameObject()->SetLayer(cap->gameObject()->layer());
}

void AbilityHologramIA::SubscribeEvents() {
    if (CapSimulationCollider* twin = Twin()) {
        twin->OnShot.Add(this, &AbilityHologramIA::OnShot);
        twin->OnResetPosition.Add(this, &AbilityHologramIA::OnResetPosition);
    }
    if (SimulationPitch* world = World()) {
        world->OnStep.Add(this, &AbilityHologramIA::OnStep);
        stepping_ = world;
    }
}

void AbilityHologramIA::UnsubscribeEvents() {
    if (CapSimulationCollider* twin = Twin()) {
        twin->OnShot.Remove(this, &AbilityHologramIA::OnShot);
        twin->OnResetPosition.Remove(this, &AbilityHologramIA::OnResetPosition);
    }
    if (SimulationPitch* world = stepping_.get()) world->OnStep.Remove(this, &AbilityHologramIA::OnStep);
    stepping_.reset();
}

void AbilityHologramIA::FinishAbility() {
    if (HologramIA* copy = hologramActived.get()) engine::GameObject::Destroy(copy->gameObject());
    // With the reference cleared, a later Setup builds a new copy and the event handlers skip
    // their work until then.
    hologramActived.reset();
}

void AbilityHologramIA::OnShot() {
    HologramIA* copy = hologramActived.get();
    CapSimulationCollider* twin = Twin();
    if (copy && twin) copy->AppearAt(twin->Position());
}

void AbilityHologramIA::OnResetPosition() {
    HologramIA* copy = hologramActived.get();
    if (!copy) return;
    const Hologram* real = RealHologram(Twin());
    // Being active is not enough: a real hologram whose collider is off blocks nothing, so its
    // copy is parked. The real one is read here and never changed.
    if (real && real->isActive && real->circleCollider && real->circleCollider->enabled()) {
        const engine::Vector3 p = real->gameObject()->position();
        copy->StandAt({p.x, p.y});
    } else {
        copy->Park();
    }
}

void AbilityHologramIA::OnStep() {
    if (HologramIA* copy = hologramActived.get()) copy->Step();
}
