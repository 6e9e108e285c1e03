/*
 * Sends a moving cap through a trigger area and checks what the area's TriggerListener passes on
 * to a subscriber on another object. AreaWatcher writes each call into one log, true for in and
 * false for out, so a single list shows the number, the order and the collider of the calls. Both
 * tests subscribe first and simulate afterwards; the second one also unsubscribes before the cap
 * moves.
 */
#include "ui/TriggerListener.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"

namespace {

// Follows an area from another object, as the abilities do.
class AreaWatcher : public engine::Component {
  public:
    void In(engine::Collider2D* other) { log.push_back({true, other}); }
    void Out(engine::Collider2D* other) { log.push_back({false, other}); }
    std::vector<std::pair<bool, engine::Collider2D*>> log;
};

class TriggerListenerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine->AddSystem<engine::PhysicsSystem>();
        engine::GameObject* area = engine::GameObject::Create("WindBand");
        area->AddComponent<engine::BoxCollider2D>()->SetSize({4.0f, 2.0f});
        area->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
        relay = area->AddComponent<TriggerListener>();
        watcher = engine::GameObject::Create("Ability")->AddComponent<AreaWatcher>();
    }
    // A cap that crosses the area from below to above.
    engine::Collider2D* CrossWithACap() {
        // The cap starts at y = -4, clear of the area around the origin. With a radius of 0.5 it
        // has to climb past y = 1.5 to leave a band two units high.
        engine::GameObject* cap = engine::GameObject::Create("Cap");
        cap->SetPosition({0.0f, -4.0f, 0.0f});
        auto* body = cap->AddComponent<engine::Rigidbody2D>();
        body->SetDrag(0.0f);
        auto* collider = cap->AddComponent<engine::CircleCollider2D>();
        collider->SetRadius(0.5f);
        body->SetVelocity({0.0f, 10.0f});
        // 60 steps of 0.02 s are 1.2 s, or 12 units at speed 10 if nothing slows the cap. Getting
        // in and out again takes 5.5.
        for (int i = 0; i < 60; ++i) EXPECT_TRUE(engine::Physics2D::Simulate(0.02f));
        return collider;
    }
    TriggerListener* relay = nullptr;
    AreaWatcher* watcher = nullptr;
};

TEST_F(TriggerListenerTest, ACapCrossingTheAreaIsRelayedInThenOut) {
    relay->AddOnCollisionIn(watcher, &AreaWatcher::In);
    relay->AddOnCollisionOut(watcher, &AreaWatcher::Out);
    engine::Collider2D* cap = CrossWithACap();
    // The size is asserted before the entries are read, since indexing a shorter log would be
    // undefined.
    ASSERT_EQ(watcher->log.size(), 2u);
    EXPECT_EQ(watcher->log[0], std::make_pair(true, cap));
    EXPECT_EQ(watcher->log[1], std::make_pair(false, cap));
}

TEST_F(TriggerListenerTest, NothingIsRelayedOnceEverySubscriberLeft) {
    relay->AddOnCollisionIn(watcher, &AreaWatcher::In);
    relay->AddOnCollisionOut(watcher, &AreaWatcher::Out);
    relay->RemoveOnCollisionIn(watcher, &AreaWatcher::In);
    relay->RemoveOnCollisionOut(watcher, &AreaWatcher::Out);
    relay->RemoveOnCollisionOut(watcher, &AreaWatcher::Out);  // not there any more: nothing happens
    CrossWithACap();
    EXPECT_TRUE(watcher->log.empty());
}

}  // namespace
