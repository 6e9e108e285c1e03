#include "bot/AbilityWindForceIA.h"

#include <cmath>

#include "cards/AbilityBank.h"
#include "cards/AbilityBase.h"
#include "cards/AbilityController.h"
#include "cards/CharacterBase.h"
#include "core/CorvathUtils.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapSimulationCollider.h"
#include "pitch/SimulationPitch.h"

namespace {

const AbilityBase* RealWind(const CapController* cap) {
    CharacterBase* character = AbilityBase::CharacterOf(cap);
    AbilityController* controller = character ? character->abilityController : nullptr;
    return controller ? controller->ExistAbility(AbilityIds::WindForce) : nullptr;
}

const CapController* RealCap(const CapSimulationCollider* twin) {
    return twin && twin->capPhysics ? twin->capPhysics->capController : nullptr;
}

}  // namespace

void AbilityWindForceIA::SubscribeEvents() {
    if (CapSimulationCollider* twin = Twin()) twin->OnShot.Add(this, &AbilityWindForceIA::OnShot);
}

void AbilityWindForceIA::UnsubscribeEvents() {
    if (CapSimulationCollider* twin = Twin()) twin->OnShot.Remove(this, &AbilityWindForceIA::OnShot);
}

void AbilityWindForceIA::OnShot() {
    listCapsAffected.clear();
    CapSimulationCollider* twin = Twin();
    SimulationPitch* world = World();
    const CapController* owner = RealCap(twin);
    const AbilityBase* real = RealWind(owner);
    if (!twin || !world || !real || CapPhysics::IsZero(twin->shootDirection)) return;
    const engine::Vector2 d = twin->shootDirection.normalized();
    const engine::Vector2 left(-d.y, d.x);
    const engine::Vector2 from = twin->Position();
    for (CapSimulationCollider* other : world->caps()) {
        const CapController* cap = RealCap(other);
        if (other == twin || !cap || other->IsKinematic()) continue;
        if (!real->CheckAffect(owner, cap) || !real->CheckAffectCharacter(cap)) continue;
        // The band reaches forward from the shooter; a twin overlapping it is in it.
        const engine::Vector2 rel = other->Position() - from;
        const float along = engine::Vector2::Dot(rel, d);
        const float across = engine::Vector2::Dot(rel, left);
        const float r = other->Radius();
        if (along < -r || along > radius + r || std::fabs(across) > kBandWidth * 0.5f + r) continue;
        listCapsAffected.push_back(other);
    }
    for (CapSimulationCollider* other : listCapsAffected) {
        const bool onTheLeft = CorvathUtils::IsLeft(d, other->Position() - from);
        other->AddForce(CorvathUtils::RoundVector((onTheLeft ? left : -left) * amount));
    }
}
