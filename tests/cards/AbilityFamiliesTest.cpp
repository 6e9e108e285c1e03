// The abilities that put or take altered states, that hurt or heal, and that raise stats or shield, on the
// headless pitch with scripted cap events: the ball-carried mode, overlapping sacred areas, the latest
// poison, hits on Sacred caps, the gunman's limited shots, the burning ball, healing rules, shields and
// buffs.
#include <gtest/gtest.h>

#include <vector>

#include "cards/AbilityAddActions.h"
#include "cards/AbilityBallFire.h"
#include "cards/AbilityBank.h"
#include "cards/AbilityBuffStats.h"
#include "cards/AbilityExtraShot.h"
#include "cards/AbilityIncStatsRecHit.h"
#include "cards/AbilityKillShot.h"
#include "cards/AbilityRemoveAlteredState.h"
#include "cards/AbilitySacredArea.h"
#include "pitch/CapDirection.h"
#include "pitch/CapParticles.h"
#include "pitch/CapPhysics.h"
#include "tests/cards/AbilityFixture.h"

namespace cards_test {
namespace {

using S = Structs::AlteredStates;
using Use = Structs::StaminaUseType;

using AbilityFamiliesTest = AbilityPitchTest;

// Runs one script for three abilities that differ only in id, state and marker effect. The events
// are cast by hand on the owner's capEvents, so the test decides who touches the ball and in which
// order. The owner's CastHitBall is what arms the ball, and each CastBallHitPlayer then stands for
// one touch.
TEST_F(AbilityFamiliesTest, BallCarriedStatesReachOnlyTheFirstCapTheBallTouchesAfterTheOwnersShot) {
    struct Case {
        int32_t id;
        S state;
        FX_TYPE marker;
    };
    // Each row ties an ability id to the state it must leave on the cap and to the effect shown
    // while the ball is armed. That effect is counted through its pool, so 1 means armed and 0
    // means spent.
    const Case cases[] = {{AbilityIds::Stun, S::Stunned, FX_TYPE::FX_ABILITY_STUN_BALL},
                          {AbilityIds::Confuse, S::Confused, FX_TYPE::FX_ABILITY_CONFUSION_BALL},
                          {AbilityIds::Poison, S::Poisoned, FX_TYPE::FX_ABILITY_POISON_BALL}};
    CapController* owner = Cap(1, 0);
    CapController* first = Cap(2, 0);
    CapController* second = Cap(2, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Give(owner, {.id = c.id,
                     .trigger = Trigger::OnBallHitPlayer,
                     .target = Target::Unique,
                     .affect = Affect::Enemy,
                     .effect = Effect::Harmful,
                     .amount = 2.0f});
        // The ball, moved by another cap, hits an enemy: the owner never touched it.
        owner->capEvents->CastBallHitPlayer(first);
        // The event does reach the owner's ability here. The state must stay away because no
        // CastHitBall came before it, not because the event was missing.
        EXPECT_FALSE(States(first)->HasAlteredState(c.state));
        // The owner's shot: its touch arms the ball, its own touch is filtered out, the first enemy takes
        // the state and the ball is spent.
        owner->capEvents->CastHitBall();
        // The marker is counted before any touch, so that the later count of 0 proves it was given
        // back rather than never shown.
        EXPECT_EQ(InPlay(c.marker), 1);
        owner->capEvents->CastBallHitPlayer(owner);
        owner->capEvents->CastBallHitPlayer(first);
        owner->capEvents->CastBallHitPlayer(second);
        EXPECT_TRUE(States(first)->HasAlteredState(c.state));
        EXPECT_FALSE(States(second)->HasAlteredState(c.state));
        EXPECT_FALSE(States(owner)->HasAlteredState(c.state));
        EXPECT_EQ(InPlay(c.marker), 0);
        // A shot that touched no one: the end of the turn spends the ball.
        owner->capEvents->CastHitBall();
        EndTurn(1);
        EXPECT_EQ(InPlay(c.marker), 0);
        // second is still clean at this point, as the first shot was spent on first. A state on it
        // now could only come from a ball left armed past the end of the turn.
        owner->capEvents->CastBallHitPlayer(second);
        EXPECT_FALSE(States(second)->HasAlteredState(c.state));
        // The next shot arms it again.
        owner->capEvents->CastHitBall();
        owner->capEvents->CastBallHitPlayer(second);
        EXPECT_TRUE(States(second)->HasAlteredState(c.state));
        // Putting the base character back drops the ability of this case. Otherwise it would stay
        // on the owner beside the next one and answer the same ball events. Both enemies carry the
        // state by now, so they are cleared as well.
        owner->SummonCharacter(0, 1);
        for (CapController* cap : {first, second}) States(cap)->RemoveAlteredStates(true);
    }
}

// Unlike the ball-carried form, a stun triggered by OnHitPlayer needs no arming and is not used
// up: two hits in a row stun two caps.
TEST_F(AbilityFamiliesTest, DirectStunStunsEveryTargetAndCancelsItsDefenceMove) {
    // A bot match keeps planned defence moves on this device.
    director->vsIA = true;
    // The owner stands on side 2 so that its enemies are the caps of side1, whose planned defence
    // moves the test can read.
    CapController* owner = Cap(2, 0);
    Give(owner, {.id = AbilityIds::Stun,
                 .trigger = Trigger::OnHitPlayer,
                 .target = Target::Unique,
                 .affect = Affect::Enemy,
                 .effect = Effect::Harmful,
                 .amount = 2.5f});
    // A move other than zero is planned for cap 2, because a cancelled move reads as the zero
    // vector and could not be told from one that was never planned.
    side1->listMoveDefenses[2] = engine::Vector2(3.0f, 4.0f);
    owner->capEvents->CastHitPlayer(Cap(1, 2));
    owner->capEvents->CastHitPlayer(Cap(1, 3));
    for (int i : {2, 3}) {
        SCOPED_TRACE(i);
        // This has to be an ASSERT: the next check reads the first entry of listAlteredStates,
        // which must exist.
        ASSERT_TRUE(States(Cap(1, i))->HasAlteredState(S::Stunned));
        // 2.5 turns round to 2.
        EXPECT_EQ(States(Cap(1, i))->listAlteredStates[0]->turnsLeft, 2);
        EXPECT_FALSE(States(Cap(1, i))->CanDefense());
    }
    // Index 2 of the list belongs to Cap(1, 2), the first cap hit. Its planned (3, 4) is back to
    // zero.
    EXPECT_EQ(side1->listMoveDefenses[2], engine::Vector2());
}

// Guards against an area that simply removes Sacred when a cap leaves it. With two areas
// overlapping, the state may go only when the last one lets go.
TEST_F(AbilityFamiliesTest, ACapLeavingOneOfTwoSacredAreasStaysSacredUntilItLeavesBoth) {
    ClearPitch();
    CapController* left = Cap(1, 0);
    CapController* right = Cap(1, 1);
    CapController* guest = Cap(1, 2);
    CapController* enemy = Cap(2, 0);
    // With owners at x = -4 and x = 4 and a radius of 6, the areas overlap around the middle. The
    // guest at (0, 0) is 4 away from both centres.
    Place(left, {-4, 0});
    Place(right, {4, 0});
    Place(guest, {0, 0});
    Place(enemy, {0, 5});
    for (CapController* owner : {left, right}) {
        Give(owner, {.id = AbilityIds::SacredArea,
                     .trigger = Trigger::OnSummon,
                     .target = Target::MyselfArea,
                     .affect = Affect::Friends,
                     .effect = Effect::Beneficial,
                     .radius = 6.0f});
        // The ability is given after the character's own entrance, so its OnSummon trigger has to
        // be cast by hand.
        owner->capEvents->CastSummon();
    }
    // The aura starts a second later.
    Step();
    EXPECT_FALSE(States(guest)->HasAlteredState(S::Sacred));
    // 1.1 s makes 55 frames of 20 ms, enough to pass the one-second delay with a small margin.
    Run(1.1);
    EXPECT_TRUE(States(guest)->HasAlteredState(S::Sacred));
    EXPECT_FALSE(States(enemy)->HasAlteredState(S::Sacred));
    // Out of the right area only.
    Place(guest, {-9, 0});
    // At (-9, 0) the guest is 5 from the left owner and 13 from the right one. Five frames are
    // enough for the areas to notice the move.
    Run(0.1);
    EXPECT_TRUE(States(guest)->HasAlteredState(S::Sacred));
    // Out of both.
    Place(guest, {-4, -12});
    // At (-4, -12) the guest is 12 from the left owner and about 14.4 from the right one, clear of
    // both.
    Run(0.1);
    EXPECT_FALSE(States(guest)->HasAlteredState(S::Sacred));
    // Back in, then the left owner's character leaves: its aura lets go of the guest.
    Place(guest, {-4, -5});
    // At (-4, -5) the guest is 5 from the left owner but about 9.4 from the right one, so only the
    // left aura holds it and nothing else can keep it Sacred afterwards.
    Run(0.1);
    ASSERT_TRUE(States(guest)->HasAlteredState(S::Sacred));
    // No frame runs between the summon and the check: the release has to happen within the change
    // of character itself, not at a later area update.
    left->SummonCharacter(0, 1);
    EXPECT_FALSE(States(guest)->HasAlteredState(S::Sacred));
}

// An area that relied on moving bodies to notice who enters or leaves would miss a cap that is set
// down elsewhere while everything is still. Both directions are checked at once, one cap going out
// and one coming in.
TEST_F(AbilityFamiliesTest, CapsAtRestPutInOrOutOfASacredAreaGainOrLoseSacred) {
    // Caps put somewhere else at once, as a correction of the match state or a new start does, while
    // every body has come to rest.
    ClearPitch();
    CapController* owner = Cap(1, 0);
    CapController* inside = Cap(1, 1);
    CapController* outside = Cap(1, 2);
    // The owner's area covers inside, 3 away, and not outside, about 14.4 away.
    Place(owner, {0, -8});
    Place(inside, {3, -8});
    Place(outside, {-12, -16});
    Give(owner, {.id = AbilityIds::SacredArea,
                 .trigger = Trigger::OnSummon,
                 .target = Target::MyselfArea,
                 .affect = Affect::Friends,
                 .effect = Effect::Beneficial,
                 .radius = 6.0f});
    owner->capEvents->CastSummon();
    Run(1.1);
    ASSERT_TRUE(States(inside)->HasAlteredState(S::Sacred));
    // Two more seconds, 100 frames, let every body settle before the caps are moved. Without this
    // pause the test would not cover the resting case.
    Run(2.0);
    // The two caps trade roles: inside goes to 10 from the owner and outside to 3, against a
    // radius of 6.
    Place(inside, {-6, -16});
    Place(outside, {-3, -8});
    Run(0.1);
    EXPECT_FALSE(States(inside)->HasAlteredState(S::Sacred));
    EXPECT_TRUE(States(outside)->HasAlteredState(S::Sacred));
}

// The damage of a bite is the owner's AbilityEffect times the amount: 30 * 0.5 = 15 for strong, 10
// * 0.5 = 5 for weak. The weaker poison comes second, so a rule that kept the strongest or added
// them up would show 15 or 20 instead of 5.
TEST_F(AbilityFamiliesTest, PoisonOnAPoisonedCapBitesWithTheLatestOwnersDamage) {
    CapController* target = Cap(1, 0);
    CapController* weak = Cap(2, 0);
    CapController* strong = Cap(2, 1);
    weak->capPhysics->AbilityEffect = 10.0f;
    strong->capPhysics->AbilityEffect = 30.0f;
    for (CapController* owner : {strong, weak}) {
        Give(owner, {.id = AbilityIds::Poison,
                     .trigger = Trigger::OnHitPlayer,
                     .target = Target::Unique,
                     .affect = Affect::Enemy,
                     .effect = Effect::Harmful,
                     .amount = 0.5f});
    }
    // The order of these two hits is the point of the test; the order in which the abilities were
    // given above has no bearing on it.
    strong->capEvents->CastHitPlayer(target);
    weak->capEvents->CastHitPlayer(target);
    EXPECT_EQ(States(target)->poisonDamage, 5.0f);
    // The amount of 0.5 serves as the damage factor here and not as a number of turns, so the
    // duration does not follow from it.
    EXPECT_EQ(States(target)->listAlteredStates[0]->turnsLeft, 2000);
    // Read after both hits, so the difference below holds nothing but the bite at the end of the
    // turn.
    const float before = Stamina(target);
    EndTurn(2);
    EXPECT_FLOAT_EQ(before - Stamina(target), 5.0f);
}

// Covers three outcomes of one ability: a plain loss of 25 * 1.0 = 25, a hit on a Sacred cap that
// is shown but costs nothing, and a loss larger than the stamina left.
TEST_F(AbilityFamiliesTest, InjureHitsForTheOwnersAbilityEffectButASacredTargetKeepsItsStamina) {
    CapController* owner = Cap(1, 0);
    owner->capPhysics->AbilityEffect = 25.0f;
    // The effect is left at None on purpose for the Sacred case. A Harmful effect would have the
    // targeting drop a Sacred cap before any action, and the hit animation expected below would
    // not play.
    Give(owner, {.id = AbilityIds::Injure,
                 .trigger = Trigger::OnHitPlayer,
                 .target = Target::Unique,
                 .affect = Affect::Enemy,
                 .amount = 1.0f});
    struct Case {
        int cap;
        bool sacred;
        float lost;
    };
    // Each case uses its own cap, so the first loss does not touch the second reading.
    for (const Case& c : {Case{0, false, 25.0f}, Case{1, true, 0.0f}}) {
        SCOPED_TRACE(c.cap);
        CapController* target = Cap(2, c.cap);
        if (c.sacred) States(target)->AddAlteredState(S::Sacred, 3);
        const float before = Stamina(target);
        // The trigger count is compared with its earlier value, since the animator may have been
        // triggered before this hit.
        const int hits = Animator(target)->TriggerCount("doHit");
        owner->capEvents->CastHitPlayer(target);
        EXPECT_FLOAT_EQ(before - Stamina(target), c.lost);
        EXPECT_EQ(Animator(target)->TriggerCount("doHit"), hits + 1);
    }
    // A character with too little left is knocked back to the base character.
    CapController* character = Cap(2, 2);
    character->SummonCharacter(8, 1);
    // Uses up all but 10 of the character's stamina, so that the next hit of 25 is more than it
    // has left.
    character->capStamina->UseStamina(Stamina(character) - 10.0f, Use::Shoot);
    owner->capEvents->CastHitPlayer(character);
    EXPECT_EQ(Model(character)->idCharacter, 0);
}

// An amount of 2.5 gives three shots for the whole life of the ability. Five hits are cast to show
// that the fourth and fifth add nothing, either to the counter or to the damage.
TEST_F(AbilityFamiliesTest, KillShotFiresAmountRoundedUpShotsInItsLifeAndSkipsTargetsWithoutStamina) {
    CapController* owner = Cap(1, 0);
    owner->capPhysics->AbilityEffect = 5.0f;
    auto* gunman = Give<AbilityKillShot>(owner, {.id = AbilityIds::KillShot,
                                                 .trigger = Trigger::OnHitPlayer,
                                                 .target = Target::Unique,
                                                 .affect = Affect::Enemy,
                                                 .amount = 2.5f});
    ASSERT_NE(gunman, nullptr);
    // The waits are set here so the times can be worked out: the first shot lands after 0.5 s and
    // each further one 0.4 s later.
    gunman->waitTimeShot = 0.5f;
    gunman->amountTimeShot = 0.4f;
    CapController* empty = Cap(2, 1);
    // The emptied cap is hit first, while the counter is still 0, which shows that a target
    // without stamina does not use up one of the limited shots.
    empty->capStamina->UseFullStamina(Use::Shoot);
    owner->capEvents->CastHitPlayer(empty);
    EXPECT_EQ(gunman->counter, 0);
    CapController* target = Cap(2, 0);
    const float before = Stamina(target);
    // All five hits come before any frame runs. The counter therefore goes up when a shot is
    // ordered, while the damage follows in its own time.
    for (int i = 0; i < 5; ++i) owner->capEvents->CastHitPlayer(target);
    EXPECT_EQ(gunman->counter, 3);
    // The shots land 0.5, 0.9 and 1.3 s later.
    Run(0.6);
    // The clock stands at 0.6 s here, then at 1.0 s and 2.0 s, which is past one, two and three
    // shots. At 5 damage each that makes 5, 10 and 15.
    EXPECT_FLOAT_EQ(before - Stamina(target), 5.0f);
    Run(0.4);
    EXPECT_FLOAT_EQ(before - Stamina(target), 10.0f);
    Run(1.0);
    EXPECT_FLOAT_EQ(before - Stamina(target), 15.0f);
}

// Follows the fire object through its whole round: unlit, lit and attached to the ball, burning an
// enemy, then back under its owner.
TEST_F(AbilityFamiliesTest, BallFireBurnsOnlyFromTheShootingCapAndGoesOutAtTheEndOfTheTurn) {
    CapController* owner = Cap(1, 0);
    auto* fire = Give<AbilityBallFire>(owner, {.id = AbilityIds::BallFire,
                                               .trigger = Trigger::OnHitBall,
                                               .target = Target::Myself,
                                               .affect = Affect::Enemy,
                                               .radius = 1.0f});
    ASSERT_NE(fire, nullptr);
    // Touching the ball is not enough. The cap must also be the one selected to shoot, so this
    // first event leaves the fire out.
    owner->capEvents->CastHitBall();
    EXPECT_FALSE(fire->ballActive);
    owner->capDirection->elementSelectedToShot = true;
    owner->capEvents->CastHitBall();
    ASSERT_TRUE(fire->ballActive);
    // While it burns, the fire hangs on the ball's object and so travels with it. The last check
    // of the test expects it back under the owner.
    EXPECT_EQ(fire->gameObject()->parent(), ball->gameObject());
    // The burning ball rolls into an enemy and a friend: only the enemy burns.
    owner->capPhysics->AbilityEffect = 20.0f;
    // ClearPitch moves all ten caps, so it has to come before the two caps are placed beside the
    // ball.
    ClearPitch();
    CapController* enemy = Cap(2, 2);
    CapController* friendCap = Cap(1, 3);
    // Both caps stand 2.3 from the ball, within the fire radius of 1 plus the cap radius of 1.5,
    // which makes 2.5. The distances are equal, so only the side can explain the different result.
    Place(enemy, {0, 2.3f});
    Place(friendCap, {0, -2.3f});
    ball->Position(engine::Vector2(0, 0));
    const float enemyBefore = Stamina(enemy);
    const float friendBefore = Stamina(friendCap);
    Run(0.1);
    // The step sets no amount, so the 20 is the plain AbilityEffect. Five frames ran, yet the
    // enemy loses it once and not once per frame.
    EXPECT_FLOAT_EQ(enemyBefore - Stamina(enemy), 20.0f);
    EXPECT_FLOAT_EQ(friendBefore - Stamina(friendCap), 0.0f);
    EndTurn(1);
    EXPECT_FALSE(fire->ballActive);
    EXPECT_EQ(fire->gameObject()->parent(), owner->gameObject());
}

// The heal is 10 * 2 = 20 for each cap of the team. The four caps read below cover its limits: an
// empty base cap rises from 0 to 20, an emptied character stays at 0, a cap that lost 30 ends 10
// short of full, and a full one does not go above its maximum.
TEST_F(AbilityFamiliesTest, AddActionsHealsAnEmptyBaseCapButNotAnEmptiedCharacterNorAFullCap) {
    CapController* owner = Cap(1, 0);
    owner->capPhysics->AbilityEffect = 10.0f;
    CapController* emptyBase = Cap(1, 1);
    CapController* emptyCharacter = Cap(1, 2);
    CapController* hurt = Cap(1, 3);
    emptyCharacter->SummonCharacter(8, 1);
    emptyBase->capStamina->UseFullStamina(Use::Shoot);
    emptyCharacter->capStamina->UseFullStamina(Use::Shoot);
    hurt->capStamina->UseStamina(30.0f, Use::Shoot);
    // Cap 4 is left untouched, so its stamina gives the full value of a base cap, used for the
    // hurt cap as well.
    const float full = Stamina(Cap(1, 4));
    Give(owner, {.id = AbilityIds::AddActions,
                 .trigger = Trigger::OnEndTurn,
                 .target = Target::Team,
                 .affect = Affect::Friends,
                 .effect = Effect::Beneficial,
                 .amount = 2.0f});
    EndTurn(1);
    EXPECT_FLOAT_EQ(Stamina(emptyBase), 20.0f);
    EXPECT_FLOAT_EQ(Stamina(emptyCharacter), 0.0f);
    EXPECT_FLOAT_EQ(Stamina(hurt), full - 10.0f);
    EXPECT_FLOAT_EQ(Stamina(Cap(1, 4)), full);
}

// The gain is half of the last damage dealt: 12 * 0.5 = 6. The target's stamina is checked too,
// because the ability itself must take nothing from it.
TEST_F(AbilityFamiliesTest, StealActionHealsTheOwnerByItsLastDamage) {
    CapController* owner = Cap(1, 0);
    // The owner first spends 40, which leaves room for the heal to show.
    owner->capStamina->UseStamina(40.0f, Use::Shoot);
    const float before = Stamina(owner);
    // Set by hand, as a scripted hit event involves no real collision that could produce a damage
    // value.
    owner->capPhysics->lastDamage = 12.0f;
    Give(owner, {.id = AbilityIds::StealAction,
                 .trigger = Trigger::OnHitPlayer,
                 .target = Target::Unique,
                 .affect = Affect::Enemy,
                 .amount = 0.5f});
    const float targetBefore = Stamina(Cap(2, 0));
    owner->capEvents->CastHitPlayer(Cap(2, 0));
    EXPECT_FLOAT_EQ(Stamina(owner) - before, 6.0f);
    EXPECT_FLOAT_EQ(Stamina(Cap(2, 0)), targetBefore);
}

// The same three states are put on the friend under two targeting rules. Only the Area rule
// cleanses, and even then it takes Confused alone and leaves Sacred and Exhausted.
TEST_F(AbilityFamiliesTest, RemoveAlteredStateCleansesAnAreaButNotWithAnotherRule) {
    CapController* owner = Cap(1, 0);
    CapController* friendCap = Cap(1, 1);
    ClearPitch();
    Place(owner, {0, 0});
    // 4 away from the owner, well inside the radius of 6, so distance cannot be why the second
    // case cleanses nothing.
    Place(friendCap, {4, 0});
    struct Case {
        Target target;
        bool cleansed;
    };
    for (const Case& c : {Case{Target::Area, true}, Case{Target::Team, false}}) {
        SCOPED_TRACE(static_cast<int>(c.target));
        States(friendCap)->AddAlteredState(S::Confused, 3);
        States(friendCap)->AddAlteredState(S::Sacred, 3);
        States(friendCap)->AddAlteredState(S::Exhausted, 3);
        Give(owner, {.id = AbilityIds::RemoveAlteredState,
                     .trigger = Trigger::OnEndTurn,
                     .target = c.target,
                     .affect = Affect::Friends,
                     .effect = Effect::Beneficial,
                     .radius = 6.0f});
        EndTurn(1);
        EXPECT_EQ(States(friendCap)->HasAlteredState(S::Confused), !c.cleansed);
        EXPECT_TRUE(States(friendCap)->HasAlteredState(S::Sacred));
        EXPECT_TRUE(States(friendCap)->HasAlteredState(S::Exhausted));
        // Removes the ability before the same id is given again. Without this the second case
        // would meet the one already set up with the Area rule.
        owner->SummonCharacter(0, 1);
        States(friendCap)->RemoveAlteredStates(true);
    }
}

// Of the five caps on side 1 the exhausted one is left out, which gives four shields with one glow
// each, plus one effect for the ability as a whole.
TEST_F(AbilityFamiliesTest, ExtraShotShieldsOnceAndNeverAnExhaustedCapAndASpentShieldGoes) {
    CapController* owner = Cap(1, 0);
    // Exhausted must be in place before the first end of turn, since that is when the shields are
    // handed out.
    States(Cap(1, 1))->AddAlteredState(S::Exhausted, 5);
    auto* shield = Give<AbilityExtraShot>(owner, {.id = AbilityIds::ExtraShot,
                                                  .trigger = Trigger::OnEndTurn,
                                                  .target = Target::Team,
                                                  .affect = Affect::Friends,
                                                  .effect = Effect::Beneficial});
    ASSERT_NE(shield, nullptr);
    EndTurn(1);
    // The second end of turn triggers the ability again. The counts below must stay at four, so a
    // cap that already has a shield gets neither a second entry nor a second glow.
    EndTurn(2);
    EXPECT_EQ(shield->ListCapsAffected().size(), 4u);
    EXPECT_FALSE(Cap(1, 1)->capStamina->hasExtraShot);
    EXPECT_EQ(InPlay(FX_TYPE::FX_ABILITY_CLEO_PLAYER), 4);
    EXPECT_EQ(InPlay(FX_TYPE::FX_ABILITY_CLEO), 1);
    // A shot spends the free shot instead of stamina, and the shield goes.
    CapController* shooter = Cap(1, 2);
    const float before = Stamina(shooter);
    // The whole cost of 20 is covered by the free shot. The ability also has to learn that the
    // shield was used, or its list and its glow would outlive it.
    shooter->capStamina->UseStamina(20.0f, Use::Shoot);
    EXPECT_FLOAT_EQ(Stamina(shooter), before);
    EXPECT_FALSE(shooter->capStamina->hasExtraShot);
    EXPECT_EQ(shield->ListCapsAffected().size(), 3u);
    EXPECT_EQ(InPlay(FX_TYPE::FX_ABILITY_CLEO_PLAYER), 3);
    // The owner's character leaves: every shield and its glow go.
    owner->SummonCharacter(0, 1);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Cap(1, i)->capStamina->hasExtraShot);
    EXPECT_EQ(InPlay(FX_TYPE::FX_ABILITY_CLEO_PLAYER), 0);
    EXPECT_EQ(InPlay(FX_TYPE::FX_ABILITY_CLEO), 0);
}

// The gain is a share of the cap's own stat: 0.12 * 100 = 12 force for a base cap. With Defense
// chosen the cry still plays, but no stat moves and no glow appears.
TEST_F(AbilityFamiliesTest, BuffStatsRaisesItsStatWithAGlowUntilItEndsButDefenseChangesNothing) {
    struct Case {
        Structs::Stats stat;
        float forceGain;
        size_t glows;
    };
    CapController* owner = Cap(1, 0);
    CapController* target = Cap(1, 1);
    for (const Case& c : {Case{Structs::Stats::Power, 12.0f, 1}, Case{Structs::Stats::Defense, 0.0f, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.stat));
        const float force = target->capPhysics->Force;
        const float defense = target->capPhysics->Defense;
        auto* buff = Give<AbilityBuffStats>(owner, {.id = AbilityIds::BuffStats,
                                                    .trigger = Trigger::OnHitPlayer,
                                                    .target = Target::Unique,
                                                    .affect = Affect::Friends,
                                                    .effect = Effect::Beneficial,
                                                    .amount = 0.12f});
        ASSERT_NE(buff, nullptr);
        // StepValues has no field for the stat, so it is set on the ability after Give and before
        // the hit that applies the buff.
        buff->buffStat = c.stat;
        // Counted before the hit, so that only the cry of this case is measured.
        const int cries = InPlay(FX_TYPE::FX_ABILITY_BATTLECRY);
        owner->capEvents->CastHitPlayer(target);
        Run(1.1);
        EXPECT_FLOAT_EQ(target->capPhysics->Force - force, c.forceGain);
        EXPECT_EQ(target->capPhysics->Defense, defense);
        EXPECT_EQ(target->capParticles->fxActives[FX_TYPE::FX_BUFF].size(), c.glows);
        EXPECT_EQ(InPlay(FX_TYPE::FX_ABILITY_BATTLECRY), cries + 1);
        // A new character on the buffed cap keeps the buff.
        target->SummonCharacter(8, 1);
        // Read from the new character's own stats, so the difference that follows is the buff
        // alone. The gain goes from 12 to 15, which shows that the share is worked out afresh and
        // the old gain is not carried over.
        const float characterForce = target->characterStats.force;
        EXPECT_FLOAT_EQ(target->capPhysics->Force - characterForce,
                        c.stat == Structs::Stats::Power ? 15.0f : 0.0f);
        // The owner's character leaves: the buff ends.
        owner->SummonCharacter(0, 1);
        EXPECT_FLOAT_EQ(target->capPhysics->Force, characterForce);
        EXPECT_EQ(target->capParticles->fxActives[FX_TYPE::FX_BUFF].size(), 0u);
        // Back to the base character, so the next case reads its starting force from the same
        // stats. The two seconds that follow give effects time to run out before the cries are
        // counted again.
        target->SummonCharacter(0, 1);
        Run(2.0);
    }
}

// The ability counts each of its owner's hits by itself, whatever its trigger. With OnBeginTurn
// that is one action per hit; with OnHitPlayer the trigger adds a second one to the same event.
TEST_F(AbilityFamiliesTest, IncStatsRecHitGrowsTheOwnerOnEveryHitWithoutBound) {
    struct Case {
        Trigger trigger;
        int actionsPerHit;
    };
    CapController* owner = Cap(1, 0);
    for (const Case& c : {Case{Trigger::OnBeginTurn, 1}, Case{Trigger::OnHitPlayer, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.trigger));
        auto* growth = Give<AbilityIncStatsRecHit>(owner, {.id = AbilityIds::IncStatsRecHit,
                                                           .trigger = c.trigger,
                                                           .target = Target::Myself,
                                                           .effect = Effect::Beneficial,
                                                           .amount = 0.1f});
        ASSERT_NE(growth, nullptr);
        // Thirty hits are enough to reveal a cap on the growth or a compounding one. Expected are
        // 400 force with one action per hit and 700 with two, and for the tackle 88 and 154.
        for (int i = 0; i < 30; ++i) owner->capEvents->CastHitPlayer(Cap(2, 0));
        EXPECT_EQ(growth->amountActions, 30 * c.actionsPerHit);
        // Basic force 100 and tackle 22: 10 % of each per action.
        EXPECT_NEAR(owner->capPhysics->Force, 100.0f + 10.0f * 30.0f * c.actionsPerHit, 0.01f);
        // A tolerance is used because up to sixty float additions pile up small rounding errors.
        EXPECT_NEAR(owner->capPhysics->HitPlayer, 22.0f + 2.2f * 30.0f * c.actionsPerHit, 0.01f);
        // Drops the ability and returns the owner to its base stats, from which the second case
        // starts counting.
        owner->SummonCharacter(0, 1);
    }
}

}  // namespace
}  // namespace cards_test
