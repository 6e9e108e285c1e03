/*
 * Keeps a collider's Box2D fixtures in step with its object. Enabling hands the collider to a
 * scene, which calls Build: it finds the body, asks the subclass for shape numbers in body space
 * and has it create fixtures from them. Sync later works the numbers out again when the transform
 * has changed, and rebuilds only if they differ. Setters take effect at once while a scene is set,
 * and otherwise wait for the next Build.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/PhysicsScene2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0.0f) return v;
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r);
    float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

Vector2 ColliderFrame::ToBody(Vector2 local) const {
    // Position and rotation are already in the body's own pose here, so only scale is left to
    // apply.
    if (direct) return {local.x * scale.x, local.y * scale.y};
    Vector3 w = collider->TransformPoint(Vector3(local.x, local.y, 0.0f));
    if (!body) return {w.x, w.y};
    Vector3 b = body->position();
    // Undoes the body's pose: for a body at (1,0) turned 90 degrees, world point (1,2) becomes
    // (0,2), then (2,0) once turned back.
    return Rotate(Vector2(w.x - b.x, w.y - b.y), -body->rotation());
}

Collider2D::~Collider2D() {
    if (scene_) scene_->RemoveCollider(this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
    material_ = std::move(material);
    float friction = material_ ? material_->friction : PhysicsMaterial2D().friction;
    float bounciness = material_ ? material_->bounciness : PhysicsMaterial2D().bounciness;
    // Written straight to the live fixtures, so no rebuild is needed and touching pairs see no
    // exit and enter.
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(friction);
        f->SetRestitution(bounciness);
    }
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    // Takes in transform changes made since the last step before testing.
    if (scene_) scene_->SyncTransforms();
    for (b2Fixture* f : fixtures_) {
        if (f->TestPoint(b2Vec2(point.x, point.y))) return true;
    }
    return false;
}

void Collider2D::OnEnable() {
    PhysicsSystem::Get().SceneFor(gameObject())->AddCollider(this);
}

void Collider2D::OnDisable() {
    if (scene_) scene_->RemoveCollider(this);
}

void Collider2D::ShapeChanged() {
    if (scene_) Build();
}

ColliderFrame Collider2D::Frame() const {
    ColliderFrame f;
    const GameObject* go = gameObject();
    Vector3 s = go->lossyScale();
    f.collider = go;
    f.radiusScale = std::max(std::fabs(s.x), std::fabs(s.y));
    if (attached_ && attached_->gameObject() == go) {
        f.direct = true;
        f.scale = {s.x, s.y};
    } else {
        f.direct = false;
        f.body = attached_ ? attached_->gameObject() : nullptr;
        f.angle = go->rotation() - (f.body ? f.body->rotation() : 0.0f);
    }
    return f;
}

Rigidbody2D* Collider2D::ResolveBody() const {
    for (const GameObject* g = gameObject(); g; g = g->parent()) {
        for (Rigidbody2D* rb : g->GetComponents<Rigidbody2D>()) {
            // A body without a Box2D handle, or in another scene, is passed over and the search
            // goes on upwards.
            if (rb->body_ && rb->scene_ == scene_) return rb;
        }
    }
    return nullptr;
}

void Collider2D::Build() {
    // Must run before attached_ changes, because it applies the mass again on the body that is
    // losing the fixtures.
    DestroyFixtures();
    attached_ = ResolveBody();
    GameObject* go = gameObject();
    layer_ = go->layer();
    syncedVersion_ = go->transformVersion();
    Geometry(Frame(), geometry_);
    PhysicsMaterial2D defaults;
    const PhysicsMaterial2D& m = material_ ? *material_ : defaults;
    b2FixtureDef def;
    def.friction = m.friction;
    def.restitution = m.bounciness;
    def.density = 0.0f;  // the body's mass is set whole from Rigidbody2D::mass
    def.isSensor = isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    CreateShapes(geometry_, attached_ ? attached_->body_ : scene_->ground(), def);
    if (attached_) {
        attached_->ApplyMass();
        // A new or switched-on shape on a resting body still meets what it overlaps.
        attached_->WakeUp();
    }
}

void Collider2D::DestroyFixtures() {
    if (fixtures_.empty()) return;
    // Destroying a touching fixture calls back into the scene's OnEnd, which looks at fixtures_.
    // The list is emptied first so that it finds no fixture already freed.
    std::vector<b2Fixture*> fixtures;
    fixtures.swap(fixtures_);
    for (b2Fixture* f : fixtures) f->GetBody()->DestroyFixture(f);
    if (attached_ && attached_->body_) attached_->ApplyMass();
}

void Collider2D::Sync() {
    GameObject* go = gameObject();
    if (go->layer() != layer_) {
        layer_ = go->layer();
        for (b2Fixture* f : fixtures_) f->Refilter();
        if (!fixtures_.empty()) scene_->FindNewPairsNextStep();
    }
    uint64_t v = go->transformVersion();
    if (v == syncedVersion_) return;
    syncedVersion_ = v;
    // Every collider is synced just before a body writes its pose, so a version that is the body's
    // own write means only the body moved: the shapes, kept in body space, stand as they are.
    if (attached_ && v == attached_->writtenVersion_) return;
    std::vector<float> g;
    Geometry(Frame(), g);
    // A child carried along by its moving parent body usually gets the same numbers and keeps its
    // fixtures and contacts; a changed scale gives new ones.
    if (g != geometry_) Build();
}

}  // namespace engine
