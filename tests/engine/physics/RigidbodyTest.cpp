/*
 * Checks how bodies respond to drag, forces, stepping modes, transform changes and mass settings,
 * mostly against values worked out from the formula in the test. Motion comes either from explicit
 * steps or from engine frames, and the simulation mode decides whether frames advance the default
 * world. Body and game object are read separately, because a pose has to travel both ways between
 * them. Exact comparisons are used where the arithmetic can be repeated bit for bit, tolerances
 * where rounding may differ.
 */
#include <cmath>

#include "engine/physics/PhysicsScene2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using engine::ForceMode2D;
using engine::Vector2;

// The expected speed is multiplied by 1 / (1 + dt * drag) once per step, in float like the solver,
// so it can be compared exactly; a closed-form power would round differently. With drag 1 and dt
// 0.02, one step takes 10 to about 9.804.
TEST_F(PhysicsTest, DragIsBox2DDampingBitForBit) {
    struct Case {
        float drag;
        float dt;
        int steps;
    };
    const Case cases[] = {{1.0f, 0.02f, 5}, {0.6f, 0.02f, 40}, {3.5f, 1.0f / 30.0f, 12}};
    for (const Case& c : cases) {
        auto* rb = Disc("body", {0.0f, 0.0f});
        rb->SetDrag(c.drag);
        rb->SetVelocity({10.0f, 0.0f});
        float expected = 10.0f;
        for (int i = 0; i < c.steps; ++i) {
            ASSERT_TRUE(engine::Physics2D::Simulate(c.dt));
            expected *= 1.0f / (1.0f + c.dt * c.drag);
        }
        EXPECT_EQ(rb->velocity().x, expected) << "drag " << c.drag;
        engine::GameObject::Destroy(rb->gameObject());
        // The frame lets the destruction take effect before the next case puts a new disc at the
        // origin.
        Frame();
    }
}

TEST_F(PhysicsTest, ForceActsForOneStepAndImpulseAtOnce) {
    physics->SetSimulationMode(engine::SimulationMode2D::Script);
    auto* pushed = Disc("force", {0.0f, 0.0f}, 0.5f, 2.0f);
    auto* kicked = Disc("impulse", {0.0f, 5.0f}, 0.5f, 2.0f);
    pushed->SetDrag(0.0f);
    kicked->SetDrag(0.0f);

    pushed->AddForce({10.0f, -4.0f}, ForceMode2D::Force);
    kicked->AddForce({10.0f, -4.0f}, ForceMode2D::Impulse);
    // A force waits for the next step, while the impulse has already changed the velocity by
    // impulse / mass, 10 / 2 = 5.
    EXPECT_EQ(pushed->velocity(), Vector2());
    EXPECT_FLOAT_EQ(kicked->velocity().x, 10.0f / 2.0f);
    EXPECT_FLOAT_EQ(kicked->velocity().y, -4.0f / 2.0f);

    Steps(1);
    // Force * dt / mass: 10 * 0.02 / 2 = 0.1.
    EXPECT_FLOAT_EQ(pushed->velocity().x, 10.0f * 0.02f / 2.0f);
    EXPECT_FLOAT_EQ(pushed->velocity().y, -4.0f * 0.02f / 2.0f);
    Vector2 afterOne = pushed->velocity();
    Steps(3);  // the force was used up by the step it was given for
    EXPECT_EQ(pushed->velocity(), afterOne);
    EXPECT_FLOAT_EQ(kicked->velocity().x, 5.0f);
}

TEST_F(PhysicsTest, ScriptedSteppingAdvancesOnlyWhenAsked) {
    auto* rb = Disc("body", {0.0f, 0.0f});
    rb->SetDrag(0.0f);
    rb->SetVelocity({1.0f, 0.0f});
    engine::Physics2D::SetSimulationMode(engine::SimulationMode2D::Script);
    // One second of frames would carry the body a full unit if they still stepped the world.
    Frames(10, 0.1);
    EXPECT_EQ(rb->position().x, 0.0f);
    EXPECT_EQ(rb->gameObject()->position().x, 0.0f);

    ASSERT_TRUE(engine::Physics2D::Simulate(0.5f));
    EXPECT_FLOAT_EQ(rb->position().x, 0.5f);
    EXPECT_FLOAT_EQ(rb->gameObject()->position().x, 0.5f);
    // A zero time step is refused and reported as false.
    EXPECT_FALSE(engine::Physics2D::Simulate(0.0f));

    engine::Physics2D::SetSimulationMode(engine::SimulationMode2D::FixedUpdate);
    Frame(0.1);  // five fixed steps of 0.02
    // 0.5 from the manual step plus 5 * 0.02 at speed 1. The second spent in script mode must not
    // be caught up, or the body would be far beyond 0.6.
    EXPECT_NEAR(rb->position().x, 0.6f, 1e-5f);
}

TEST_F(PhysicsTest, ExtraWorldIsSteppedOnlyByHand) {
    engine::PhysicsScene2D* hidden = physics->CreateScene("Simulation");
    auto* root = engine::GameObject::Create("Hidden");
    // Assigned before the child gets its body, so the body is created in the extra world, which it
    // takes from its root.
    physics->AssignScene(root, hidden);
    auto* go = engine::GameObject::Create("twin", root);
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    go->AddComponent<engine::CircleCollider2D>();
    rb->SetDrag(0.0f);
    rb->SetVelocity({1.0f, 0.0f});
    ASSERT_EQ(rb->physicsScene(), hidden);

    Frames(5, 0.1);
    EXPECT_EQ(rb->position().x, 0.0f);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);  // not in the default world
    ASSERT_TRUE(hidden->Simulate(0.25f));
    EXPECT_FLOAT_EQ(go->position().x, 0.25f);
}

TEST_F(PhysicsTest, TransformMovesBodyAndStepWritesBack) {
    auto* rb = Disc("body", {0.0f, 0.0f});
    rb->SetDrag(0.0f);
    rb->gameObject()->SetPosition({3.0f, 4.0f, 1.0f});
    rb->gameObject()->SetRotation(90.0f);
    Steps(1);
    EXPECT_EQ(rb->position(), Vector2(3.0f, 4.0f));
    EXPECT_FLOAT_EQ(rb->rotation(), 90.0f);

    rb->SetVelocity({0.0f, 1.0f});
    Steps(1);
    EXPECT_FLOAT_EQ(rb->gameObject()->position().y, 4.02f);
    EXPECT_EQ(rb->gameObject()->position().z, 1.0f);  // depth kept

    rb->SetPosition({-1.0f, -1.0f});  // the setter moves both at once
    EXPECT_EQ(rb->gameObject()->position().x, -1.0f);
}

// The layer keeps a moving body's shapes while only the body moved; a collider moved within its body, or
// a body's object scaled, right after the body's pose was written back, still reshapes.
TEST_F(PhysicsTest, ShapesFollowTheirObjectWithinAMovingBody) {
    auto* rb = Disc("body", {0.0f, 0.0f}, 0.5f);
    rb->SetDrag(0.0f);
    auto* own = rb->gameObject()->GetComponent<engine::CircleCollider2D>();
    auto* child = engine::GameObject::Create("arm", rb->gameObject());
    child->SetLocalPosition({3.0f, 0.0f, 0.0f});
    auto* arm = child->AddComponent<engine::CircleCollider2D>();
    arm->SetRadius(0.5f);
    rb->SetVelocity({0.0f, 1.0f});
    Steps(5);
    // Probes relative to the body, which keeps moving: after five steps it is already at y = 0.1.
    auto at = [&](float dx) { return engine::Physics2D::OverlapPoint(rb->position() + Vector2(dx, 0.0f)); };
    EXPECT_EQ(at(3.0f), arm);
    EXPECT_EQ(at(0.0f), own);

    child->SetLocalPosition({-3.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(at(-3.0f), arm);
    EXPECT_EQ(at(3.0f), nullptr);

    // Scaling by 4 turns the disc's radius of 0.5 into 2, so a probe at 1.5 now hits it, and moves
    // the arm from -3 to -12.
    rb->gameObject()->SetLocalScale({4.0f, 4.0f, 1.0f});
    Steps(1);
    EXPECT_EQ(at(1.5f), own) << "the body's disc grew with its object";
    EXPECT_EQ(at(-12.0f), arm) << "and the arm moved out with the scale";
}

TEST_F(PhysicsTest, KinematicBodyIsNotPushed) {
    auto* wall = Disc("immovable", {0.0f, 0.0f}, 1.0f, 1.0f);
    wall->SetIsKinematic(true);
    // Five times the wall's mass, so a dynamic wall would clearly be shoved. The gap of 1 closes
    // in about five steps of 0.2, leaving the rest of the 50 for the bounce.
    auto* hitter = Disc("hitter", {-3.0f, 0.0f}, 1.0f, 5.0f);
    hitter->SetDrag(0.0f);
    hitter->gameObject()->GetComponent<engine::Collider2D>()->SetSharedMaterial(
        engine::PhysicsMaterial2D::Create("Bouncy", 0.4f, 1.0f));
    hitter->SetVelocity({10.0f, 0.0f});
    Steps(50);
    EXPECT_EQ(wall->position(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(wall->velocity(), Vector2(0.0f, 0.0f));
    EXPECT_LT(hitter->velocity().x, 0.0f);  // it bounced back

    wall->SetIsKinematic(false);  // dynamic again, with its mass back
    EXPECT_FLOAT_EQ(wall->body()->GetMass(), 1.0f);
}

TEST_F(PhysicsTest, CircleInertiaIsHalfMassRadiusSquared) {
    auto* rb = Disc("cap", {0.0f, 0.0f}, 1.5f, 2.0f);
    // 0.5 * 2 * 2.25 = 2.25, and 4 once the radius is 2. These values are exact in binary, so no
    // tolerance is needed. The mass stays as set; it is not derived from the area.
    EXPECT_EQ(rb->body()->GetInertia(), 0.5f * 2.0f * 1.5f * 1.5f);
    rb->gameObject()->GetComponent<engine::CircleCollider2D>()->SetRadius(2.0f);
    EXPECT_EQ(rb->body()->GetInertia(), 0.5f * 2.0f * 2.0f * 2.0f);
    EXPECT_EQ(rb->body()->GetMass(), 2.0f);
}

}  // namespace
}  // namespace physics_test
