// A 2D rigid body over a Box2D body: caps, the ball and their twins. Settings made while the body
// does not exist yet (component disabled) are kept and applied when it is created. The body's pose
// follows the object's transform when the transform is moved, and is written back after each step.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/PhysicsTypes.h"

class b2Body;

namespace engine {

class PhysicsScene2D;

class Rigidbody2D : public Component {
  public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    [[nodiscard]] RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    [[nodiscard]] bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic) {
        SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }

    // Mass in kilograms; the rotational inertia follows from the colliders (0.5 m r^2 for a disc).
    [[nodiscard]] float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear and angular drag are Box2D damping: v *= 1 / (1 + dt * drag) each step.
    [[nodiscard]] float drag() const { return drag_; }
    void SetDrag(float drag);
    [[nodiscard]] float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    [[nodiscard]] CollisionDetectionMode2D collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);
    // A body that is not simulated takes part in nothing (no contacts, no queries, no motion).
    [[nodiscard]] bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    [[nodiscard]] Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    // Degrees per second.
    [[nodiscard]] float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // The body's pose; setting it moves the body and its object at once.
    [[nodiscard]] Vector2 position() const;
    void SetPosition(Vector2 p);
    [[nodiscard]] float rotation() const;
    void SetRotation(float degrees);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    [[nodiscard]] bool IsAwake() const;
    void WakeUp();

    // The world holding the body, or null while it has no body.
    [[nodiscard]] PhysicsScene2D* physicsScene() const { return scene_; }
    [[nodiscard]] b2Body* body() const { return body_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsScene2D;
    friend class Collider2D;

    void ApplyMass();
    void Detach(bool rebuildColliders);
    void MarkSynced();
    void SyncFromTransform();
    void WriteToTransform();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
    bool simulated_ = true;
    // Kept while no body exists.
    Vector2 pendingVelocity_;
    // Forces added since the last step, which a rebuilt world applies again.
    Vector2 pendingForce_;
    float pendingAngularVelocity_ = 0.0f;

    PhysicsScene2D* scene_ = nullptr;
    b2Body* body_ = nullptr;
    // Transform sync: the transform version last seen and the pose last exchanged with it.
    uint64_t syncedVersion_ = 0;
    Vector2 syncedPosition_;  // transform side
    float syncedDegrees_ = 0.0f;
    Vector2 bodyPosition_;  // body side
    float syncedAngle_ = 0.0f;
    // The transform version this body's own last write to its transform left; colliders that see it
    // moved only with their body.
    uint64_t writtenVersion_ = 0;
};

}  // namespace engine
