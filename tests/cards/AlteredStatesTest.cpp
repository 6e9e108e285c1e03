// Altered states on the caps of the headless pitch: adding and extending, the countdown at every end of
// turn, the animation flag that shows when several states are held, the cleanse, the poison's bite and
// the out-of-stamina rule, and a summon that starts the new character without states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pitch/CapPhysics.h"
#include "pitch/CapStamina.h"
#include "pitch/FXManager.h"
#include "tests/cards/CardsPitchFixture.h"

namespace cards_test {
namespace {

using S = Structs::AlteredStates;

// The kinds come out in list order, unsorted, so comparing them with a vector also checks the
// order in which the states are held.
std::vector<S> Kinds(CapController* cap) {
    std::vector<S> kinds;
    for (const auto& state : States(cap)->listAlteredStates) kinds.push_back(state->alteredState);
    return kinds;
}

using AlteredStatesTest = CardsPitchTest;

// The three calls give 1 + 2 + 0 = 3 turns in a single entry. Two ends of turn bring it down to 1,
// where the stun still blocks the shot, and the third removes it.
TEST_F(AlteredStatesTest, AddingToAHeldKindExtendsItsOneEntryWithoutANewEvent) {
    CapController* cap = Cap(1, 0);
    int raised = 0;
    cap->capEvents->OnAlteredState.Add(&raised, "count", [&raised](AlteredState*) { ++raised; });
    States(cap)->AddAlteredState(S::Stunned, 1);
    States(cap)->AddAlteredState(S::Stunned, 2);
    // Adding zero turns to a held kind changes neither its count nor the number of events raised.
    States(cap)->AddAlteredState(S::Stunned, 0);
    ASSERT_EQ(States(cap)->listAlteredStates.size(), 1u);
    EXPECT_EQ(States(cap)->listAlteredStates[0]->turnsLeft, 3);
    EXPECT_EQ(raised, 1);
    EndTurn(1);
    EndTurn(2);
    EXPECT_TRUE(States(cap)->HasAlteredState(S::Stunned));
    EXPECT_FALSE(cap->CanShoot());
    EndTurn(1);
    EXPECT_FALSE(States(cap)->HasAlteredState(S::Stunned));
    EXPECT_TRUE(cap->CanShoot());
}

// The cap belongs to side 2 throughout while the side whose turn ends varies, so a countdown tied
// to one side would fail three of the six cases.
TEST_F(AlteredStatesTest, AOneTurnStateEndsAtTheNextEndOfTurnOfEitherSideAndItsEffectStops) {
    struct Case {
        S kind;
        FX_TYPE effect;
        int side;
    };
    const Case cases[] = {
        {S::Asleep, FX_TYPE::FX_ASLEEP, 1},     {S::Confused, FX_TYPE::FX_CONFUSED, 2},
        {S::Poisoned, FX_TYPE::FX_POISONED, 1}, {S::Exhausted, FX_TYPE::FX_EXHAUSTED, 2},
        {S::Stunned, FX_TYPE::FX_STUNNED, 2},   {S::Sacred, FX_TYPE::FX_SACRED, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The same cap serves each case, which works because a case ends with its list empty.
        CapController* cap = Cap(2, 1);
        States(cap)->AddAlteredState(c.kind, 1);
        AlteredState* state = States(cap)->Find(c.kind);
        ASSERT_NE(state, nullptr);
        ASSERT_NE(state->fx.get(), nullptr);
        EXPECT_EQ(state->fx->type, c.effect);
        // The effect pointer is taken now because the entry leaves the list at the end of the
        // turn. After that the test reads the effect but no longer touches state, so the effect
        // object has to outlive its entry.
        FXSettings* effect = state->fx.get();
        Frame();
        // The effect follows the cap, in front of it.
        EXPECT_FLOAT_EQ(effect->gameObject()->position().x, cap->gameObject()->position().x);
        EXPECT_FLOAT_EQ(effect->gameObject()->position().z, cap->gameObject()->position().z - 10.0f);
        EndTurn(c.side);
        EXPECT_TRUE(States(cap)->listAlteredStates.empty());
        // The effect gets 60 frames to stop; it need not be finished on the frame in which its
        // state ends.
        Frames(60);
        EXPECT_FALSE(effect->IsPlaying());
    }
}

// The state added last sets the flag. When it runs out, the flag falls back to that of the state
// still held, or to none for Sacred, which has no flag of its own.
TEST_F(AlteredStatesTest, WhenOneOfTwoStatesEndsTheOtherOnesAnimationFlagReturns) {
    struct Case {
        S older;
        S newer;
        const char* shownWhileBoth;
        const char* shownAfter;
    };
    const Case cases[] = {
        {S::Confused, S::Stunned, "isStunned", "isConfused"},
        {S::Stunned, S::Exhausted, "isExhausted", "isStunned"},
        {S::Exhausted, S::Confused, "isConfused", "isExhausted"},
        {S::Sacred, S::Stunned, "isStunned", ""},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownWhileBoth + std::string(" then ") + c.shownAfter);
        // Each case takes a fresh cap, because the older state still has 2 turns left when the
        // case ends and would mix into the next one.
        CapController* cap = Cap(1, index++);
        States(cap)->AddAlteredState(c.older, 3);
        States(cap)->AddAlteredState(c.newer, 1);
        EXPECT_EQ(ShownFlag(cap), c.shownWhileBoth);
        EndTurn();
        EXPECT_EQ(ShownFlag(cap), c.shownAfter);
        EXPECT_EQ(Kinds(cap), std::vector<S>{c.older});
    }
}

TEST_F(AlteredStatesTest, ACleanseKeepsExhaustedAndSacredAndTheEndOfTheMatchClearsAll) {
    CapController* cap = Cap(1, 2);
    for (S kind : {S::Asleep, S::Exhausted, S::Confused, S::Sacred, S::Poisoned, S::Stunned}) {
        States(cap)->AddAlteredState(kind, 5);
    }
    States(cap)->RemoveAlteredStates(false);
    EXPECT_EQ(Kinds(cap), (std::vector<S>{S::Exhausted, S::Sacred}));
    // Sacred was added after Exhausted, yet the flag of Exhausted shows, since Sacred sets none.
    EXPECT_EQ(ShownFlag(cap), "isExhausted");
    // The end of the match also removes the two kinds that the cleanse left in place.
    EventsManager::CastEndMatch();
    EXPECT_TRUE(States(cap)->listAlteredStates.empty());
    EXPECT_EQ(ShownFlag(cap), "");
}

TEST_F(AlteredStatesTest, TurnsAreAddedAndTakenByKind) {
    CapController* cap = Cap(2, 0);
    States(cap)->AddAlteredState(S::Confused, 2);
    States(cap)->AddTurns(S::Confused, 3);
    States(cap)->AddTurns(S::Asleep, 3);  // not held: nothing
    // 2 + 3 - 4 leaves 1 turn, so the state is still held.
    States(cap)->RemoveAlteredSateTurns(S::Confused, 4);
    ASSERT_EQ(Kinds(cap), std::vector<S>{S::Confused});
    EXPECT_EQ(States(cap)->Find(S::Confused)->turnsLeft, 1);
    // Taking the last turn removes the entry and its flag within the call, without waiting for an
    // end of turn.
    States(cap)->RemoveAlteredSateTurns(S::Confused, 1);
    EXPECT_TRUE(States(cap)->listAlteredStates.empty());
    EXPECT_EQ(ShownFlag(cap), "");
}

TEST_F(AlteredStatesTest, ThePoisonBitesBeforeTheCountdownAndAnEmptiedCapGoesThroughTheNoStaminaRule) {
    // A poison of one turn still bites at that end of turn.
    CapController* healthy = Cap(1, 0);
    healthy->capStamina->ForceUpdateStamina(1, 10.0f);
    States(healthy)->poisonDamage = 4.0f;
    States(healthy)->AddAlteredState(S::Poisoned, 1);
    EndTurn(2);
    // 10 - 4 = 6. Had the countdown run first, the one-turn poison would have been gone and the
    // stamina would still be 10.
    EXPECT_FLOAT_EQ(healthy->capStamina->staminaTurn, 6.0f);
    EXPECT_TRUE(States(healthy)->listAlteredStates.empty());

    // A generic cap emptied by the poison becomes Exhausted (that turn's countdown already counted).
    CapController* generic = Cap(1, 1);
    // Running out of stamina costs the cap half of its character's force: 50 - 40 / 2 = 30.
    generic->characterStats.force = 40.0f;
    generic->capPhysics->Force = 50.0f;
    generic->capStamina->ForceUpdateStamina(1, 3.0f);
    States(generic)->poisonDamage = 4.0f;
    States(generic)->AddAlteredState(S::Poisoned, 1000);
    EndTurn(1);
    EXPECT_FALSE(generic->capStamina->HasStamina());
    ASSERT_TRUE(States(generic)->HasAlteredState(S::Exhausted));
    // The exhaustion is added during the bite, ahead of the countdown, so its 2000 turns already
    // read 1999 after the same end of turn.
    EXPECT_EQ(States(generic)->Find(S::Exhausted)->turnsLeft, 1999);
    EXPECT_EQ(States(generic)->Find(S::Poisoned)->turnsLeft, 999);
    EXPECT_FLOAT_EQ(generic->capPhysics->Force, 30.0f);

    // A character emptied by the poison leaves its cap to the generic character, which has no states.
    CapController* summoned = Cap(1, 2);
    summoned->SummonCharacter(1, 1);
    summoned->capStamina->ForceUpdateStamina(1, 3.0f);
    // The states are fetched after the summon, which gives the cap a new states object. The
    // pointer is kept because the cap drops this character at the end of the turn, and the old
    // object must still be readable then.
    CharacterAlteredStates* old = States(summoned);
    old->poisonDamage = 4.0f;
    old->AddAlteredState(S::Poisoned, 1000);
    EndTurn(1);
    EXPECT_EQ(summoned->characterStats.idCard, 0);
    EXPECT_EQ(Model(summoned)->idCharacter, 0);
    EXPECT_TRUE(States(summoned)->listAlteredStates.empty());
    EXPECT_TRUE(old->listAlteredStates.empty());
}

TEST_F(AlteredStatesTest, ExhaustionEndingOnAGenericCapGivesBackFullStaminaAndHalfItsCharacterForce) {
    CapController* cap = Cap(2, 3);
    cap->characterStats.force = 40.0f;
    cap->capPhysics->Force = 50.0f;
    cap->capStamina->ForceUpdateStamina(1, 1.0f);
    // Adding the state directly does not touch the force, which is still 50 after the first end of
    // turn. The loss of force belongs to running out of stamina.
    States(cap)->AddAlteredState(S::Exhausted, 2);
    EndTurn(1);
    EXPECT_FLOAT_EQ(cap->capPhysics->Force, 50.0f);
    // The second end of turn removes the exhaustion and adds half of the character's force: 50 +
    // 40 / 2 = 70.
    EndTurn(2);
    EXPECT_TRUE(cap->capStamina->HasFullStamina());
    EXPECT_FLOAT_EQ(cap->capPhysics->Force, 70.0f);
}

TEST_F(AlteredStatesTest, ASummonStartsTheNewCharacterWithoutTheStunAndTheExhaustion) {
    CapController* cap = Cap(1, 4);
    CharacterAlteredStates* old = States(cap);
    old->AddAlteredState(S::Stunned, 3);
    // No turn ends in this test, so with 3 and 2000 turns left it can only be the summon that
    // clears both states.
    old->AddAlteredState(S::Exhausted, 2000);
    ASSERT_FALSE(cap->CanShoot());
    cap->SummonCharacter(1, 1);
    EXPECT_NE(States(cap), old);
    EXPECT_TRUE(old->listAlteredStates.empty());
    EXPECT_TRUE(States(cap)->listAlteredStates.empty());
    EXPECT_TRUE(cap->CanShoot());
    EXPECT_FALSE(cap->HasAlteredState(S::Exhausted));
    EXPECT_EQ(ShownFlag(cap), "");
}

}  // namespace
}  // namespace cards_test
