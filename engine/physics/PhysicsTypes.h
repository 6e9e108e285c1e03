// Value types of the 2D physics layer: body kinds, force modes, stepping modes, contact reports and
// query hits. Positions are world units, angles degrees, as the game's code uses them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force: a continuous force over the next step (dv = F * dt / m). Impulse: dv = J / m at once.
enum class ForceMode2D { Force, Impulse };

// Discrete or swept (bullet) collision for fast bodies.
enum class CollisionDetectionMode2D { Discrete, Continuous };

// FixedUpdate: the frame loop steps the default world each fixed step. Script: only Simulate does.
enum class SimulationMode2D { FixedUpdate, Script };

inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

// One point of a contact as seen from `otherCollider` (this side): the normal points from the other
// collider toward this one; relativeVelocity is the other's velocity minus this side's at the point,
// sampled before the step's solver ran.
struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    Vector2 relativeVelocity;
    float separation = 0.0f;
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // this side's collider
};

// A collision report handed to one side of a contact.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // this side's collider
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body (null for a collider without one)
    Rigidbody2D* otherRigidbody = nullptr;
    GameObject* gameObject = nullptr;  // the other collider's object
    Vector2 relativeVelocity;
    std::vector<ContactPoint2D> contacts;

    [[nodiscard]] int contactCount() const { return static_cast<int>(contacts.size()); }
    [[nodiscard]] const ContactPoint2D& GetContact(int index) const { return contacts.at(index); }
};

// First hit of a ray or circle cast; false when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Vector2 point;
    Vector2 normal;
    Vector2 centroid;  // for a circle cast: the circle's centre at the hit
    float distance = 0.0f;
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
