// The state snapshot on one device: the initial state from the formations, the snapshot of the pitch, and
// what applying a received one corrects (and what it refuses), through the turn state and rejoin events.
#include <gtest/gtest.h>

#include <string>

#include "cards/AlteredState.h"
#include "cards/CharacterAlteredStates.h"
#include "cards/CharacterBase.h"
#include "cards/SpellBase.h"
#include "core/EventsManager.h"
#include "engine/Log.h"
#include "engine/physics/Physics2D.h"
#include "match/PanelGame.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapStamina.h"
#include "pitch/ElementsCap.h"
#include "protocol/DataGameFromNet.h"
#include "protocol/NumberText.h"
#include "tests/match/SnapshotFixture.h"

namespace match_test {
namespace {

using engine::Vector2;
using protocol::DataGameFromNet;
using protocol::ElementData;
using Mode = engine::SimulationMode2D;
using S = Structs::AlteredStates;
using Turn = testing_support::ScriptedAuthority::TurnState;

// Takes the device's pitch as a snapshot, changes chosen fields, sends it back as the authority's
// state and compares pitch, score and counters with what was there before. The snapshot lists side
// 1's caps at indices 0 to 4 and side 2's at 5 to 9, so cap 1 of side 2 is element 6. Send
// recomputes the checksum unless told not to, which lets a test spoil a state without it being
// refused for its checksum. Tests that loop over cases call Restart after each one, so that no
// correction carries over.
class SnapshotTest : public SnapshotFixture {
  protected:
    Vector2 At(int32_t side, int32_t cap) const { return Cap(side, cap)->capPhysics->Position(); }
    CharacterBase* Character(int32_t side, int32_t cap) const {
        return Cap(side, cap)->elements->character.get();
    }
    // Puts a spell straight into the side's list without playing a card, so a test can choose its
    // id and turns freely. The level is fixed at 2, the value the pitch snapshot is expected to
    // report.
    SpellBase* AddSpell(int32_t side, int32_t id, int32_t turns) {
        auto* spell = engine::GameObject::Create("Spell" + std::to_string(id), Side(side)->gameObject())
                          ->AddComponent<SpellBase>();
        spell->stats.idCard = id;
        spell->durationTurns = turns;
        spell->level = 2;
        Side(side)->listSpells.emplace_back(spell);
        return spell;
    }
};

TEST_F(SnapshotTest, TheInitialStatePutsPlayerTwosFormationMirroredAsWholeNumbers) {
    auto& alignment = data->listAlignments[1];
    alignment.cap1x = -150.0f;
    alignment.cap1y = 300.0f;
    alignment.cap2x = 2.5f;
    auto& plain = data->listCardCharacters[0];
    plain.force = 40.0f;
    plain.turns = 3;
    plain.stamina = 100.0f;
    // With no progression steps, the expected force and stamina are the plain numbers set here,
    // although the caps are created at levels 2 and 5.
    plain.progression.clear();
    DataGameFromNet init;
    // The second and fourth arguments come back as the levels of side 1 and side 2.
    ASSERT_TRUE(init.Read(network->CreateInitJson(1, 2, 1, 5)).Ok());
    ASSERT_EQ(init.lElem.size(), 10u);
    const ElementData& p1 = init.lElem[0];
    const ElementData& p2 = init.lElem[5];
    EXPECT_EQ(p1.idP, 1);
    EXPECT_EQ(p1.pX, "-150");
    EXPECT_EQ(p1.pY, "300");
    EXPECT_EQ(init.lElem[1].pX, "2.5");
    EXPECT_EQ(p2.idP, 2);
    EXPECT_EQ(p2.idE, 0);
    EXPECT_EQ(p2.pX, "150");
    EXPECT_EQ(p2.pY, "-300");
    // Side 1 keeps its 2.5 as it is. Mirrored for side 2 it is -2.5, which is written as -2 and
    // not as -3.
    EXPECT_EQ(init.lElem[6].pX, "-2") << "whole numbers for player 2";
    EXPECT_EQ(p1.lvlCh, 2);
    EXPECT_EQ(p2.lvlCh, 5);
    EXPECT_EQ(p1.idCh, 0);
    EXPECT_EQ(p1.force, 40.0f);
    EXPECT_EQ(p1.cTrn, 3);
    // The stamina per turn is the character's stamina divided by its turns: 100 / 3, written with
    // seven digits.
    EXPECT_EQ(p1.stmTrn, "33.33333");
    EXPECT_EQ(init.bDt, (protocol::BallData{"0", "0"}));
    EXPECT_TRUE(init.lSp.empty());
    EXPECT_TRUE(init.CheckSumCompare());
    // The director also keeps the initial state it has just created, equal to the text it
    // returned.
    EXPECT_EQ(network->dataGameFromNet, init);
}

TEST_F(SnapshotTest, TheSnapshotOfThePitchListsEveryCapAndSpellOfBothSides) {
    Begin();
    Side(2)->goals = 2;
    Side(2)->IsAlive(false);
    Cap(1, 3)->capPhysics->Position(Vector2(1.5f, -2.25f));
    Character(2, 1)->characterAlteredState->AddAlteredState(S::Poisoned, 2);
    AddSpell(2, 3, 4);
    DataGameFromNet state;
    ASSERT_TRUE(state.Read(network->CreateStreamState()).Ok());
    EXPECT_EQ(state.p2G, 2);
    EXPECT_FALSE(state.p2Al);
    EXPECT_TRUE(state.p1Al);
    // The match is in global turn 1, but the pitch snapshot leaves this counter at 0.
    EXPECT_EQ(state.gbTrn, 0);
    ASSERT_EQ(state.lElem.size(), 10u);
    EXPECT_EQ(state.lElem[3].idP, 1);
    EXPECT_EQ(state.lElem[3].idE, 3);
    EXPECT_EQ(state.lElem[3].pX, "1.5");
    EXPECT_EQ(state.lElem[3].pY, "-2.25");
    // Element 6 is cap 1 of side 2. Poisoned is written as number 3, followed by its 2 turns left.
    EXPECT_EQ(state.lElem[6].lAlt, (std::vector<protocol::AlteredData>{{3, 2}}));
    ASSERT_EQ(state.lSp.size(), 1u);
    EXPECT_EQ(state.lSp[0].id, 3);
    EXPECT_EQ(state.lSp[0].idP, 2);
    EXPECT_EQ(state.lSp[0].tsnLft, 4);
    EXPECT_EQ(state.lSp[0].lvl, 2);
    EXPECT_TRUE(state.CheckSumCompare());
}

TEST_F(SnapshotTest, AnAlteredChecksumChangesNothing) {
    Begin();
    DataGameFromNet state = Now();
    Element(state, 2, 1).pX = "3";
    state.p1G = 2;
    // Moved off by 0.5 after the other changes, so the checksum is the one thing wrong with the
    // state. Send is then told to leave it as it is.
    state.chk = state.CalculateChecksum().value() + 0.5f;
    const Vector2 before = At(2, 1);
    // Set to a known value first, so that a change made by the refused state would show.
    hud->UpdateChecksum(true);
    Send(state, false);
    Frames(20);
    EXPECT_EQ(At(2, 1), before);
    EXPECT_EQ(Side(1)->goals, 0);
    EXPECT_EQ(director->numberGlobalTurn, 1);
    EXPECT_TRUE(hud->checksumOk()) << "the indicator is not changed";
}

TEST_F(SnapshotTest, ARepeatedGlobalTurnTakesScoreAndClockButMovesNoCap) {
    Begin();
    DataGameFromNet state = Now();
    // Now() gives the counters of turn 2; setting the turn back to 1, the one the director is
    // already in, makes this a repeat.
    state.gbTrn = 1;
    state.p2G = 1;
    state.p1Al = false;
    state.trnTm = 7;
    state.rmTrns = 11;
    Element(state, 2, 1).pX = "3";
    const Vector2 before = At(2, 1);
    Send(state);
    EXPECT_EQ(Side(2)->goals, 1);
    EXPECT_EQ(badge2->labPlayerScore->text(), "1");
    EXPECT_FALSE(Side(1)->IsAlive());
    EXPECT_EQ(director->currentTurnTime, 7.0);
    EXPECT_EQ(director->remainTurns, 11);
    // Longer than a corrected cap needs to run to its place, so a run wrongly started would have
    // moved the cap by now.
    Frames(20);
    EXPECT_EQ(At(2, 1), before);
}

TEST_F(SnapshotTest, ACapNearItsPlaceIsPutThereAndAFarOneRunsThere) {
    struct Case {
        const char* name;
        float distance;
        bool localAlive;
        bool runs;
    };
    const Case cases[] = {
        {"0.8 away", 0.8f, true, false},
        {"1.2 away", 1.2f, true, true},
        {"1.2 away, the local side not alive", 1.2f, false, false},
    };
    // The limit between placing and running lies somewhere from 0.8 to 1.2. With the local side
    // not alive, even the cap 1.2 away is placed at once.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin();
        const Vector2 from = At(2, 1);
        const Vector2 to(from.x + c.distance, from.y);
        Side(1)->IsAlive(c.localAlive);
        DataGameFromNet state = Now();
        // The position is compared exactly further down, so the text has to read back as the same
        // float.
        Element(state, 2, 1).pX = protocol::FloatText(to.x);
        Send(state);
        EXPECT_EQ(At(2, 1) == to, !c.runs) << "placed at once";
        EXPECT_FALSE(hud->checksumOk());
        // Nine frames are 0.3 s, and twelve more make 0.7 s: the running cap must still be under
        // way at the first check and have arrived by the second.
        Frames(9);
        EXPECT_EQ(At(2, 1) == to, !c.runs) << "still running after 0.3 s";
        Frames(12);
        EXPECT_EQ(At(2, 1), to) << "there after 0.7 s";
        // By the end of the run the physics stepping must be back in its normal mode, or the pitch
        // would stand still.
        EXPECT_EQ(engine::Physics2D::simulationMode(), Mode::FixedUpdate);
        Restart();
    }
}

TEST_F(SnapshotTest, PositionsWithADecimalCommaReadAsNumbers) {
    Begin();
    DataGameFromNet state = Now();
    Element(state, 1, 4).pX = "1,5";
    Element(state, 1, 4).pY = "-2,25";
    Send(state);
    Frames(20);
    EXPECT_EQ(At(1, 4), Vector2(1.5f, -2.25f));
}

TEST_F(SnapshotTest, CharacterStaminaStatesAndForceAreCorrected) {
    Begin();
    CharacterAlteredStates* states = Character(2, 3)->characterAlteredState;
    states->AddAlteredState(S::Confused, 3);
    states->AddAlteredState(S::Asleep, 1);
    states->AddAlteredState(S::Sacred, 5);
    DataGameFromNet state = Now();
    // Both references point into the state's element list, so they stay valid only as long as no
    // element is added or removed.
    ElementData& summoned = Element(state, 2, 2);
    summoned.idCh = 7;
    summoned.lvlCh = 3;
    summoned.force = 12.5f;
    ElementData& tired = Element(state, 2, 3);
    tired.cTrn = 1;
    tired.stmTrn = "5,5";
    // The numbers stand for Asleep, Sacred and Stunned. Asleep goes from 1 turn to 4 and Sacred
    // from 5 to 2, Stunned is added at the end, and Confused is removed because it is not listed.
    tired.lAlt = {{1, 4}, {5, 2}, {6, 2}};
    bool syncingOnSummon = false;
    // Records the syncing flag at the moment of the summon; after Send it is already cleared, so
    // it could not be checked there.
    EventsManager::OnSummon.Add(this, "sync", [&](CapController*) { syncingOnSummon = network->isSyncing; });
    Send(state);
    EventsManager::OnSummon.Remove(this, "sync");

    EXPECT_EQ(Character(2, 2)->idCharacter, 7);
    EXPECT_EQ(Cap(2, 2)->cardPlayer.level, 3);
    EXPECT_EQ(Cap(2, 2)->capPhysics->Force, 12.5f) << "the listed force wins over the summon's";
    EXPECT_TRUE(syncingOnSummon);
    EXPECT_FALSE(network->isSyncing);
    EXPECT_EQ(Cap(2, 3)->capStamina->currentTurns, 1);
    EXPECT_EQ(Cap(2, 3)->capStamina->staminaTurn, 5.5f);
    std::vector<std::pair<S, int32_t>> held;
    for (const auto& s : states->listAlteredStates) held.emplace_back(s->alteredState, s->turnsLeft);
    EXPECT_EQ(held, (std::vector<std::pair<S, int32_t>>{{S::Asleep, 4}, {S::Sacred, 2}, {S::Stunned, 2}}));
    EXPECT_FALSE(hud->checksumOk());
}

TEST_F(SnapshotTest, ABallDifferenceIsCorrectedAndLeavesTheDevicesInStep) {
    Begin();
    DataGameFromNet state = Now();
    state.bDt = {"2", "-3,5"};
    // Starts as false so that the check below proves the indicator was set. Correcting the ball
    // alone counts as being in step, unlike correcting a cap or a spell.
    hud->UpdateChecksum(false);
    Send(state);
    EXPECT_EQ(scene->ball->Position(), Vector2(2.0f, -3.5f));
    EXPECT_TRUE(hud->checksumOk());
}

TEST_F(SnapshotTest, ListedSpellsTakeTheirTurnsAndUnlistedOnesEnd) {
    Begin();
    SpellBase* kept = AddSpell(2, 3, 2);
    // Held through a Ref so the test can check that the object still exists before asking whether
    // it is finished.
    engine::Ref<SpellBase> ended(AddSpell(1, 5, 1));
    DataGameFromNet state = Now();
    // Each entry begins with the spell's id, its side and its turns left. Spell 3 of side 2 goes
    // from 2 turns to 4, spell 6 of side 1 is new to the device, and spell 5 is left out.
    state.lSp = {{3, 2, 4, "0", "0", 2}, {6, 1, 1, "1", "1", 1}};
    Send(state);
    Frame();
    EXPECT_EQ(kept->TurnsLeft(), 4);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(ended->IsFinished()) << "a spell the snapshot does not list is ended";
    // A lost spell comes back through the drop zone with its turns left.
    SpellBase* lost = nullptr;
    for (const auto& ref : Side(1)->listSpells) {
        // Entries can be empty, so the reference is tested before its id is read.
        if (ref && ref->stats.idCard == 6) lost = ref.get();
    }
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->TurnsLeft(), 1);
    EXPECT_TRUE(lost->itsMine);
    EXPECT_FALSE(hud->checksumOk());
}

TEST_F(SnapshotTest, AnImpossibleStateIsRefusedWholeBeforeAnyCapMoves) {
    struct Case {
        const char* name;
        void (*spoil)(DataGameFromNet&);
        Mode before;
    };
    const Case cases[] = {
        {"a cap that is not there", [](DataGameFromNet& s) { s.lElem[9].idE = 7; }, Mode::FixedUpdate},
        {"a side that is not there", [](DataGameFromNet& s) { s.lElem[9].idP = 3; }, Mode::FixedUpdate},
        {"a stamina text that is no number", [](DataGameFromNet& s) { s.lElem[9].stmTrn = "x"; },
         Mode::Script},
        {"a hologram position that is no number", [](DataGameFromNet& s) { s.lElem[9].pHolY = "1.5.0"; },
         Mode::FixedUpdate},
        {"an unknown character", [](DataGameFromNet& s) { s.lElem[9].idCh = 99; }, Mode::FixedUpdate},
        {"an unknown altered state",
         [](DataGameFromNet& s) {
             s.lElem[9].lAlt = {{7, 1}};
         },
         Mode::FixedUpdate},
        {"a spell of no side",
         [](DataGameFromNet& s) {
             // Side 0 does not exist. Spells come apart from the caps, so this also checks that a
             // bad spell stops the cap corrections.
             s.lSp = {{1, 0, 1, "0", "0", 1}};
         },
         Mode::Script},
        {"a cap far off the pitch", [](DataGameFromNet& s) { s.lElem[9].pY = "-4000"; }, Mode::FixedUpdate},
        {"the ball far off the pitch", [](DataGameFromNet& s) { s.bDt.pX = "31"; }, Mode::FixedUpdate},
        {"a cap listed twice", [](DataGameFromNet& s) { s.lElem.push_back(s.lElem[0]); }, Mode::FixedUpdate},
        {"a sixth cap",
         [](DataGameFromNet& s) {
             s.lElem.push_back(s.lElem[0]);
             // Caps are numbered 0 to 4. The new number makes this one cap too many, instead of a
             // second entry for cap 0.
             s.lElem.back().idE = 5;
         },
         Mode::FixedUpdate},
        {"a level of 40", [](DataGameFromNet& s) { s.lElem[9].lvlCh = 40; }, Mode::FixedUpdate},
        {"an unknown spell",
         [](DataGameFromNet& s) {
             s.lSp = {{90, 1, 1, "0", "0", 1}};
         },
         Mode::Script},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin();
        const Vector2 before = At(2, 1);
        DataGameFromNet state = Now();
        // A valid correction goes along with the spoiled part. Many cases spoil element 9, which
        // comes after this element 6, so applying the list while still checking it would already
        // have moved this cap.
        Element(state, 2, 1).pX = "3";
        state.p1G = 2;
        c.spoil(state);
        const int32_t turn = director->numberGlobalTurn;
        // Some cases start in Script mode, so that a refusal which simply set FixedUpdate, instead
        // of leaving the mode as it was, would be noticed.
        engine::Physics2D::SetSimulationMode(c.before);
        engine::LogCapture log;
        Send(state);
        EXPECT_EQ(engine::Physics2D::simulationMode(), c.before);
        // Stepping is turned on again before the frames run; in Script mode a cap wrongly sent off
        // might not move and the check would prove nothing.
        engine::Physics2D::SetSimulationMode(Mode::FixedUpdate);
        Frames(20);
        EXPECT_EQ(At(2, 1), before);
        EXPECT_FALSE(network->isSyncing);
        EXPECT_TRUE(log.Contains("not applied"));
        EXPECT_EQ(director->numberGlobalTurn, turn) << "neither the counters ...";
        EXPECT_EQ(Side(1)->goals, 0) << "... nor the score are taken";
        engine::Physics2D::SetSimulationMode(Mode::FixedUpdate);
        Restart();
    }
    // A good snapshot puts the stepping back as it found it.
    Begin();
    engine::Physics2D::SetSimulationMode(Mode::Script);
    DataGameFromNet state = Now();
    // Half a unit is within the distance at which a cap is placed at once, so the position can be
    // checked without running frames.
    const float near = At(2, 1).x + 0.5f;
    Element(state, 2, 1).pX = protocol::FloatText(near);
    Send(state);
    EXPECT_EQ(At(2, 1).x, near);
    EXPECT_EQ(engine::Physics2D::simulationMode(), Mode::Script);
    // The mode is shared by the whole process, so it is put back for the tests that follow.
    engine::Physics2D::SetSimulationMode(Mode::FixedUpdate);
}

TEST_F(SnapshotTest, ARejoinStateIsAppliedOnlyForTheLocalPlayerInItsTurn) {
    struct Case {
        const char* name;
        int32_t player;
        int32_t idTrn;
        bool applied;
        bool reconnects;
    };
    // The player number decides whether the event is heard at all, and the turn's owner whether
    // the state is applied. For the local player in the other's turn, OnReconnectTurn is still
    // cast but turn and cap stay as they were.
    const Case cases[] = {
        {"own number, own turn", 1, 1, true, true},
        {"own number, the other's turn", 1, 2, false, true},
        {"the other's number", 2, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin();
        int reconnects = 0;
        EventsManager::OnReconnectTurn.Add(this, "count", [&] { ++reconnects; });
        DataGameFromNet state = Now();
        state.idTrn = c.idTrn;
        state.gbTrn = 5;
        const float near = At(2, 1).x + 0.5f;
        Element(state, 2, 1).pX = protocol::FloatText(near);
        // This state goes out as a rejoin event and not through Send, so its checksum is computed
        // here, after the last change.
        state.chk = state.CalculateChecksum().value();
        // No drop came before, so this first rejoin event is handled at once and not used up to
        // wake the device.
        authority.Send(protocol::MatchEvent::kRejoinState,
                       protocol::Encode(protocol::RejoinStateEvent{c.player, state.ToJson()}));
        // The handler captures a counter local to this round of the loop, so it must be gone
        // before the round ends.
        EventsManager::OnReconnectTurn.Remove(this, "count");
        EXPECT_EQ(director->numberGlobalTurn == 5, c.applied);
        EXPECT_EQ(At(2, 1).x == near, c.applied);
        EXPECT_EQ(reconnects, c.reconnects ? 1 : 0);
        Restart();
    }
}

}  // namespace
}  // namespace match_test
