// Base of the 2D colliders: offset, trigger flag, shared material and the Box2D fixtures built from
// the shape. A collider belongs to the nearest enabled Rigidbody2D on its object or an ancestor, or
// else to its world's static ground body. Its layer is its object's layer.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {

class CollisionListener;
class PhysicsScene2D;
class Rigidbody2D;

// The collision listeners among one object's components, in component order, kept until the object's
// components change.
struct ListenerList {
    const class GameObject* object = nullptr;
    uint64_t version = 0;
    struct Entry {
        CollisionListener* listener;
        Component* component;
    };
    std::shared_ptr<const std::vector<Entry>> entries;
};

// Maps the collider's local points into the space of the body it is attached to.
struct ColliderFrame {
    Vector2 scale = Vector2::one();  // collider object's scale when it is the body's own object
    bool direct = true;              // collider on the body's object: points only scaled
    const class GameObject* collider = nullptr;
    const class GameObject* body = nullptr;  // null: the ground body (world space)
    float radiusScale = 1.0f;
    float angle = 0.0f;  // degrees of the collider frame within the body

    [[nodiscard]] Vector2 ToBody(Vector2 local) const;
};

class Collider2D : public Component {
  public:
    ~Collider2D() override;

    [[nodiscard]] bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    [[nodiscard]] Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    // The material shared with other colliders; its values are read when the collider is switched on.
    [[nodiscard]] const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);
    [[nodiscard]] Rigidbody2D* attachedRigidbody() const { return attached_; }
    [[nodiscard]] PhysicsScene2D* physicsScene() const { return scene_; }
    // Whether the world point lies inside the collider's shapes as they are in the world now.
    [[nodiscard]] bool OverlapPoint(Vector2 point) const;
    // Creation order within its world; queries sort by it so results never depend on tree order.
    [[nodiscard]] uint64_t serial() const { return serial_; }
    [[nodiscard]] const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Shape numbers in body space (compared to decide whether the fixtures must be rebuilt).
    virtual void Geometry(const ColliderFrame& frame, std::vector<float>& out) const = 0;
    // Creates the fixtures for the geometry; def carries friction, restitution, sensor and user data.
    virtual void CreateShapes(const std::vector<float>& geometry, b2Body* body, b2FixtureDef& def) = 0;
    // Rebuilds the fixtures after a shape setting changed.
    void ShapeChanged();
    void AddFixture(b2Fixture* fixture) { fixtures_.push_back(fixture); }

  private:
    friend class PhysicsScene2D;
    friend class Rigidbody2D;

    ColliderFrame Frame() const;
    Rigidbody2D* ResolveBody() const;
    void Build();
    void DestroyFixtures();
    void Sync();

    bool isTrigger_ = false;
    Vector2 offset_;
    std::shared_ptr<PhysicsMaterial2D> material_;

    PhysicsScene2D* scene_ = nullptr;
    Rigidbody2D* attached_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    std::vector<float> geometry_;
    uint64_t syncedVersion_ = 0;
    // Listeners on the collider's object and on its body's object, told of its contacts.
    ListenerList listeners_[2];
    int layer_ = 0;
    uint64_t serial_ = 0;
};

}  // namespace engine
