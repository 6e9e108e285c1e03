// The abilities that change the owner's own shot, on the headless pitch's physics: the dash through
// smaller caps, the volley that lifts the ball over the caps for a distance, the wind and break-rules
// pushes off the shot line, and the aiming guide.
#include <gtest/gtest.h>

#include "cards/AbilityBank.h"
#include "cards/AbilityBoomerang.h"
#include "cards/AbilityBreakRules.h"
#include "cards/AbilityDash.h"
#include "cards/AbilityDrawTrajectory.h"
#include "cards/AbilityHologram.h"
#include "cards/AbilityVolley.h"
#include "cards/AbilityWindForce.h"
#include "cards/Boomerang.h"
#include "engine/GameObject.h"
#include "engine/ui/SpriteRenderer.h"
#include "pitch/BallController.h"
#include "pitch/CapDirection.h"
#include "pitch/CapPhysics.h"
#include "protocol/MatchMessages.h"
#include "tests/cards/AbilityFixture.h"

namespace cards_test {
namespace {

using AbilityShotTest = AbilityPitchTest;

TEST_F(AbilityShotTest, ADashPassesTheCapSizesOfItsLevelAndRestoresEveryLayer) {
    // Characters of the three sizes: Finn is Small, the base character Medium, Hammer Big.
    const int32_t bySize[3] = {7, 0, 8};
    const bool passes[3][3] = {{true, false, false}, {true, true, false}, {true, true, true}};
    CapController* owner = Cap(1, 0);
    CapController* blocker = Cap(2, 0);
    for (int level = 1; level <= 3; ++level) {
        for (int size = 0; size < 3; ++size) {
            SCOPED_TRACE(testing::Message() << "level " << level << " size " << size);
            ClearPitch();
            ball->Position(engine::Vector2(12, 0));
            blocker->SummonCharacter(bySize[size], 1);
            Place(owner, {0, -12});
            Place(blocker, {0, -4});
            owner->capPhysics->Velocity(engine::Vector2());
            blocker->capPhysics->Velocity(engine::Vector2());
            auto* dash = Give<AbilityDash>(owner, {.id = AbilityIds::Dash, .trigger = Trigger::OnShootCap});
            ASSERT_NE(dash, nullptr);
            dash->abilityLevel = level;
            const int ownerLayer = owner->gameObject()->layer();
            const int blockerLayer = blocker->gameObject()->layer();
            owner->capEvents->CastOnShootCap(owner);
            owner->capPhysics->Velocity(engine::Vector2(0, 30));
            Run(3.0);
            const bool blockerStill =
                (blocker->capPhysics->Position() - engine::Vector2(0, -4)).magnitude() < 0.01f;
            EXPECT_EQ(blockerStill, passes[level - 1][size]);
            if (passes[level - 1][size]) EXPECT_GT(owner->capPhysics->Position().y, -4.0f);
            EXPECT_EQ(owner->gameObject()->layer(), ownerLayer);
            EXPECT_EQ(blocker->gameObject()->layer(), blockerLayer);
            owner->SummonCharacter(0, 1);
        }
    }
}

TEST_F(AbilityShotTest, AHologramAboveTheDashsLevelStaysSolid) {
    ClearPitch();
    CapController* owner = Cap(1, 0);
    CapController* pelko = Cap(2, 0);
    ball->Position(engine::Vector2(12, 0));
    Place(pelko, {10, 10});
    auto* hologram =
        Give<AbilityHologram>(pelko, {.id = AbilityIds::Hologram, .trigger = Trigger::OnShootCap});
    ASSERT_NE(hologram, nullptr);
    struct Case {
        int32_t hologramLevel;
        bool passes;
    };
    for (const Case& c : {Case{1, true}, Case{3, false}}) {
        SCOPED_TRACE(c.hologramLevel);
        hologram->abilityLevel = c.hologramLevel;
        Place(pelko, {0, -4});
        pelko->capEvents->CastOnShootCap(pelko);
        Place(pelko, {10, 10});
        Place(owner, {0, -12});
        owner->capPhysics->Velocity(engine::Vector2());
        Run(0.6);
        auto* dash = Give<AbilityDash>(owner, {.id = AbilityIds::Dash, .trigger = Trigger::OnShootCap});
        dash->abilityLevel = 2;
        owner->capEvents->CastOnShootCap(owner);
        owner->capPhysics->Velocity(engine::Vector2(0, 30));
        Run(3.0);
        EXPECT_EQ(owner->capPhysics->Position().y > -4.0f, c.passes);
        owner->SummonCharacter(0, 1);
    }
}

TEST_F(AbilityShotTest, AVolleyFliesOverTheCapsUntilItsDistanceOrASpeedOfFive) {
    ClearPitch();
    CapController* owner = Cap(1, 0);
    CapController* inTheWay = Cap(2, 0);
    Place(owner, {-10, -10});
    Place(inTheWay, {0, 4});
    const int groundLayer = ball->gameObject()->layer();
    auto* volley = Give<AbilityVolley>(
        owner, {.id = AbilityIds::Volley, .trigger = Trigger::OnHitBall, .amount = 100.0f});
    ASSERT_NE(volley, nullptr);
    volley->abilityLevel = 1;
    // Side 1 has the turn: the ball flies over the cap in its way.
    ball->Position(engine::Vector2(0, -4));
    ball->Velocity(engine::Vector2(0, 30));
    owner->capEvents->CastHitBall();
    Step();
    EXPECT_TRUE(volley->Flying());
    EXPECT_NE(ball->gameObject()->layer(), groundLayer);
    for (int i = 0; i < 100 && ball->Position().y < 6.0f; ++i) Step();
    EXPECT_GT(ball->Position().y, 6.0f);
    EXPECT_EQ(inTheWay->capPhysics->Position(), engine::Vector2(0, 4));
    // It lands once it has slowed to 5, far short of its distance.
    for (int i = 0; i < 500 && volley->Flying(); ++i) Step();
    EXPECT_FALSE(volley->Flying());
    EXPECT_LE(ball->Velocity().magnitude(), 5.0f);
    EXPECT_EQ(ball->gameObject()->layer(), groundLayer);
    // Once per turn: a second touch in the same turn does nothing; the next turn it flies again.
    ball->Velocity(engine::Vector2(0, -30));
    owner->capEvents->CastHitBall();
    Step();
    EXPECT_FALSE(volley->Flying());
    EndTurn(1);
    owner->capEvents->CastHitBall();
    Step();
    EXPECT_TRUE(volley->Flying());
    // A short volley lands after its distance.
    owner->SummonCharacter(0, 1);
    EXPECT_EQ(ball->gameObject()->layer(), groundLayer);
    auto* shortVolley =
        Give<AbilityVolley>(owner, {.id = AbilityIds::Volley, .trigger = Trigger::OnHitBall, .amount = 3.0f});
    ball->Position(engine::Vector2(0, -10));
    ball->Velocity(engine::Vector2(0, 40));
    owner->capEvents->CastHitBall();
    for (int i = 0; i < 500 && (i == 0 || shortVolley->Flying()); ++i) Step();
    EXPECT_FALSE(shortVolley->Flying());
    EXPECT_LT(ball->Position().y, -5.0f);
    // Out of its side's turn it does nothing.
    EndTurn(1);
    director->idTurn = 2;
    owner->capEvents->CastHitBall();
    Step();
    EXPECT_FALSE(shortVolley->Flying());
}

TEST_F(AbilityShotTest, ABoomerangFliesBackAfterItsContactsOrWhenItSlowsAndAStillOneStaysOut) {
    ClearPitch();
    Place(Cap(2, 2), {-12, 8});
    CapController* owner = Cap(1, 0);
    Place(owner, {0, 8});
    ball->Position(engine::Vector2(12, 0));
    auto* thrower = Give<AbilityBoomerang>(
        owner, {.id = AbilityIds::Boomerang, .trigger = Trigger::OnShootCap, .amount = 1.0f});
    ASSERT_NE(thrower, nullptr);
    // The shot: its force goes to the boomerang, the cap stays.
    owner->capEvents->CastOnShootCap(owner);
    EXPECT_TRUE(owner->abilityForceShot);
    owner->capEvents->CastOnAbilityForceShot(engine::Vector2(0, 1000));
    ASSERT_TRUE(thrower->Thrown());
    // One contact, the top border, and it flies back to the owner and hides.
    for (int i = 0; i < 200 && thrower->Thrown(); ++i) Step();
    EXPECT_FALSE(thrower->Thrown());
    Boomerang* b = thrower->activeBoomerang.get();
    EXPECT_GT(b->gameObject()->position().y, 15.0f);
    Run(1.2);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(owner->capPhysics->Position(), engine::Vector2(0, 8));
    // In the shot it flies back once it slows down, even with contacts left.
    director->gameState = Structs::GameState::ShotingPhase;
    owner->SummonCharacter(0, 1);
    thrower = Give<AbilityBoomerang>(
        owner, {.id = AbilityIds::Boomerang, .trigger = Trigger::OnShootCap, .amount = 5.0f});
    owner->capEvents->CastOnShootCap(owner);
    owner->capEvents->CastOnAbilityForceShot(engine::Vector2(300, 0));
    ASSERT_TRUE(thrower->Thrown());
    for (int i = 0; i < 400 && thrower->Thrown(); ++i) Step();
    EXPECT_FALSE(thrower->Thrown());
    // A boomerang that never moves never comes back by itself.
    owner->capEvents->CastOnShootCap(owner);
    owner->capEvents->CastOnAbilityForceShot(engine::Vector2());
    Place(owner, {-8, 0});
    Run(2.0);
    EXPECT_TRUE(thrower->Thrown());
}


// The wind blows the enemy caps of the band along the aim off the shot line, whole-numbered, as the shot
// starts; the pushes go out with the shot, and a kinematic cap is neither pushed nor listed.
TEST_F(AbilityShotTest, TheWindPushesTheCapsOfTheBandWholeAndSendsThePushesWithTheShot) {
    ClearPitch();
    ball->Position(engine::Vector2(-12, 8));
    CapController* owner = Cap(1, 0);
    CapController* left = Cap(2, 0);
    CapController* anchored = Cap(2, 1);
    CapController* right = Cap(2, 2);
    CapController* away = Cap(2, 3);
    // The aim runs along (1, 1) from the owner; the band is 2 wide and 10 long.
    Place(owner, {-8, -12});
    Place(left, {-5.949f, -9.101f});
    Place(anchored, {-2.909f, -7.757f});
    Place(right, {-0.717f, -5.565f});
    Place(away, {6, -14});
    anchored->capPhysics->IsKinematic(true);
    auto* wind = Give<AbilityWindForce>(owner, {.id = AbilityIds::WindForce,
                                                .trigger = Trigger::OnTrajectory,
                                                .affect = Affect::Enemy,
                                                .amount = 300.0f,
                                                .radius = 10.0f});
    ASSERT_NE(wind, nullptr);
    owner->capDirection->shootDirection = engine::Vector2(30, 30);
    owner->capEvents->CastTrajectory(owner);
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(wind->listCapsAffected.size(), 3u);
    sent.Clear();
    owner->ShotWithDrag(engine::Vector2(30, 30));
    ASSERT_EQ(sent.Shots().size(), 1u);
    using Force = protocol::ShotEvent::ExtraForce;
    EXPECT_EQ(sent.Shots()[0].extraForces,
              (std::vector<Force>{{2, 0, {-212.0f, 212.0f}}, {2, 2, {212.0f, -212.0f}}}));
    EXPECT_TRUE(wind->listCapsAffected.empty());
    Step();
    EXPECT_LT(left->capPhysics->Velocity().x, 0.0f);
    EXPECT_GT(left->capPhysics->Velocity().y, 0.0f);
    EXPECT_GT(right->capPhysics->Velocity().x, 0.0f);
    EXPECT_LT(right->capPhysics->Velocity().y, 0.0f);
    EXPECT_EQ(anchored->capPhysics->Velocity(), engine::Vector2());
    EXPECT_EQ(away->capPhysics->Velocity(), engine::Vector2());
}

// On the device that receives the shot the pushes come from the message, not from its own band.
TEST_F(AbilityShotTest, TheReceivingDeviceAppliesTheWindPushesOfTheShotMessage) {
    ClearPitch();
    ball->Position(engine::Vector2(-12, 8));
    CapController* owner = Cap(2, 0);
    CapController* target = Cap(1, 2);
    Place(owner, {0, 10});
    Place(target, {-5, 0});
    Give<AbilityWindForce>(owner, {.id = AbilityIds::WindForce,
                                   .trigger = Trigger::OnTrajectory,
                                   .affect = Affect::Enemy,
                                   .amount = 300.0f,
                                   .radius = 10.0f});
    director->idTurn = 2;
    owner->listExtraForce.push_back({target, engine::Vector2(-300, 0)});
    owner->ShotWithDrag(engine::Vector2(0, -30));
    Step();
    EXPECT_LT(target->capPhysics->Velocity().x, 0.0f);
    EXPECT_EQ(target->capPhysics->Velocity().y, 0.0f);
}

// Break-rules pushes the caps in its band away from the shot line, hardest on the line itself (as at a
// distance of 0.01, to the right), on whichever side of the line they stand seen from the owner.
TEST_F(AbilityShotTest, BreakRulesPushesCapsOffTheShotLineHardestOnTheLine) {
    ClearPitch();
    ball->Position(engine::Vector2(-12, 8));
    CapController* owner = Cap(1, 0);
    CapController* onLine = Cap(2, 0);
    CapController* left = Cap(2, 1);
    CapController* right = Cap(2, 2);
    Place(owner, {6, -12});
    Place(onLine, {6, -6});
    // Right of the pitch's middle but left of the shot line.
    Place(left, {3, -4});
    Place(right, {9, -3});
    auto* rules = Give<AbilityBreakRules>(
        owner, {.id = AbilityIds::BreakRules, .trigger = Trigger::OnTrajectory, .affect = Affect::Enemy});
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->preview->localScale(), engine::Vector3(10, 20, 1));
    owner->capDirection->shootDirection = engine::Vector2(0, 30);
    owner->capEvents->CastTrajectory(owner);
    for (int i = 0; i < 3; ++i) Step();
    ASSERT_EQ(rules->listCapsAffected.size(), 3u);
    owner->ShotWithDrag(engine::Vector2(0, 30));
    for (int i = 0; i < 100 && CapPhysics::IsZero(onLine->capPhysics->Velocity()); ++i) Step();
    const float online = onLine->capPhysics->Velocity().x;
    EXPECT_GT(online, 0.0f);
    EXPECT_LT(left->capPhysics->Velocity().x, 0.0f);
    EXPECT_GT(right->capPhysics->Velocity().x, 0.0f);
    // 10 / 0.01 against 10 / 3: three hundred times the push of a cap 3 off the line.
    EXPECT_NEAR(online / -left->capPhysics->Velocity().x, 300.0f, 1.0f);
    EXPECT_EQ(rules->listCapsAffected.size(), 3u) << "the list follows the band, it is not emptied";
}

// The guide shows only for the local player's aim with some force: the line to the first obstacle, at
// level 2 one bounce off a wall, at level 3 the way the cap met at its end would go.
TEST_F(AbilityShotTest, TheTrajectoryGuideShowsTheLocalAimByLevel) {
    struct Case {
        int level;
        bool secondHit;
        bool ballPath;
    };
    for (const Case& c : {Case{1, false, false}, Case{2, true, false}, Case{3, true, true}}) {
        SCOPED_TRACE(c.level);
        ClearPitch();
        ball->Position(engine::Vector2(-12, 8));
        CapController* owner = Cap(1, 0);
        Place(owner, {0, -10});
        auto* guide = Give<AbilityDrawTrajectory>(
            owner, {.id = AbilityIds::DrawTrajectory, .trigger = Trigger::OnTrajectory, .radius = 1.0f});
        ASSERT_NE(guide, nullptr);
        guide->abilityLevel = c.level;
        Step();
        // A drag back and to the left aims up and to the right, at the east wall.
        owner->capDirection->DoManagerDirection(2, {0, 0}, {-200, -200}, false);
        ASSERT_TRUE(guide->sphereHit1->gameObject()->activeSelf());
        const engine::Vector3 e1 = guide->sphereHit1->gameObject()->position();
        EXPECT_NEAR(e1.x, 12.79f, 0.01f);
        EXPECT_NEAR(e1.y, 2.79f, 0.01f);
        // Off the wall it goes up and to the left, onto the enemy cap at (0, 16).
        EXPECT_EQ(guide->sphereHit2->gameObject()->activeSelf(), c.secondHit);
        EXPECT_EQ(guide->pathBall->gameObject()->activeSelf(), c.ballPath);
        // No force, no guide.
        owner->capDirection->DoManagerDirection(2, {0, 0}, {0, 0}, false);
        EXPECT_FALSE(guide->Showing());
        owner->SummonCharacter(0, 1);
    }
    // Not on the device of the player who does not aim.
    CapController* enemy = Cap(2, 0);
    Place(enemy, {0, 10});
    auto* guide = Give<AbilityDrawTrajectory>(
        enemy, {.id = AbilityIds::DrawTrajectory, .trigger = Trigger::OnTrajectory});
    Step();
    enemy->capDirection->DoManagerDirection(2, {0, 0}, {0, 200}, false);
    EXPECT_FALSE(guide->Showing());
}

}  // namespace
}  // namespace cards_test
