// A marker on the pitch walls; its handlers do nothing.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/CollisionListener.h"

class WallCollisions : public engine::Component, public engine::CollisionListener {
  public:
    engine::Vector2 normalDirection;
};
