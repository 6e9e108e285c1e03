/*
 * Pushes the other simulated caps sideways when the twin is shot. The handler on the twin's shot
 * event works the drag vector out of the shot, gathers the twins in a band ahead of the shooter,
 * then adds to each a force across the shot that fades with distance. Gathering and pushing are
 * two passes over listCapsAffected, which is empty again when the handler returns.
 */
#include "bot/AbilityWindForceIA.h"

#include <algorithm>
#include <cmath>

#include "core/CorvathUtils.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapSimulationCollider.h"
#include "pitch/SimulationPitch.h"

namespace {

// Null when the twin, its physics or its cap is missing; OnShot leaves such twins out of the band.
const CapController* RealCap(const CapSimulationCollider* twin) {
    return twin && twin->capPhysics ? twin->capPhysics->capController : nullptr;
}

// The point of the segment a-b nearest to p.
engine::Vector2 NearestOnSegment(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 ab = b - a;
    const float length2 = ab.sqrMagnitude();
    // A segment of no length has no direction to project on, and the next line would divide by
    // zero.
    if (length2 <= 0.0f) return a;
    const float t = engine::Mathf::Clamp01(engine::Vector2::Dot(p - a, ab) / length2);
    return a + ab * t;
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
    if (!twin || !world || !twin->capPhysics || CapPhysics::IsZero(twin->shootDirection)) return;
    // The drag vector: the shot without the cap's force.
    const float force = engine::Mathf::Clamp(twin->capPhysics->Force, 0.0f, CapController::kMaxShotForce);
    // The force is the divisor below, so a shot without force pushes nobody.
    if (force <= 0.0f) return;
    const engine::Vector2 g = twin->shootDirection / force;
    const engine::Vector2 d = g.normalized();
    const engine::Vector2 left(-d.y, d.x);
    const engine::Vector2 from = twin->Position();
    for (CapSimulationCollider* other : world->caps()) {
        if (other == twin || !RealCap(other)) continue;
        // The band reaches forward from the shooter; a twin overlapping it is in it.
        const engine::Vector2 rel = other->Position() - from;
        const float along = engine::Vector2::Dot(rel, d);
        const float across = engine::Vector2::Dot(rel, left);
        const float r = other->Radius();
        // The twin's own radius widens the band on every side: one of radius 0.5 counts from 0.5
        // behind the shooter and up to 1.5 to either side.
        if (along < -r || along > radius + r || std::fabs(across) > kBandWidth * 0.5f + r) continue;
        listCapsAffected.push_back(other);
    }
    const engine::Vector2 end = g * kLineLength;
    // The drag vector turned a quarter, (0, 2) giving (-2, 0). It is not normalised, so a longer
    // drag pushes harder.
    const engine::Vector2 p(-g.y, g.x);
    for (CapSimulationCollider* other : listCapsAffected) {
        const engine::Vector2 at = other->Position();
        const float distance = std::max(kMinDistance, (at - NearestOnSegment(at, from, end)).magnitude());
        const bool onTheLeft = CorvathUtils::IsLeft(g, at - from);
        other->AddForce((onTheLeft ? p : -p) / distance * amount);
    }
    listCapsAffected.clear();
}
