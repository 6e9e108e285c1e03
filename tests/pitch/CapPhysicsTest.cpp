// The cap body's stop rule, ball kick, tackle damage and summon push-out, and the ball's speed cap, rest,
// wall drag and corner zones. Contact rules are driven with the contact reports the physics delivers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/CorvathUtils.h"
#include "pitch/CapDirection.h"
#include "pitch/CapEvents.h"
#include "pitch/CapPhysicsTutorial.h"
#include "pitch/CapStamina.h"
#include "pitch/FXManager.h"
#include "tests/support/TestPitch.h"

namespace {

using engine::Vector2;
using GS = Structs::GameState;

// Adds two helpers to TestPitch: ContactWith builds a contact report by hand and Moving sets the
// speed a contact rule will see. A test can then call OnCollisionEnter2D directly with exact
// numbers, without steering bodies into each other.
class CapPhysicsTest : public testing_support::TestPitch {
  protected:
    // The report a body gets when `other` starts touching it.
    static engine::Collision2D ContactWith(engine::GameObject* other, Vector2 point = Vector2()) {
        // One contact point is always included, at the default point if none is given, so code
        // that reads the first contact finds one.
        engine::Collision2D c;
        c.gameObject = other;
        c.collider = other->GetComponent<engine::Collider2D>();
        c.rigidbody = other->GetComponent<engine::Rigidbody2D>();
        engine::ContactPoint2D p;
        p.point = point;
        c.contacts.push_back(p);
        return c;
    }
    // A cap moving at squared speed sq as sampled at the start of the step.
    static void Moving(CapController* cap, float speed) {
        // Writes the sampled values and leaves the body's own velocity alone. A speed of 10 is
        // stored as a squared magnitude of 100 with the velocity pointing up; both have to be set
        // together to stay consistent.
        cap->capPhysics->lastSquareMagnitude = speed * speed;
        cap->capPhysics->lastVelocity = Vector2(0, speed);
    }
};

TEST_F(CapPhysicsTest, StopRuleBySquaredSpeedAndState) {
    struct Case {
        GS state;
        bool isGoal;
        float sq;
        bool stops;
    };
    const Case cases[] = {
        {GS::ShotingPhase, false, 0.09f, true},   {GS::ShotingPhase, false, 0.11f, false},
        {GS::ShotingPhase, false, 1.4f, false},   {GS::ConnectingPlayers, false, 0.09f, true},
        {GS::FinishGame, false, 400.0f, true},    {GS::FinishGame, true, 400.0f, false},
        {GS::FinishGame, true, 0.09f, true},      {GS::StrategyPhase, false, 0.09f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.state) << " sq " << c.sq);
        BeginTurn(1);
        director->gameState = c.state;
        director->isGoal = c.isGoal;
        CapController* cap = Cap(1, 1);
        int stops = 0;
        cap->capEvents->OnStopPlayer.Add(this, "stop", [&] { ++stops; });
        cap->capDirection->elementSelectedToShot = true;
        cap->capPhysics->isHitBall = true;
        // The table holds squared speeds, so the root is taken: 0.09 becomes a speed of 0.3, and
        // 400 becomes 20.
        cap->capPhysics->Velocity(Vector2(std::sqrt(c.sq), 0));
        Step();
        EXPECT_EQ(stops, c.stops ? 1 : 0);
        EXPECT_EQ(CapPhysics::IsZero(cap->capPhysics->Velocity()), c.stops);
        // Stopping also clears the mark that the cap has hit the ball, so it does not reach the
        // next shot.
        if (c.stops) {
            EXPECT_FALSE(cap->capPhysics->isHitBall);
        }
        // A second step checks that a cap already at rest does not announce its stop again.
        Step();
        EXPECT_LE(stops, 1);
        cap->capEvents->OnStopPlayer.Remove(this, "stop");
        // The rows share one cap, so its shot state is reset and it is moved to a fixed spot, away
        // from wherever it slid to.
        cap->capPhysics->ResetCap();
        Place(cap, Vector2(-6, -9));
    }
}

// Separates the kick from the events around it. The shooter kicks on its first touch only, a moved
// defender of the side in turn on both, and a defender of the other side raises its event without
// moving the ball.
TEST_F(CapPhysicsTest, BallKickOnlyFromTheSideInTurn) {
    struct Case {
        const char* name;
        int side;
        bool shooter, defender;
        int kicks;      // of two touches in one shot
        int hitBall, hitBallDefense;
    };
    const Case cases[] = {
        {"shooter of the side in turn", 1, true, false, 1, 1, 0},
        {"moved defender of the side in turn", 1, false, true, 2, 0, 2},
        {"moved defender of the other side", 2, false, true, 0, 0, 2},
        {"cap pushed by another", 1, false, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeginTurn(1);
        director->gameState = GS::ShotingPhase;
        CapController* cap = Cap(c.side, 3);
        // The shooter of the turn is set apart from the cap under test, because OnBallHitPlayer is
        // raised on this cap even when another one touches the ball.
        scene->capSeletedToShoot = Cap(1, 0);
        cap->capDirection->elementSelectedToShot = c.shooter;
        cap->capDirection->elementSelectedToDefense = c.defender;
        int hitBall = 0, hitBallDefense = 0, ballHitPlayer = 0;
        cap->capEvents->OnHitBall.Add(this, "hb", [&] { ++hitBall; });
        cap->capEvents->OnHitBallDefense.Add(this, "hbd", [&] { ++hitBallDefense; });
        Cap(1, 0)->capEvents->OnBallHitPlayer.Add(this, "bhp", [&](CapController*) { ++ballHitPlayer; });
        // The ball rests 3 units up and 4 across from the cap, out of reach of the real contact.
        const Vector2 capPos = cap->capPhysics->Position();
        // The offset (4, 3) has length 5, so the direction from cap to ball is exactly (0.8, 0.6),
        // which keeps the expected kick easy to work out by hand.
        ball->Position(capPos + Vector2(4, 3));
        int kicks = 0;
        for (int touch = 0; touch < 2; ++touch) {
            // The ball is brought back to rest before both touches; otherwise the speed left from
            // the first would look like a second kick.
            ball->Reset();
            // The body stands still while the sampled speed says 10, so the step below cannot
            // carry the cap into a real contact.
            cap->capPhysics->Velocity(Vector2());
            Moving(cap, 10);
            cap->capPhysics->OnCollisionEnter2D(ContactWith(ball->gameObject()));
            Step();
            const Vector2 got = ball->Velocity();
            if (!CapPhysics::IsZero(got)) {
                ++kicks;
                // v = (8, 6) at speed 10; the generic cap's ShotBall 8 gives k = round(6.4, 4.8) = (6, 5).
                // The force (14, 11) acts for one 0.02 s step on the 0.5 mass ball, then its drag 0.9:
                // (14, 11) * 0.02 / 0.5 / 1.018.
                EXPECT_NEAR(got.x, 0.5500982f, 1e-5f);
                // The 11 is 6 + 5, the y parts of v and k, and 1.018 is 1 + 0.9 * 0.02. That gives
                // 11 * 0.02 / 0.5 = 0.44, and 0.44 / 1.018 = 0.43222.
                EXPECT_NEAR(got.y, 0.4322200f, 1e-5f);
            }
        }
        EXPECT_EQ(kicks, c.kicks);
        EXPECT_EQ(hitBall, c.hitBall);
        EXPECT_EQ(hitBallDefense, c.hitBallDefense);
        // The shooter's repeated touch is not reported again, a defender's touches are both
        // reported, and a merely pushed cap reports once.
        EXPECT_EQ(ballHitPlayer, c.shooter ? 1 : (c.defender ? 2 : 1));
        cap->capEvents->OnHitBall.Remove(this, "hb");
        cap->capEvents->OnHitBallDefense.Remove(this, "hbd");
        Cap(1, 0)->capEvents->OnBallHitPlayer.Remove(this, "bhp");
        cap->capPhysics->ResetCap();
    }
}

// Damage comes from HitPlayer minus the victim's resistance. When the speed exceeds Force, or
// Force is 0, the full difference is taken: 30 - 10 = 20. In the first row, speed 20 against force
// 200 takes just 400 / 175, about 2.29.
TEST_F(CapPhysicsTest, TackleDamageOnlyAgainstTheOtherSide) {
    struct Case {
        const char* name;
        int victimSide;
        float force, hit, resist, speed;
        float damage;
    };
    const Case cases[] = {
        {"speed 20, force 200", 2, 200, 30, 10, 20, 20.0f * 20.0f / 175.0f},
        {"speed above the force", 2, 100, 30, 10, 150, 20.0f},
        {"own side", 1, 200, 30, 10, 20, 0},
        {"no more hit than resistance", 2, 200, 10, 10, 20, 0},
        {"a cap without force", 2, 0, 30, 10, 20, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeginTurn(1);
        director->gameState = GS::ShotingPhase;
        CapController* shooter = Cap(1, 3);
        CapController* victim = Cap(c.victimSide, 4);
        // A new summon for each row also stops damage from adding up, since the same victim slot
        // is used again and the check assumes a total of 60.
        victim->SummonCharacter(0, 1);  // full stamina, no states
        shooter->capDirection->elementSelectedToShot = true;
        shooter->capPhysics->Force = c.force;
        shooter->capPhysics->HitPlayer = c.hit;
        victim->capPhysics->ResistencePlayer = c.resist;
        int hits = 0, received = 0;
        // The handlers count a hit only when it names the expected partner, so an event carrying
        // the wrong cap would fail the check.
        shooter->capEvents->OnHitPlayer.Add(this, "hit", [&](CapController* other) { hits += other == victim; });
        victim->capEvents->OnReceiveHitPlayer.Add(this, "recv", [&](CapController* by) { received += by == shooter; });
        Moving(shooter, c.speed);
        shooter->capPhysics->OnCollisionEnter2D(ContactWith(victim->gameObject()));
        const CapStamina* st = victim->capStamina;
        // Stamina is split into turns, so the total is what is left of the current one plus a full
        // amount for each turn still behind it. Summing them gives the right answer even if damage
        // empties one turn and reaches into the next.
        const float left = st->staminaTurn + st->maxStaminaTurn * static_cast<float>(st->currentTurns - 1);
        EXPECT_NEAR(left, 60.0f - c.damage, 1e-4f);
        // Both events are expected in the rows without damage too, including the one where the
        // victim is on the shooter's own side.
        EXPECT_EQ(hits, 1);
        EXPECT_EQ(received, 1);
        EXPECT_TRUE(shooter->capPhysics->isHitPlayer);
        EXPECT_EQ(shooter->capPhysics->capsHitted(), 1);
        shooter->capEvents->OnHitPlayer.Remove(this, "hit");
        victim->capEvents->OnReceiveHitPlayer.Remove(this, "recv");
        // capsHitted has to start from zero in the next row, which again expects exactly 1.
        shooter->capPhysics->ResetCap();
        // Force and HitPlayer were overwritten by hand for this row, so the shooter's stats are
        // loaded again.
        shooter->capPhysics->LoadCardStat();
    }
}

// A cap being summoned moves whatever it touches one unit straight away from itself. The distance
// is fixed: the ball 1 unit away and the cap 2 units away are both moved by 1.
TEST_F(CapPhysicsTest, SummonPushesBallAndCapsOneUnit) {
    BeginTurn(1);
    CapController* cap = Cap(1, 3);
    CapController* other = Cap(2, 3);
    // The offset (0.6, 0.8) already has length 1, so it is also the push expected for the ball.
    ball->Position(cap->capPhysics->Position() + Vector2(0.6f, 0.8f));
    Place(other, cap->capPhysics->Position() + Vector2(-2.0f, 0.0f));
    const Vector2 ballBefore = ball->Position();
    const Vector2 otherBefore = other->capPhysics->Position();
    // Not summoning: nothing moves.
    cap->capPhysics->OnCollisionEnter2D(ContactWith(ball->gameObject()));
    EXPECT_EQ(ball->Position(), ballBefore);
    cap->isSummoning = true;
    // The new positions are read with no step in between, so the push must happen inside the
    // contact call itself and not through a velocity.
    cap->capPhysics->OnCollisionEnter2D(ContactWith(ball->gameObject()));
    cap->capPhysics->OnCollisionEnter2D(ContactWith(other->gameObject()));
    EXPECT_NEAR(ball->Position().x, ballBefore.x + 0.6f, 1e-5f);
    EXPECT_NEAR(ball->Position().y, ballBefore.y + 0.8f, 1e-5f);
    EXPECT_NEAR(other->capPhysics->Position().x, otherBefore.x - 1.0f, 1e-5f);
    EXPECT_NEAR(other->capPhysics->Position().y, otherBefore.y, 1e-5f);
}

// Counts the pooled effect objects taken by one contact. A tackle changes from the plain hit to a
// cartoon one at speed 40, and a kinematic cap on a wall adds the immovable effect to the small
// one, except with the tutorial's body.
TEST_F(CapPhysicsTest, ContactsPlayTheirHitEffects) {
    using FX = FX_TYPE;
    FXManager* fx = FXManager::Instance();
    ASSERT_NE(fx, nullptr);
    fx->Setup(nullptr);
    // An effect type without a pool counts as zero instead of dereferencing a null pointer.
    auto used = [fx](FX type) { return fx->PoolOf(type) ? fx->PoolOf(type)->UsedObjects() : 0; };
    struct Case {
        const char* name;
        const char* other;  // "wall", "ball" or "cap"
        float speed;
        bool kinematic;
        int small, ball, hit, cartoon, inmovable;
        bool tutorial = false;  // the tutorial's body on the same cap
    };
    const Case cases[] = {
        {"wall", "wall", 10, false, 1, 0, 0, 0, 0},
        {"tutorial cap on a wall", "wall", 10, true, 1, 0, 0, 0, 0, true},
        {"shooter on the ball", "ball", 10, false, 0, 1, 0, 0, 0},
        {"tackle at 40", "cap", 40, false, 0, 0, 0, 1, 0},
        {"tackle at 39.9", "cap", 39.9f, false, 0, 0, 1, 0, 0},
        {"kinematic cap on a wall", "wall", 10, true, 1, 0, 0, 0, 1},
    };
    engine::GameObject* wall = engine::GameObject::Find("WallEast");
    ASSERT_NE(wall, nullptr);
    // Added beside the cap's regular body component while cap->capPhysics keeps pointing to the
    // regular one. A row can thus choose which of the two receives the contact.
    CapPhysics* tutorialBody = Cap(1, 3)->gameObject()->AddComponent<CapPhysicsTutorial>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeginTurn(1);
        director->gameState = GS::ShotingPhase;
        CapController* cap = Cap(1, 3);
        cap->capDirection->elementSelectedToShot = true;
        cap->capPhysics->IsKinematic(c.kinematic);
        Moving(cap, c.speed);
        // Turned into a std::string so that == compares the text; two char pointers would be
        // compared by address.
        const std::string other = c.other;
        engine::GameObject* target = other == "wall"   ? wall
                                     : other == "ball" ? ball->gameObject()
                                                       : Cap(2, 4)->gameObject();
        // Effects from earlier rows may still be in use, so the counts before the contact are
        // subtracted. The two cartoon types are summed because either may be picked. The order
        // here must match the indices used in the checks below.
        const int before[] = {used(FX::FX_SMALL_HIT), used(FX::FX_HIT_BALL), used(FX::FX_HIT),
                              used(FX::FX_HIT_CARTOON_1) + used(FX::FX_HIT_CARTOON_2),
                              used(FX::FX_HIT_INMOVABLE)};
        CapPhysics* body = c.tutorial ? tutorialBody : cap->capPhysics;
        body->OnCollisionEnter2D(ContactWith(target, Vector2(1, 2)));
        EXPECT_EQ(used(FX::FX_SMALL_HIT) - before[0], c.small);
        EXPECT_EQ(used(FX::FX_HIT_BALL) - before[1], c.ball);
        EXPECT_EQ(used(FX::FX_HIT) - before[2], c.hit);
        EXPECT_EQ(used(FX::FX_HIT_CARTOON_1) + used(FX::FX_HIT_CARTOON_2) - before[3], c.cartoon);
        EXPECT_EQ(used(FX::FX_HIT_INMOVABLE) - before[4], c.inmovable);
        // The kinematic setting belongs to this row and is undone, so later tackles are made by an
        // ordinary moving body.
        cap->capPhysics->IsKinematic(false);
        cap->capPhysics->ResetCap();
    }
}

// Derives from CapPhysicsTest to reuse ContactWith, and gives the ball's tests a suite name of
// their own.
class BallControllerTest : public CapPhysicsTest {};

// A ball above its maximum speed is cut back to it and slowed by a raised drag for a time
// proportional to the excess. At 1.5 times the maximum the excess is half of it, hence the 0.5 in
// the hold time.
TEST_F(BallControllerTest, SpeedCapHoldsTheRaisedDragForItsTime) {
    const auto& g = data->gameplayStat;
    ball->Position(Vector2(0, -10));
    ball->Velocity(Vector2(0, 1.5f * g.ballMaxSpeed));
    Step();
    EXPECT_TRUE(ball->isFixedSpeed);
    EXPECT_FLOAT_EQ(ball->lastSquareMagnitude, g.ballMaxSpeed * g.ballMaxSpeed);
    EXPECT_FLOAT_EQ(ball->Drag(), g.ballFixDrag);
    const float hold = 0.5f * g.ballMaxSpeed * g.ballFactorTimeSpeed;
    EXPECT_NEAR(ball->paramTimeSpeed(), hold, 1e-4f);
    // The capped speed went through one step of the raised drag.
    const float dt = engine::Time::fixedDeltaTime();
    EXPECT_NEAR(ball->Velocity().y, g.ballMaxSpeed / (1 + dt * g.ballFixDrag), 1e-3f);
    // The small subtraction absorbs float noise. If hold / dt came out as 25.00001 instead of 25,
    // a bare ceil would give 26 and the test would wait one step too long.
    const int holdSteps = static_cast<int>(std::ceil(hold / dt - 1e-4f));
    // Counting starts at 1 because the step that capped the speed is already part of the hold. The
    // raised drag must last through the final counted step and end on the one after it.
    for (int i = 1; i < holdSteps; ++i) Step();
    EXPECT_TRUE(ball->isFixedSpeed);
    Step();
    EXPECT_FALSE(ball->isFixedSpeed);
    EXPECT_FLOAT_EQ(ball->Drag(), g.ballDrag);
}

// The resting limit lies between squared speeds 0.09 and 0.1089. Coming to rest also restores the
// normal drag, which is why the test halves it first; a lowered drag would otherwise stay for the
// next shot.
TEST_F(BallControllerTest, RestsBelowTheThreshold) {
    const auto& g = data->gameplayStat;
    ball->Drag(g.ballDrag * 0.5f);
    ball->Velocity(Vector2(0.3f, 0.0f));  // squared 0.09
    Step();
    EXPECT_TRUE(ball->isStoped());
    EXPECT_FLOAT_EQ(ball->Drag(), g.ballDrag);
    ball->Velocity(Vector2(0.33f, 0.0f));  // squared 0.1089
    Step();
    EXPECT_FALSE(ball->isStoped());
}

// Touching a wall raises a lowered drag by ballFixDragWall but not past ballDrag. The row starting
// 0.01 below normal shows that limit: it ends exactly at ballDrag.
TEST_F(BallControllerTest, WallContactBringsALowDragBackTowardNormal) {
    const auto& g = data->gameplayStat;
    engine::GameObject* wall = engine::GameObject::Find("WallEast");
    ASSERT_NE(wall, nullptr);
    struct Case {
        float before, after;
    };
    const Case cases[] = {{g.ballDrag, g.ballDrag},
                          {g.ballDrag * 0.5f, std::min(g.ballDrag, g.ballDrag * 0.5f + g.ballFixDragWall)},
                          {g.ballDrag - 0.01f, g.ballDrag},
                          {g.ballDrag + 1.0f, g.ballDrag + 1.0f}};  // a raised drag is left alone
    for (const Case& c : cases) {
        ball->Drag(c.before);
        const size_t posted = audio->recorder()->posted().size();
        ball->OnCollisionEnter2D(ContactWith(wall, Vector2(14.14f, 0)));
        EXPECT_FLOAT_EQ(ball->Drag(), c.after);
        // One sound is posted per wall contact, including in the rows where the drag does not
        // change.
        EXPECT_EQ(audio->recorder()->posted().size(), posted + 1);
    }
}

TEST_F(BallControllerTest, CornerZoneLowersTheDragOfASlowBall) {
    engine::GameObject* corner = engine::GameObject::Find("Corner");
    ASSERT_NE(corner, nullptr);
    auto* zone = corner->GetComponent<NoDrag>();
    auto* ballCollider = ball->gameObject()->GetComponent<engine::Collider2D>();
    struct Case {
        float sq, dragBefore, dragInside, dragAfterExit;
    };
    const Case cases[] = {
        {201, 2.0f, 2.0f, 2.0f},
        {200, 2.0f, 1.3f, 1.3f},  // exit at 1.3: the drag stays, the reduction is dropped
        {200, 1.2f, 0.78f, 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sq);
        // The zone judges the ball by its sampled velocity, so setting lastVelocity is enough and
        // no step is needed.
        ball->lastVelocity = Vector2(std::sqrt(c.sq), 0);
        ball->Drag(c.dragBefore);
        zone->OnTriggerEnter2D(ballCollider);
        EXPECT_NEAR(ball->Drag(), c.dragInside, 1e-5f);
        zone->OnTriggerExit2D(ballCollider);
        EXPECT_NEAR(ball->Drag(), c.dragAfterExit, 1e-5f);
        // The zone must forget the reduction on leaving even when it was not given back; a
        // leftover 0.7 from the second row would be added to the drag at a later exit.
        EXPECT_EQ(zone->dragBall(), 0.0f);
    }
}

TEST_F(CapPhysicsTest, ABallShownAgainPlaysAtItsOwnSizeWhileItPopsIn) {
    // The ball comes back at the centre after a restart, and a cap rests just clear of it: the pop of the
    // ball's model must not push the cap, or a shot right after it would meet a bigger ball on the device
    // whose frames ran less of the pop.
    director->gameState = GS::StrategyPhase;
    ball->HideBall(true);
    CapController* cap = Cap(1, 0);
    // Places the cap 0.2 units beyond the point where ball and cap would touch. A ball body
    // growing by more than that during the pop would reach the cap and push it.
    const float clear = PitchTemplates::kBallRadius * ball->scaleBall +
                        CapController::GetRadiusCap(cap->capPhysics->CapSize) + 0.2f;
    Place(cap, Vector2(0.0f, clear));
    ball->ShowBall(Vector2());
    for (int i = 0; i < 20; ++i) {
        Step();
        SCOPED_TRACE(i);
        // Compared exactly, without a tolerance, and after each step: with no contact neither body
        // has a reason to move at all, and even a brief touch in the middle of the pop would show.
        EXPECT_EQ(cap->capPhysics->Position(), Vector2(0.0f, clear));
        EXPECT_EQ(ball->Position(), Vector2());
    }
}

}  // namespace
