// The bot's hidden pitch: a hand-stepped physics world holding a twin of every body and every fixed
// collider of the real pitch (walls, goals, posts, corner zones), with the same shapes, materials,
// layers and creation order, so a shot played on the twins ends where the same shot ends for real.
// Each cap reaches its twin as CapController::capSimulationCollider, the ball as
// BallController::ballSimulationCollider.
#pragma once

#include <vector>

#include "engine/Component.h"

class BallSimulationCollider;
class CapSimulationCollider;
namespace engine {
class Collider2D;
class GameObject;
class PhysicsScene2D;
}  // namespace engine

class SimulationPitch : public engine::Component {
  public:
    // The hidden pitch of the match, or null.
    static SimulationPitch* Instance() { return instance_; }

    void Awake() override;
    void OnDestroy() override;

    // Creates the twins of what the real pitch holds now (call once the real pitch is built). Any
    // earlier twins are removed first.
    void Build();
    // Every twin in its real body's state and at rest, with the speed cap of the ball twin cleared and
    // the hidden world started over, so a candidate shot does not depend on the one before it.
    void ResetTwins();
    // One fixed step of the hidden world, then every twin's rest rule; true once all twins rest.
    bool Step();
    [[nodiscard]] bool AllAtRest() const;

    [[nodiscard]] engine::PhysicsScene2D* world() const { return world_; }
    [[nodiscard]] const std::vector<CapSimulationCollider*>& caps() const { return caps_; }
    [[nodiscard]] BallSimulationCollider* ball() const { return ball_; }

  private:
    engine::GameObject* MirrorCollider(engine::Collider2D* real);
    void Clear();

    engine::PhysicsScene2D* world_ = nullptr;
    std::vector<CapSimulationCollider*> caps_;
    BallSimulationCollider* ball_ = nullptr;
    std::vector<engine::GameObject*> twins_;

    static inline SimulationPitch* instance_ = nullptr;
    static const bool resetRegistered_;
};
