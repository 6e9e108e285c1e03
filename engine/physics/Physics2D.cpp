/*
 * Static front that holds no state of its own: stepping and queries go to the physics system's
 * default world, while the simulation mode and the layer matrix go to the system itself.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {
PhysicsScene2D& Default() {
    return PhysicsSystem::Get().defaultScene();
}
}  // namespace

SimulationMode2D Physics2D::simulationMode() {
    return PhysicsSystem::Get().simulationMode();
}
void Physics2D::SetSimulationMode(SimulationMode2D mode) {
    PhysicsSystem::Get().SetSimulationMode(mode);
}
// Does not look at the simulation mode. Also returns false when called while that world is in the
// middle of a step.
bool Physics2D::Simulate(float dt) {
    return Default().Simulate(dt);
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsSystem::Get().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsSystem::Get().GetIgnoreLayerCollision(layer1, layer2);
}

// The mask has one bit per layer: 1u << 3 finds only colliders on layer 3. Of several matches, the
// one with the lowest serial is returned.
Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t mask) {
    return Default().OverlapPoint(point, mask);
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t mask) {
    return Default().OverlapPointAll(point, mask);
}
Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, uint32_t mask) {
    return Default().OverlapCircle(center, radius, mask);
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, uint32_t mask) {
    return Default().OverlapCircleAll(center, radius, mask);
}
Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, uint32_t mask) {
    return Default().OverlapBox(center, size, angle, mask);
}
// The direction is normalised, so its length does not matter: (0, 5) with distance 2 reaches 2
// units up.
RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t mask) {
    return Default().Raycast(origin, direction, distance, mask);
}
RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   uint32_t mask) {
    return Default().CircleCast(origin, radius, direction, distance, mask);
}

}  // namespace engine
