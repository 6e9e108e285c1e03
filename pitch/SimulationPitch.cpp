/*
 * Mirrors the default physics world into a separate one that is stepped by hand. Build removes the
 * old twins and creates new ones from the real colliders and bodies, here and in each copy. For a
 * candidate shot, ResetTwins puts the twins back and Step advances them until it returns true,
 * while they write what happens into their own pitch's record. The twins_ list holds the objects
 * to remove, and caps_ and ball_ point at components on them. Copies are child objects with their
 * own world, and only the original pitch links its twins to the real caps and ball.
 */
#include "pitch/SimulationPitch.h"

#include <algorithm>
#include <string>

#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsScene2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "pitch/BallController.h"
#include "pitch/BallSimulationCollider.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapSimulationCollider.h"
#include "pitch/Goal.h"
#include "pitch/GoalIA.h"
#include "pitch/NoDrag.h"
#include "pitch/NoDragIA.h"
#include "pitch/StickCollision.h"
#include "pitch/StickIA.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Same pose, scale, layer and tag as the real object, in world terms (the hidden pitch sits at the origin).
GameObject* TwinObject(const std::string& name, const GameObject* real, GameObject* root) {
    // The real object's world scale becomes the twin's local scale, which gives the same size only
    // while the hidden pitch itself is unscaled.
    GameObject* twin = GameObject::Create(name, root);
    twin->SetLayer(real->layer());
    twin->SetTag(real->tag());
    twin->SetPosition(real->position());
    twin->SetRotation(real->rotation());
    twin->SetLocalScale(real->lossyScale());
    return twin;
}

// Covers only what all collider shapes share; the caller sets the radius, size or points, since
// those differ by type.
void CopyCollider(const engine::Collider2D* from, engine::Collider2D* to) {
    to->SetOffset(from->offset());
    to->SetIsTrigger(from->isTrigger());
    to->SetSharedMaterial(from->sharedMaterial());
}

// Copies the body's tuning but not its velocity.
void CopyBody(const engine::Rigidbody2D* from, engine::Rigidbody2D* to) {
    to->SetCollisionDetectionMode(from->collisionDetectionMode());
    to->SetMass(from->mass());
    to->SetDrag(from->drag());
    to->SetAngularDrag(from->angularDrag());
}

// Colliders of the default world, in their creation order there.
std::vector<engine::Collider2D*> RealColliders(const engine::PhysicsScene2D* real) {
    std::vector<engine::Collider2D*> out;
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            for (engine::Collider2D* c : root->GetComponentsInChildren<engine::Collider2D>()) {
                // Keeps out colliders of other physics worlds, such as the twins of a hidden
                // pitch, which would otherwise be mirrored again.
                if (c->physicsScene() == real) out.push_back(c);
            }
        }
    }
    // The walk above yields hierarchy order, so the serial sort is what restores creation order
    // before the twins are made one by one.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->serial() < b->serial(); });
    return out;
}

}  // namespace

const bool SimulationPitch::resetRegistered_ = engine::OnProcessReset([] {
    instance_ = nullptr;
    OnStartSimulation.Clear();
});

void SimulationPitch::Awake() {
    // The flag is up only around the AddComponent call in Worlds, so a pitch waking there knows it
    // is a copy and leaves instance_ alone.
    isCopy_ = makingCopy_;
    if (!isCopy_) instance_ = this;
}

void SimulationPitch::OnDestroy() {
    // The check keeps the registered pitch in place when a copy is destroyed.
    if (instance_ == this) instance_ = nullptr;
}

std::vector<SimulationPitch*> SimulationPitch::Worlds(int count) {
    std::vector<SimulationPitch*> out{this};
    // Dead copies are dropped first so that the size counts live ones. With one live copy and a
    // count of 3, 1 + 1 < 3 holds once, so one more is made and three worlds are returned. A
    // smaller count removes nothing: the existing copies are all returned.
    std::erase_if(copies_, [](const engine::Ref<SimulationPitch>& c) { return !c; });
    while (static_cast<int>(copies_.size()) + 1 < count) {
        GameObject* object = GameObject::Create(
            gameObject()->name() + "Copy" + std::to_string(copies_.size() + 1), gameObject());
        makingCopy_ = true;
        SimulationPitch* copy = object->AddComponent<SimulationPitch>();
        makingCopy_ = false;
        // A copy built after this pitch starts with the same twins.
        if (!twins_.empty()) copy->BuildTwins();
        copies_.emplace_back(copy);
    }
    for (const auto& copy : copies_) out.push_back(copy.get());
    return out;
}

// Searches by the real cap because the link stored on a CapController leads only to the original
// pitch's twin, never to a copy's.
CapSimulationCollider* SimulationPitch::TwinOf(const CapController* cap) const {
    if (!cap) return nullptr;
    for (CapSimulationCollider* twin : caps_) {
        if (twin->capPhysics && twin->capPhysics->capController == cap) return twin;
    }
    return nullptr;
}

// Empties the pitch but keeps world_, so the next build reuses the same physics world.
void SimulationPitch::Clear() {
    for (GameObject* twin : twins_) {
        // Out of the world now: the destroy itself waits for the end of the frame.
        twin->SetActive(false);
        GameObject::Destroy(twin);
    }
    twins_.clear();
    caps_.clear();
    ball_ = nullptr;
}

// Makes one twin object per collider, so an object with two fixed colliders gets two twins. Goals,
// posts and no-drag zones get their simulation counterparts in place of the real components, and
// the goal and post twins point at this pitch so that they report into its record. Returns null
// for a shape it cannot mirror.
GameObject* SimulationPitch::MirrorCollider(engine::Collider2D* real) {
    GameObject* from = real->gameObject();
    GameObject* twin = TwinObject(from->name(), from, gameObject());
    engine::Collider2D* copy = nullptr;
    if (auto* c = dynamic_cast<engine::CircleCollider2D*>(real)) {
        auto* t = twin->AddComponent<engine::CircleCollider2D>();
        t->SetRadius(c->radius());
        copy = t;
    } else if (auto* b = dynamic_cast<engine::BoxCollider2D*>(real)) {
        auto* t = twin->AddComponent<engine::BoxCollider2D>();
        t->SetSize(b->size());
        copy = t;
    } else if (auto* e = dynamic_cast<engine::EdgeCollider2D*>(real)) {
        auto* t = twin->AddComponent<engine::EdgeCollider2D>();
        t->SetPoints(e->points());
        copy = t;
    } else if (auto* p = dynamic_cast<engine::PolygonCollider2D*>(real)) {
        auto* t = twin->AddComponent<engine::PolygonCollider2D>();
        t->SetPoints(p->points());
        copy = t;
    }
    if (!copy) {
        engine::Log::Warning("SimulationPitch.Build: no twin for the collider shape on '" + from->name() +
                             "'");
        // The twin object was created before the shape was known, so it has to be removed here.
        GameObject::Destroy(twin);
        return nullptr;
    }
    CopyCollider(real, copy);
    if (auto* goal = from->GetComponent<Goal>()) {
        auto* goalTwin = twin->AddComponent<GoalIA>();
        goalTwin->isGoalP1 = goal->isGoalP1;
        goalTwin->pitch = this;
    }
    if (auto* stick = from->GetComponent<StickCollision>()) {
        auto* stickTwin = twin->AddComponent<StickIA>();
        stickTwin->isGoalP1 = stick->isGoalP1;
        stickTwin->pitch = this;
    }
    if (from->GetComponent<NoDrag>()) twin->AddComponent<NoDragIA>();
    return twin;
}

// Covers the copies that exist now; one made later gets its twins in Worlds.
void SimulationPitch::Build() {
    BuildTwins();
    for (const auto& copy : copies_) {
        if (copy) copy->BuildTwins();
    }
}

void SimulationPitch::BuildTwins() {
    Clear();
    engine::PhysicsSystem& physics = engine::PhysicsSystem::Get();
    // The world is created on the first build only, and assigned before any twin is added under
    // this object. A copy gets its own world here even though it is a child of the original pitch.
    if (!world_) {
        world_ = physics.CreateScene("Simulation");
        physics.AssignScene(gameObject(), world_);
    }
    engine::PhysicsScene2D& real = physics.defaultScene();
    const std::vector<engine::Collider2D*> colliders = RealColliders(&real);

    // Fixed colliders first, then the bodies, as a fresh world creates them.
    for (engine::Collider2D* c : colliders) {
        // Colliders attached to a body are left to the loop below, which would otherwise duplicate
        // them, and disabled ones get no twin.
        if (c->attachedRigidbody() || !c->enabled()) continue;
        if (GameObject* twin = MirrorCollider(c)) twins_.push_back(twin);
    }
    for (engine::Rigidbody2D* body : real.bodies()) {
        GameObject* from = body->gameObject();
        auto* realCollider = from->GetComponent<engine::CircleCollider2D>();
        // Caps and the ball are mirrored as circles, so a body without a circle collider gets no
        // twin.
        if (!realCollider) continue;
        if (auto* cap = from->GetComponent<CapPhysics>()) {
            GameObject* twin = TwinObject(from->name() + "Twin", from, gameObject());
            CopyBody(body, twin->AddComponent<engine::Rigidbody2D>());
            auto* collider = twin->AddComponent<engine::CircleCollider2D>();
            collider->SetRadius(realCollider->radius());
            CopyCollider(realCollider, collider);
            auto* sim = twin->AddComponent<CapSimulationCollider>();
            sim->capPhysics = cap;
            sim->pitch = this;
            // A copy must not set this link, or the real cap would point into the copy's world
            // instead of the match's hidden pitch.
            if (cap->capController && !isCopy_) cap->capController->capSimulationCollider = sim;
            caps_.push_back(sim);
            twins_.push_back(twin);
        } else if (auto* ball = from->GetComponent<BallController>()) {
            GameObject* twin = TwinObject("BallTwin", from, gameObject());
            // The ball twin has its own layer that collides as the real ball's does.
            const int layer = from->layer();
            // Copies the real ball layer's collision settings for layers 0 to 31 onto the twin's
            // layer. The twin layer's setting against itself is skipped and stays as it was.
            for (int other = 0; other < 32; ++other) {
                if (other == SimulationPitch::kBallTwinLayer) continue;
                physics.IgnoreLayerCollision(SimulationPitch::kBallTwinLayer, other,
                                             physics.GetIgnoreLayerCollision(layer, other));
            }
            twin->SetLayer(SimulationPitch::kBallTwinLayer);
            CopyBody(body, twin->AddComponent<engine::Rigidbody2D>());
            auto* collider = twin->AddComponent<engine::CircleCollider2D>();
            collider->SetRadius(realCollider->radius());
            CopyCollider(realCollider, collider);
            ball_ = twin->AddComponent<BallSimulationCollider>();
            ball_->ballController = ball;
            ball_->pitch = this;
            if (!isCopy_) ball->ballSimulationCollider = ball_;
            twins_.push_back(twin);
        }
    }
}

// Restores the twins first and rebuilds the world last, so that the rebuild starts from the
// restored state and not from where the last shot ended.
void SimulationPitch::ResetTwins() {
    if (ball_) {
        ball_->ResetPosition();
        // A twin still moving at the end of the last candidate would carry that motion into this one.
        ball_->Reset();
    }
    for (CapSimulationCollider* cap : caps_) cap->ResetPosition();
    if (world_) world_->Rebuild();
}

bool SimulationPitch::Step() {
    // Without a world nothing can move, so reporting rest ends a loop that steps until the twins
    // stop.
    if (!world_) return true;
    world_->Simulate(engine::Time::fixedDeltaTime());
    // The speed adjustments run after the simulation and before OnStep and the rest test, so
    // listeners and the returned result both see the adjusted velocities.
    if (ball_) ball_->AdjustSpeed();
    for (CapSimulationCollider* cap : caps_) cap->AdjustSpeed();
    OnStep.Raise();
    return AllAtRest();
}

// One moving twin is enough to answer false. A pitch with no twins counts as at rest.
bool SimulationPitch::AllAtRest() const {
    if (ball_ && !CapPhysics::IsZero(ball_->Velocity())) return false;
    for (const CapSimulationCollider* cap : caps_) {
        if (!CapPhysics::IsZero(cap->Velocity())) return false;
    }
    return true;
}
