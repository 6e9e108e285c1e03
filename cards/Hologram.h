// The hologram's body: a solid copy of a cap left where the cap stood. Shown, it blocks caps and the ball
// like a cap of its size; a cap or the ball touching it during a shot makes it disappear. Contacts in the
// strategy phase do nothing.
#pragma once

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/physics/CollisionListener.h"

class CapController;
class CharacterAnimator;
class PedestalBase;
namespace engine {
class CircleCollider2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

class Hologram : public engine::Component, public engine::CollisionListener {
  public:
    engine::Rigidbody2D* body = nullptr;
    engine::CircleCollider2D* circleCollider = nullptr;
    PedestalBase* pedestal = nullptr;
    CharacterAnimator* animator = nullptr;
    engine::GameObject* geoModel = nullptr;
    float waitTime = 0.5f;
    engine::Ref<CapController> cap;
    bool isActive = false;
    // The owner's side is the local player's.
    bool isP1 = true;

    void Awake() override;
    // Takes the owner's rotation and the size of the copy, and stays hidden.
    void Setup(CapController* owner, Structs::CapSize capSize);
    // Shown at a place, solid once waitTime has passed.
    void Show(engine::Vector2 position);
    // Moves the shown hologram.
    void MoveTo(engine::Vector2 position);
    // Gone, with its effect, until it is shown again.
    void DisableHologram();
    void SetColliderEnabled(bool enabled);

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  private:
    engine::Routine EnableColliderLater();
    engine::Routine ShrinkLater();
};
