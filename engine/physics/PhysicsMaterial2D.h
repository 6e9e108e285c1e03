// Friction and bounciness shared by the colliders that hold the material. A collider copies the
// values into its shapes when it is switched on, so writing a shared material takes effect on a
// collider once it is switched off and on again.
#pragma once

#include <memory>
#include <string>

namespace engine {

class PhysicsMaterial2D {
  public:
    PhysicsMaterial2D() = default;
    PhysicsMaterial2D(std::string name, float friction, float bounciness)
        : name(std::move(name)), friction(friction), bounciness(bounciness) {}

    static std::shared_ptr<PhysicsMaterial2D> Create(std::string name, float friction, float bounciness) {
        return std::make_shared<PhysicsMaterial2D>(std::move(name), friction, bounciness);
    }

    std::string name;
    float friction = 0.4f;
    float bounciness = 0.0f;
};

}  // namespace engine
