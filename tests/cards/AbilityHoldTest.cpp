// The abilities that hold or push caps, put bodies of their own on the pitch, or turn caps into other
// characters, on the headless pitch: an immovable owner, retention of caps and of the ball, pulls and
// pushes, the trap, the hologram, minions and chickens.
#include <gtest/gtest.h>

#include "cards/AbilityAnubis.h"
#include "cards/AbilityBank.h"
#include "cards/AbilityHologram.h"
#include "cards/AbilityInmovable.h"
#include "cards/AbilityMetamorphosis.h"
#include "cards/AbilityRetentionCap.h"
#include "cards/AbilityTrap.h"
#include "cards/Hologram.h"
#include "cards/Trap.h"
#include "pitch/CapPhysics.h"
#include "tests/cards/AbilityFixture.h"

namespace cards_test {
namespace {

using Use = Structs::StaminaUseType;

using AbilityHoldTest = AbilityPitchTest;

TEST_F(AbilityHoldTest, AnImmovableOwnerIsNotKnockedAboutMovesForItsShotAndIsFreedAfterItsTurns) {
    ClearPitch();
    CapController* owner = Cap(1, 0);
    CapController* enemy = Cap(2, 0);
    Place(owner, {0, 0});
    Place(enemy, {0, 8});
    auto* hold = Give<AbilityInmovable>(
        owner, {.id = AbilityIds::Inmovable, .trigger = Trigger::OnSummon, .amount = 2.0f});
    ASSERT_NE(hold, nullptr);
    owner->capEvents->CastSummon();
    EXPECT_TRUE(owner->capPhysics->IsKinematic());
    EXPECT_EQ(hold->turnsLeft, 2);
    // An enemy runs into it.
    enemy->capPhysics->Velocity(engine::Vector2(0, -25));
    ASSERT_GE(RunUntilRest(), 0);
    EXPECT_EQ(owner->capPhysics->Position(), engine::Vector2(0, 0));
    // Its own shot lets it go; it is frozen again where it stops.
    director->gameState = Structs::GameState::ShotingPhase;
    owner->capEvents->CastOnShot();
    EXPECT_FALSE(owner->capPhysics->IsKinematic());
    owner->capPhysics->Velocity(engine::Vector2(12, 0));
    ASSERT_GE(RunUntilRest(), 0);
    EXPECT_GT(owner->capPhysics->Position().x, 1.0f);
    EXPECT_TRUE(owner->capPhysics->IsKinematic());
    director->gameState = Structs::GameState::StrategyPhase;
    // Every end of turn of either side counts: free at the second.
    EndTurn(1);
    EXPECT_TRUE(owner->capPhysics->IsKinematic());
    EndTurn(2);
    EXPECT_FALSE(owner->capPhysics->IsKinematic());
    // The match state's turns freeze and free it again.
    hold->ForceTurns(3);
    EXPECT_TRUE(owner->capPhysics->IsKinematic());
    hold->ForceTurns(0);
    EXPECT_FALSE(owner->capPhysics->IsKinematic());
}

TEST_F(AbilityHoldTest, RetentionStopsCapsOnlyOutOfTurnAndOncePerTurn) {
    CapController* owner = Cap(1, 0);
    Give<AbilityRetentionCap>(owner, {.id = AbilityIds::RetentionCap,
                                      .trigger = Trigger::OnReceiveHitPlayer,
                                      .target = Target::Unique,
                                      .affect = Affect::Enemy});
    const engine::Vector2 moving(5, 5);
    auto hit = [&](CapController* by) {
        owner->capPhysics->Velocity(moving);
        by->capPhysics->Velocity(moving);
        owner->capEvents->CastReceiveHitPlayer(by);
    };
    struct Case {
        int turn;
        int by;
        bool stopped;
    };
    // In the owner's turn nothing; out of it the first hit stops both, the second does not; a new turn
    // stops again.
    const Case cases[] = {{1, 0, false}, {2, 0, true}, {2, 1, false}};
    for (const Case& c : cases) {
        director->idTurn = c.turn;
        hit(Cap(2, c.by));
        EXPECT_EQ(owner->capPhysics->Velocity() == engine::Vector2(), c.stopped) << c.turn << " " << c.by;
        EXPECT_EQ(Cap(2, c.by)->capPhysics->Velocity() == engine::Vector2(), c.stopped);
    }
    EndTurn(2);
    director->idTurn = 2;
    hit(Cap(2, 1));
    EXPECT_EQ(Cap(2, 1)->capPhysics->Velocity(), engine::Vector2());
}

TEST_F(AbilityHoldTest, RetentionOfTheBallIsIdleInTheTargetsOwnTurn) {
    CapController* owner = Cap(1, 0);
    CapController* shooter = Cap(2, 2);
    scene->capSeletedToShoot = shooter;
    Give(owner, {.id = AbilityIds::RetentionBall,
                 .trigger = Trigger::OnBallHitPlayer,
                 .target = Target::Unique,
                 .affect = Affect::Both});
    for (int turn : {1, 2}) {
        SCOPED_TRACE(turn);
        director->idTurn = turn;
        ball->Velocity(engine::Vector2(0, -9));
        shooter->capPhysics->Velocity(engine::Vector2(0, -9));
        owner->capEvents->CastBallHitPlayer(owner);
        const bool stopped = turn == 2;
        EXPECT_EQ(ball->Velocity() == engine::Vector2(), stopped);
        EXPECT_EQ(shooter->capPhysics->Velocity() == engine::Vector2(), stopped);
    }
}

TEST_F(AbilityHoldTest, PullCapsPushesAwayWithAPositiveAmountAndPullsWithANegativeOne) {
    ClearPitch();
    CapController* owner = Cap(1, 0);
    CapController* target = Cap(2, 0);
    Place(owner, {0, 0});
    Place(target, {6, 0});
    for (float amount : {600.0f, -600.0f}) {
        SCOPED_TRACE(amount);
        target->capPhysics->Velocity(engine::Vector2());
        Give(owner, {.id = AbilityIds::PullCaps,
                     .trigger = Trigger::OnHitPlayer,
                     .target = Target::Unique,
                     .affect = Affect::Both,
                     .amount = amount});
        EXPECT_EQ(scene->capSeletedToShoot.get(), owner);
        owner->capEvents->CastHitPlayer(target);
        Step();
        const engine::Vector2 v = target->capPhysics->Velocity();
        EXPECT_EQ(v.x > 0.0f, amount > 0.0f);
        EXPECT_NEAR(v.y, 0.0f, 1e-4f);
        owner->SummonCharacter(0, 1);
    }
}

TEST_F(AbilityHoldTest, ATrapArmsAfterHalfASecondAndHurtsTheFirstEnemyNotItsOwnSide) {
    ClearPitch();
    CapController* owner = Cap(1, 0);
    CapController* laidAt = Cap(1, 1);
    CapController* friendCap = Cap(1, 2);
    CapController* enemy = Cap(2, 0);
    Place(laidAt, {0, 0});
    auto* trap = Give<AbilityTrap>(owner, {.id = AbilityIds::Trap,
                                           .trigger = Trigger::OnHitPlayer,
                                           .target = Target::Unique,
                                           .affect = Affect::Friends,
                                           .amount = 15.0f});
    ASSERT_NE(trap, nullptr);
    owner->capEvents->CastHitPlayer(laidAt);
    ASSERT_EQ(trap->trapsActived.size(), 1u);
    // The cap it was laid at walks off; an enemy on it at once is spared.
    Place(laidAt, {-8, 0});
    Place(enemy, {0, 0.5f});
    enemy->capPhysics->Velocity(engine::Vector2(1, 0));
    const float enemyBefore = Stamina(enemy);
    Run(0.2);
    EXPECT_FLOAT_EQ(Stamina(enemy), enemyBefore);
    Place(enemy, {8, 8});
    Run(0.5);
    // A friend is ignored, then an enemy is caught.
    const float friendBefore = Stamina(friendCap);
    Place(friendCap, {0, 0});
    friendCap->capPhysics->Velocity(engine::Vector2(3, 0));
    Run(0.1);
    EXPECT_FLOAT_EQ(Stamina(friendCap), friendBefore);
    ASSERT_NE(trap->trapsActived[0].get(), nullptr);
    Place(friendCap, {-8, 8});
    Run(0.1);
    Place(enemy, {0, 0});
    enemy->capPhysics->Velocity(engine::Vector2(3, 0));
    Run(0.1);
    EXPECT_FLOAT_EQ(enemyBefore - Stamina(enemy), 15.0f);
    EXPECT_EQ(trap->trapsActived[0].get(), nullptr);
}

TEST_F(AbilityHoldTest, AHologramStandsWhereTheOwnerWasAndGoesOnlyWhenTouchedInAShot) {
    ClearPitch();
    CapController* owner = Cap(1, 0);
    Place(owner, {0, 0});
    auto* ability =
        Give<AbilityHologram>(owner, {.id = AbilityIds::Hologram, .trigger = Trigger::OnShootCap});
    ASSERT_NE(ability, nullptr);
    ability->abilityLevel = 3;
    owner->capEvents->CastOnShootCap(owner);
    Hologram* copy = ability->hologramActived.get();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(ability->HologramActive());
    EXPECT_EQ(ability->HologramPosition(), engine::Vector2(0, 0));
    Place(owner, {-8, -8});
    Run(0.6);
    // The ball rolls into it in the strategy phase: it stands and the ball bounces off.
    ball->Position(engine::Vector2(0, 5));
    ball->Velocity(engine::Vector2(0, -20));
    Run(0.5);
    EXPECT_TRUE(ability->HologramActive());
    EXPECT_GT(ball->Position().y, 1.5f);
    // In a shot it goes.
    director->gameState = Structs::GameState::ShotingPhase;
    ball->Position(engine::Vector2(0, 5));
    ball->Velocity(engine::Vector2(0, -20));
    Run(0.5);
    EXPECT_FALSE(ability->HologramActive());
    // The match state: the same state changes nothing; another one is applied.
    EXPECT_FALSE(ability->ForceHologram(false, engine::Vector2(3, 3)));
    EXPECT_TRUE(ability->ForceHologram(true, engine::Vector2(3, 3)));
    EXPECT_FALSE(ability->ForceHologram(true, engine::Vector2(3, 3)));
    EXPECT_TRUE(ability->ForceHologram(true, engine::Vector2(4, 3)));
    EXPECT_EQ(ability->HologramPosition(), engine::Vector2(4, 3));
    // The owner's character leaves: the hologram is gone.
    owner->SummonCharacter(0, 1);
    EXPECT_EQ(ability->hologramActived.get(), nullptr);
}

TEST_F(AbilityHoldTest, MinionsAndChickensTurnBackWhenTheOwnersCharacterLeaves) {
    CapController* owner = Cap(1, 0);
    CapController* character = Cap(1, 1);
    character->SummonCharacter(8, 1);
    // Anubis (32) turns the base caps of its side into minions at its entrance.
    owner->SummonCharacter(32, 1);
    Run(1.0);
    EXPECT_EQ(Model(character)->idCharacter, 8);
    for (int i : {2, 3, 4}) EXPECT_EQ(Model(Cap(1, i))->idCharacter, 33) << i;
    // A minion replaced meanwhile is left alone.
    Cap(1, 4)->SummonCharacter(8, 1);
    owner->SummonCharacter(0, 1);
    for (int i : {2, 3}) EXPECT_EQ(Model(Cap(1, i))->idCharacter, 0) << i;
    EXPECT_EQ(Model(Cap(1, 4))->idCharacter, 8);
    EXPECT_EQ(Model(character)->idCharacter, 8);

    struct Case {
        int32_t level;
        int32_t chicken;
    };
    CapController* target = Cap(2, 0);
    for (const Case& c : {Case{1, 26}, Case{2, 21}, Case{3, 27}, Case{0, 0}}) {
        SCOPED_TRACE(c.level);
        target->SummonCharacter(8, 1);
        auto* change = Give<AbilityMetamorphosis>(owner, {.id = AbilityIds::Metamorphosis,
                                                          .trigger = Trigger::OnHitPlayer,
                                                          .target = Target::Unique,
                                                          .affect = Affect::Enemy});
        ASSERT_NE(change, nullptr);
        change->abilityLevel = c.level;
        owner->capEvents->CastHitPlayer(target);
        EXPECT_EQ(Model(target)->idCharacter, c.chicken);
        target->SummonCharacter(8, 1);
        target->SummonCharacter(c.chicken, 1);
        owner->SummonCharacter(0, 1);
        EXPECT_EQ(Model(target)->idCharacter, 0);
    }
}

}  // namespace
}  // namespace cards_test
