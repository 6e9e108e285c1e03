/*
 * Ties an object to a Box2D body for as long as the component is enabled. Most setters store the
 * value and forward it when a body exists, so they work in either state. The pose travels both
 * ways: SyncFromTransform pushes a moved transform into the body, and WriteToTransform copies the
 * body's motion back. Both compare with the pose last exchanged, so neither mistakes the other's
 * write for a new move. Mass is recomputed from the fixtures whenever the body type, the mass or
 * the attached colliders change through this class.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsScene2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {

b2BodyType ToBox2D(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (scene_) Detach(false);
}

void Rigidbody2D::OnEnable() {
    PhysicsScene2D* scene = PhysicsSystem::Get().SceneFor(gameObject());
    scene->AddBody(this);
    // Colliders below that now belong to this body move onto it.
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>()) {
        // Only colliders of the same scene whose owning body has changed are rebuilt; the others
        // keep their fixtures.
        if (c->scene_ == scene && c->ResolveBody() != c->attached_) c->Build();
    }
    // Comes last because ApplyMass reads the body's fixture list, which the rebuilds above change.
    ApplyMass();
}

void Rigidbody2D::OnDisable() {
    // When only the component is disabled, the object stays active and its colliders are rebuilt
    // without this body. When the object itself goes inactive, they are only released.
    if (scene_) Detach(gameObject()->activeInHierarchy());
}

// Fixtures are destroyed while the body still exists, since Box2D frees a body's fixtures along
// with it. The rebuild waits until the body has left the scene, so no collider attaches to it
// again.
void Rigidbody2D::Detach(bool rebuildColliders) {
    PhysicsScene2D* scene = scene_;
    std::vector<Collider2D*> moved;
    for (Collider2D* c : scene->colliders_) {
        if (c->attached_ != this) continue;
        c->DestroyFixtures();
        c->attached_ = nullptr;
        moved.push_back(c);
    }
    scene->RemoveBody(this);
    if (rebuildColliders) {
        for (Collider2D* c : moved) c->Build();
    }
}

// Box2D would derive mass from fixture density; this overrides it with mass_. With no fixtures the
// inertia stays 0, and Box2D then gives the body no angular response.
void Rigidbody2D::ApplyMass() {
    if (!body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
    b2MassData md{mass_, b2Vec2(0.0f, 0.0f), 0.0f};
    const b2Fixture* first = body_->GetFixtureList();
    if (first && !first->GetNext() && first->GetType() == b2Shape::e_circle) {
        // One disc, the usual cap or ball: its exact inertia about its centre.
        const auto* circle = static_cast<const b2CircleShape*>(first->GetShape());
        float r = circle->m_radius;
        md.center = circle->m_p;
        // SetMassData expects inertia about the body origin, hence the second term for an offset
        // disc. Mass 2 and radius 0.5 give 0.25 when centred, and 2.25 with the centre at (1, 0).
        md.I = 0.5f * mass_ * r * r + mass_ * b2Dot(circle->m_p, circle->m_p);
    } else {
        // Several shapes: the shape of the mass from unit density, scaled to the body's mass.
        float total = 0.0f;
        b2Vec2 center(0.0f, 0.0f);
        float inertia = 0.0f;
        for (const b2Fixture* f = first; f; f = f->GetNext()) {
            b2MassData m;
            f->GetShape()->ComputeMass(&m, 1.0f);
            total += m.mass;
            center += m.mass * m.center;
            inertia += m.I;
        }
        if (total > 0.0f) {
            // Areas 1 and 3 with mass_ 2 give k = 0.5, so the summed inertia is halved. The centre
            // is an average and needs no such scaling.
            float k = mass_ / total;
            md.center = (1.0f / total) * center;
            md.I = inertia * k;
        }
    }
    body_->SetMassData(&md);
}

// Reads the pose back from the object instead of reusing the written values, so rounding inside
// the transform does not look like a move from outside.
void Rigidbody2D::MarkSynced() {
    GameObject* go = gameObject();
    Vector3 p = go->position();
    syncedPosition_ = {p.x, p.y};
    syncedDegrees_ = go->rotation();
    syncedVersion_ = go->transformVersion();
}

void Rigidbody2D::SyncFromTransform() {
    if (!body_) return;
    GameObject* go = gameObject();
    uint64_t v = go->transformVersion();
    if (v == syncedVersion_) return;
    syncedVersion_ = v;
    Vector3 p3 = go->position();
    Vector2 p(p3.x, p3.y);
    float degrees = go->rotation();
    // The version can advance without changing this pose; then the body is neither moved nor
    // woken.
    if (p == syncedPosition_ && degrees == syncedDegrees_) return;
    // Keep the body's exact value for whichever of the two was not touched.
    Vector2 position = p == syncedPosition_ ? bodyPosition_ : p;
    float angle = degrees == syncedDegrees_ ? syncedAngle_ : degrees * Mathf::Deg2Rad;
    body_->SetTransform(b2Vec2(position.x, position.y), angle);
    // A body put somewhere else enters and leaves what it now overlaps, even when all were at rest.
    if (bodyType_ != RigidbodyType2D::Static) body_->SetAwake(true);
    syncedPosition_ = p;
    syncedDegrees_ = degrees;
    bodyPosition_ = position;
    syncedAngle_ = angle;
}

void Rigidbody2D::WriteToTransform() {
    if (!body_) return;
    b2Vec2 bp = body_->GetPosition();
    Vector2 p(bp.x, bp.y);
    float angle = body_->GetAngle();
    // A resting body stops here, so its transform version does not advance each step.
    if (p == bodyPosition_ && angle == syncedAngle_) return;
    GameObject* go = gameObject();
    // Position and rotation are written separately, each only if it changed, and z is kept because
    // the body knows only x and y.
    if (p != bodyPosition_) go->SetPosition(Vector3(p.x, p.y, go->position().z));
    if (angle != syncedAngle_) go->SetRotation(angle * Mathf::Rad2Deg);
    bodyPosition_ = p;
    syncedAngle_ = angle;
    MarkSynced();
    writtenVersion_ = syncedVersion_;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (bodyType_ == type) return;
    bodyType_ = type;
    if (!body_) return;
    body_->SetType(ToBox2D(type));
    // SetType makes Box2D recompute the mass from density, so mass_ has to be applied again.
    ApplyMass();
}

void Rigidbody2D::SetMass(float mass) {
    // The negated test also refuses NaN; the previous mass stays in force.
    if (!(mass > 0.0f)) {
        Log::Error("Rigidbody2D::SetMass: the mass must be positive on '" + gameObject()->name() + "'");
        return;
    }
    mass_ = mass;
    ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
    // Negative damping would add speed each step, so it is clamped to 0.
    drag_ = drag < 0.0f ? 0.0f : drag;
    if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag < 0.0f ? 0.0f : drag;
    if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    detection_ = mode;
    // A bullet body is also swept against other dynamic bodies, not just against static ones.
    if (body_) body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_) body_->SetEnabled(simulated);
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return pendingVelocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    pendingVelocity_ = v;
    if (body_) body_->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::angularVelocity() const {
    // The pending value is already in degrees; only the body's own value is in radians.
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : pendingAngularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    pendingAngularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::position() const {
    if (!body_) {
        Vector3 p = gameObject()->position();
        return {p.x, p.y};
    }
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 p) {
    if (!body_) {
        gameObject()->SetPosition(Vector3(p.x, p.y, gameObject()->position().z));
        return;
    }
    if (scene_) scene_->SyncTransforms();  // a pending transform rotation is not lost
    body_->SetTransform(b2Vec2(p.x, p.y), body_->GetAngle());
    // As for a moved transform: what it now overlaps, or no longer does, is told.
    if (bodyType_ != RigidbodyType2D::Static) body_->SetAwake(true);
    // Moves the object at once instead of after the next step.
    WriteToTransform();
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * Mathf::Rad2Deg : gameObject()->rotation();
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!body_) {
        gameObject()->SetRotation(degrees);
        return;
    }
    if (scene_) scene_->SyncTransforms();
    body_->SetTransform(body_->GetPosition(), degrees * Mathf::Deg2Rad);
    WriteToTransform();
}

// Without a dynamic body the force is dropped, not kept for later.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
    b2Vec2 f(force.x, force.y);
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulseToCenter(f, true);
    } else {
        body_->ApplyForceToCenter(f, true);
        // Only continuous forces are recorded: an impulse is already part of the velocity.
        pendingForce_ += force;
    }
}

bool Rigidbody2D::IsAwake() const {
    return body_ && body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

}  // namespace engine
