// A fresh engine with the physics module and helpers that build small scenes of discs and boxes.
#pragma once

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"

namespace physics_test {

// Test base that adds the physics system to the running engine; the helpers below build in the
// default world, since they assign no other scene.
class PhysicsTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        physics = engine->AddSystem<engine::PhysicsSystem>();
    }

    // Returns the body; the collider is reached through its object. Spin damping is zeroed but
    // linear drag stays at its default, so a test that needs constant speed calls SetDrag(0)
    // itself.
    engine::Rigidbody2D* Disc(const std::string& name, engine::Vector2 at, float radius = 0.5f,
                              float mass = 1.0f, int layer = 0) {
        auto* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->SetPosition({at.x, at.y, 0.0f});
        auto* rb = go->AddComponent<engine::Rigidbody2D>();
        rb->SetMass(mass);
        rb->SetAngularDrag(0.0f);
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
        return rb;
    }
    // Adds a collider without a Rigidbody2D. The position is the centre and size is the full
    // extent: {4, 2} at the origin covers x from -2 to 2 and y from -1 to 1.
    engine::BoxCollider2D* Box(const std::string& name, engine::Vector2 at, engine::Vector2 size,
                               bool trigger = false, int layer = 0) {
        auto* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->SetPosition({at.x, at.y, 0.0f});
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    // A failed ASSERT_TRUE returns from this helper alone; the calling test runs on.
    void Steps(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(engine::Physics2D::Simulate(dt));
    }

    engine::PhysicsSystem* physics = nullptr;
};

// Counts and records every callback of its object.
class Recorder : public engine::Component, public engine::CollisionListener {
  public:
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        ++enters;
        last = c;
        lockedDuringCallback = engine::PhysicsSystem::Get().defaultScene().world()->IsLocked();
        stepAtEnter = engine::PhysicsSystem::Get().defaultScene().stepCount();
        // Runs after the count, the copy and the step are stored, so the hook reads current
        // values.
        if (onEnter) onEnter(c);
    }
    void OnCollisionStay2D(const engine::Collision2D&) override { ++stays; }
    void OnCollisionExit2D(const engine::Collision2D&) override { ++exits; }
    void OnTriggerEnter2D(engine::Collider2D* other) override {
        ++triggerEnters;
        lastOther = other;
    }
    void OnTriggerStay2D(engine::Collider2D*) override { ++triggerStays; }
    void OnTriggerExit2D(engine::Collider2D*) override { ++triggerExits; }

    int enters = 0, stays = 0, exits = 0;
    int triggerEnters = 0, triggerStays = 0, triggerExits = 0;
    engine::Collision2D last;
    engine::Collider2D* lastOther = nullptr;
    // Starts true, so a check for an unlocked world also fails when no enter callback came.
    bool lockedDuringCallback = true;
    int64_t stepAtEnter = -1;
    std::function<void(const engine::Collision2D&)> onEnter;
};

}  // namespace physics_test
