#include <cmath>

#include "engine/physics/PhysicsScene2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using engine::Vector2;

TEST_F(PhysicsTest, CollisionArrivesAfterTheStepWithRelativeSpeed) {
    auto* a = Disc("a", {-2.0f, 0.0f});
    auto* b = Disc("b", {2.0f, 0.0f});
    auto bouncy = engine::PhysicsMaterial2D::Create("Bouncy", 0.4f, 1.0f);
    for (auto* rb : {a, b}) {
        rb->SetDrag(0.0f);
        rb->gameObject()->GetComponent<engine::Collider2D>()->SetSharedMaterial(bouncy);
    }
    a->SetVelocity({5.0f, 0.0f});
    b->SetVelocity({-5.0f, 0.0f});
    auto* ra = a->gameObject()->AddComponent<Recorder>();
    auto* rbRec = b->gameObject()->AddComponent<Recorder>();
    Steps(40);

    for (Recorder* r : {ra, rbRec}) {
        EXPECT_EQ(r->enters, 1);
        EXPECT_EQ(r->exits, 1);
        EXPECT_FALSE(r->lockedDuringCallback);
        ASSERT_EQ(r->last.contactCount(), 1);
        EXPECT_NEAR(r->last.relativeVelocity.magnitude(), 10.0f, 1e-4f);
    }
    EXPECT_EQ(ra->last.gameObject, b->gameObject());
    EXPECT_EQ(ra->last.rigidbody, b);
    EXPECT_EQ(ra->last.otherRigidbody, a);
    // Normals point from the other body toward the receiver; the relative velocity is the other's minus own.
    EXPECT_NEAR(ra->last.GetContact(0).normal.x, -1.0f, 1e-6f);
    EXPECT_NEAR(rbRec->last.GetContact(0).normal.x, 1.0f, 1e-6f);
    EXPECT_NEAR(ra->last.relativeVelocity.x, -10.0f, 1e-4f);
    EXPECT_NEAR(ra->last.GetContact(0).point.y, 0.0f, 1e-5f);
    EXPECT_EQ(ra->stepAtEnter, rbRec->stepAtEnter);
}

TEST_F(PhysicsTest, StaysAreReportedWhileTouching) {
    auto* a = Disc("a", {0.0f, 0.0f});
    auto* b = Disc("b", {0.9f, 0.0f});
    b->SetIsKinematic(true);  // keeps the pair touching
    auto* r = a->gameObject()->AddComponent<Recorder>();
    Steps(1);
    a->SetVelocity({1.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(r->enters, 1);
    EXPECT_EQ(r->stays, 1);
}

// The listeners of an object are found again once its components change: one added while its collider
// touches something is told of the very next stay.
TEST_F(PhysicsTest, AListenerAddedDuringAContactIsToldOfTheNextStay) {
    auto* a = Disc("a", {0.0f, 0.0f});
    auto* b = Disc("b", {0.9f, 0.0f});
    b->SetIsKinematic(true);
    auto* first = a->gameObject()->AddComponent<Recorder>();
    Steps(1);
    ASSERT_EQ(first->enters, 1);
    auto* second = a->gameObject()->AddComponent<Recorder>();
    a->SetVelocity({1.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(first->stays, 1);
    EXPECT_EQ(second->stays, 1);
}

TEST_F(PhysicsTest, BallCrossingGoalAreaTriggersEnterAndExitOnce) {
    auto* goal = Box("Goal", {0.0f, 10.0f}, {6.0f, 2.0f}, true);
    auto* ball = Disc("Ball", {0.0f, 5.0f}, 0.5f, 0.3f);
    ball->SetDrag(0.0f);
    ball->SetVelocity({0.0f, 10.0f});
    auto* goalRec = goal->gameObject()->AddComponent<Recorder>();
    auto* ballRec = ball->gameObject()->AddComponent<Recorder>();
    Steps(100);

    for (Recorder* r : {goalRec, ballRec}) {
        EXPECT_EQ(r->triggerEnters, 1);
        EXPECT_EQ(r->triggerExits, 1);
        EXPECT_GT(r->triggerStays, 0);
        EXPECT_EQ(r->enters, 0);
    }
    EXPECT_EQ(goalRec->lastOther, ball->gameObject()->GetComponent<engine::Collider2D>());
    EXPECT_FLOAT_EQ(ball->velocity().y, 10.0f);  // a trigger does not stop the ball
}

TEST_F(PhysicsTest, LayerMatrixKeepsLayersApartAndChangesTakeEffectAtOnce) {
    engine::Physics2D::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(9, 8));
    auto* a = Disc("a", {-2.0f, 0.0f}, 0.5f, 1.0f, 8);
    auto* b = Disc("b", {2.0f, 0.0f}, 0.5f, 1.0f, 9);
    for (auto* rb : {a, b}) rb->SetDrag(0.0f);
    a->SetVelocity({5.0f, 0.0f});
    b->SetVelocity({-5.0f, 0.0f});
    auto* r = a->gameObject()->AddComponent<Recorder>();
    Steps(20);  // 2 m each: they now overlap, passing through each other
    EXPECT_EQ(r->enters, 0);
    ASSERT_LT(std::fabs(a->position().x - b->position().x), 1.0f);

    // Moving b to a colliding layer while the shapes already overlap brings the contact on the next step.
    b->gameObject()->SetLayer(0);
    a->SetVelocity({0.0f, 0.0f});
    b->SetVelocity({0.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(r->enters, 1);

    // And ignoring the pair again through the matrix ends it.
    engine::Physics2D::IgnoreLayerCollision(8, 0);
    Steps(1);
    EXPECT_EQ(r->exits, 1);
}

TEST_F(PhysicsTest, ComponentSwitchedOffByEarlierCallbackGetsNoLaterOne) {
    auto* a = Disc("a", {-2.0f, 0.0f});
    auto* b = Disc("b", {2.0f, 0.0f});
    a->SetVelocity({5.0f, 0.0f});
    b->SetVelocity({-5.0f, 0.0f});
    auto* first = a->gameObject()->AddComponent<Recorder>();
    auto* second = a->gameObject()->AddComponent<Recorder>();
    auto* other = b->gameObject()->AddComponent<Recorder>();
    first->onEnter = [&](const engine::Collision2D& c) {
        second->SetEnabled(false);
        engine::GameObject::Destroy(c.gameObject);
    };
    Steps(40);
    EXPECT_EQ(first->enters, 1);
    EXPECT_EQ(second->enters, 0);
    EXPECT_EQ(other->enters, 0);
    Frame();  // the destroyed object goes at the end of the frame without harm
    Steps(2);
}

TEST_F(PhysicsTest, SharedMaterialChangeTakesEffectAfterColliderToggle) {
    auto material = engine::PhysicsMaterial2D::Create("Ball", 0.2f, 0.1f);
    auto* one = Disc("one", {0.0f, 0.0f})->gameObject()->GetComponent<engine::CircleCollider2D>();
    auto* two = Disc("two", {5.0f, 0.0f})->gameObject()->GetComponent<engine::CircleCollider2D>();
    one->SetSharedMaterial(material);
    two->SetSharedMaterial(material);
    ASSERT_EQ(one->fixtures().size(), 1u);
    EXPECT_FLOAT_EQ(one->fixtures()[0]->GetRestitution(), 0.1f);

    material->friction = 0.7f;
    material->bounciness = 0.9f;
    EXPECT_FLOAT_EQ(one->fixtures()[0]->GetRestitution(), 0.1f);  // not yet
    one->SetEnabled(false);
    one->SetEnabled(true);
    ASSERT_EQ(one->fixtures().size(), 1u);
    EXPECT_FLOAT_EQ(one->fixtures()[0]->GetRestitution(), 0.9f);
    EXPECT_FLOAT_EQ(one->fixtures()[0]->GetFriction(), 0.7f);
    EXPECT_FLOAT_EQ(two->fixtures()[0]->GetRestitution(), 0.1f);  // until it is toggled too
}

TEST_F(PhysicsTest, DisabledColliderEndsContactWithExit) {
    auto* a = Disc("a", {0.0f, 0.0f});
    auto* b = Disc("b", {0.9f, 0.0f});
    auto* r = a->gameObject()->AddComponent<Recorder>();
    Steps(1);
    ASSERT_EQ(r->enters, 1);
    b->gameObject()->GetComponent<engine::CircleCollider2D>()->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(r->exits, 1);
    engine::GameObject::Destroy(b->gameObject());
    Frame();
    Steps(1);
    EXPECT_EQ(r->exits, 1);
}

TEST_F(PhysicsTest, BodiesAtRestTellATriggerWhenItIsSwitchedOnAndWhenTheyArePutInOrOut) {
    // A disc carrying a trigger circle, and two discs, all resting long enough to fall asleep.
    auto* holder = Disc("holder", {0.0f, 0.0f});
    auto* area = engine::GameObject::Create("area", holder->gameObject());
    auto* circle = area->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(3.0f);
    circle->SetIsTrigger(true);
    circle->SetEnabled(false);
    auto* r = area->AddComponent<Recorder>();
    auto* near = Disc("near", {2.0f, 0.0f});
    auto* far = Disc("far", {10.0f, 0.0f});
    Steps(60);
    ASSERT_FALSE(holder->IsAwake());
    ASSERT_FALSE(near->IsAwake());
    circle->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(r->triggerEnters, 1);
    Steps(60);
    // Put elsewhere by their body and by their transform.
    near->SetPosition({-10.0f, 0.0f});
    far->gameObject()->SetPosition({0.0f, 2.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(r->triggerExits, 1);
    EXPECT_EQ(r->triggerEnters, 2);
}

// Made anew in play, a world tells nothing of the pairs that go on touching (neither an end nor a second
// start), and ends a carried pair that no longer touches after the next step.
TEST_F(PhysicsTest, AWorldMadeAnewInPlayGoesOnWithItsTouchingPairs) {
    auto* a = Disc("a", {0.0f, 0.0f});
    auto* b = Disc("b", {0.9f, 0.0f});
    b->SetIsKinematic(true);
    auto* zone = Box("zone", {0.0f, 0.0f}, {4.0f, 4.0f}, true);
    auto* r = a->gameObject()->AddComponent<Recorder>();
    Steps(2);
    ASSERT_EQ(r->enters, 1);
    ASSERT_EQ(r->triggerEnters, 1);
    engine::PhysicsScene2D& scene = physics->defaultScene();
    scene.RebuildInPlay();
    Steps(2);
    EXPECT_EQ(r->enters, 1);
    EXPECT_EQ(r->exits, 0);
    EXPECT_EQ(r->triggerEnters, 1);
    EXPECT_EQ(r->triggerExits, 0);
    const int stays = r->stays;
    Steps(1);
    EXPECT_EQ(r->stays, stays + 1);
    // Carried while it is put out of both: it ends on the next step.
    scene.RebuildInPlay();
    a->SetPosition({10.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(r->exits, 1);
    EXPECT_EQ(r->triggerExits, 1);
    // A carried pair whose collider goes away ends with it.
    a->SetPosition({0.0f, 0.0f});
    Steps(1);
    ASSERT_EQ(r->triggerEnters, 2);
    scene.RebuildInPlay();
    zone->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(r->triggerExits, 2);
}

}  // namespace
}  // namespace physics_test
