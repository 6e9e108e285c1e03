// The abilities that change the owner's own shot, on the headless pitch's physics: the dash through
// smaller caps, and the volley that lifts the ball over the caps for a distance.
#include <gtest/gtest.h>

#include "cards/AbilityBank.h"
#include "cards/AbilityBoomerang.h"
#include "cards/AbilityDash.h"
#include "cards/AbilityHologram.h"
#include "cards/AbilityVolley.h"
#include "cards/Boomerang.h"
#include "pitch/BallController.h"
#include "pitch/CapPhysics.h"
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

}  // namespace
}  // namespace cards_test
