// Collision and trigger callbacks for game components. A component inherits this beside
// engine::Component; the physics world calls it after each step for contacts of colliders on its
// object (and on the object of the collider's body). Disabled or destroyed components are skipped.
#pragma once

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class CollisionListener {
  public:
    virtual ~CollisionListener() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace engine
