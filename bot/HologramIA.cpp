#include "bot/HologramIA.h"

#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "pitch/SimulationPitch.h"

namespace {

// Far off the pitch: nothing meets a copy there.
constexpr engine::Vector2 kParked{0.0f, 1000.0f};

}  // namespace

std::vector<HologramIA*> HologramIA::InWorld(const SimulationPitch& world) {
    std::vector<HologramIA*> out;
    for (HologramIA* hologram : world.gameObject()->GetComponentsInChildren<HologramIA>(true)) {
        // The copies of the pitch lie under it, each in a world of its own.
        const bool here =
            hologram->circleCollider && hologram->circleCollider->physicsScene() == world.world();
        if (here && !hologram->gameObject()->IsDestroyed()) out.push_back(hologram);
    }
    return out;
}

void HologramIA::StandAt(engine::Vector2 position) {
    isActived = true;
    stepsToSolid_ = 0;
    gameObject()->SetLocalPosition(engine::Vector3(position.x, position.y, 0.0f));
}

void HologramIA::Park() {
    isActived = false;
    stepsToSolid_ = 0;
    gameObject()->SetLocalPosition(engine::Vector3(kParked.x, kParked.y, 0.0f));
}

void HologramIA::AppearAt(engine::Vector2 position) {
    Park();
    isActived = true;
    pending_ = position;
    stepsToSolid_ = kSolidSteps;
}

void HologramIA::Step() {
    if (stepsToSolid_ <= 0 || --stepsToSolid_ > 0) return;
    gameObject()->SetLocalPosition(engine::Vector3(pending_.x, pending_.y, 0.0f));
}

void HologramIA::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!isActived || !other) return;
    // A simulated shot is played in the strategy phase: its touches are those of the shot to come.
    if (other->CompareTag(Structs::TagPlayer) || other->CompareTag(Structs::TagBall)) Park();
}
