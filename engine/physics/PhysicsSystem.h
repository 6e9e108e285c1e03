// The physics module of the engine: owns the default world and the hand-stepped ones, the layer
// collision matrix and the stepping mode. The frame loop calls PhysicsStep once per fixed step.
//
// Which world a body or collider lives in: the world assigned (AssignScene) to its object or the
// nearest assigned ancestor, else the default world. Assign a subtree before adding its bodies.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/PhysicsScene2D.h"

namespace engine {

class GameObject;

class PhysicsSystem : public EngineSystem {
  public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    // The running engine's physics system; one is added when the engine has none yet.
    static PhysicsSystem& Get();

    [[nodiscard]] PhysicsScene2D& defaultScene() { return *default_; }
    // A further world, never stepped by the loop; it lives as long as the system.
    PhysicsScene2D* CreateScene(const std::string& name);
    void AssignScene(GameObject* root, PhysicsScene2D* scene);
    [[nodiscard]] PhysicsScene2D* SceneFor(const GameObject* object) const;

    [[nodiscard]] SimulationMode2D simulationMode() const { return mode_; }
    void SetSimulationMode(SimulationMode2D mode) { mode_ = mode; }

    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    [[nodiscard]] bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    [[nodiscard]] const CollisionMatrix2D& collisionMatrix() const { return matrix_; }

    void PhysicsStep(float dt) override;
    void ObjectDestroyed(GameObject* object) override;

  private:
    CollisionMatrix2D matrix_;
    std::unique_ptr<PhysicsScene2D> default_;
    std::vector<std::unique_ptr<PhysicsScene2D>> extra_;
    std::map<const GameObject*, PhysicsScene2D*> assigned_;
    SimulationMode2D mode_ = SimulationMode2D::FixedUpdate;
};

}  // namespace engine
