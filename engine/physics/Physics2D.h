// The game's entry to 2D physics, in the names its code uses: stepping mode, stepping by hand,
// the layer collision matrix and queries of the default world.
#pragma once

#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider2D;

class Physics2D {
  public:
    [[nodiscard]] static SimulationMode2D simulationMode();
    static void SetSimulationMode(SimulationMode2D mode);
    // Steps the default world by dt now, whatever the mode; false for a dt that is not positive.
    static bool Simulate(float dt);

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreLayerCollision(int layer1, int layer2);

    [[nodiscard]] static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kAllLayers);
    [[nodiscard]] static std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                                                  uint32_t layerMask = kAllLayers);
    [[nodiscard]] static Collider2D* OverlapCircle(Vector2 center, float radius,
                                                   uint32_t layerMask = kAllLayers);
    [[nodiscard]] static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                                   uint32_t layerMask = kAllLayers);
    [[nodiscard]] static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle,
                                                uint32_t layerMask = kAllLayers);
    [[nodiscard]] static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1e5f,
                                              uint32_t layerMask = kAllLayers);
    [[nodiscard]] static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction,
                                                 float distance = 1e5f, uint32_t layerMask = kAllLayers);
};

}  // namespace engine
