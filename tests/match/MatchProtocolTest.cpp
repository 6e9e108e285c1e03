// The match protocol on one device, through the room client's dispatch: what it sends for each action,
// how arriving events act by game state and sender, and how it refuses what does not read or names
// caps, characters and cards the pitch or the sender's deck do not have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CharacterBase.h"
#include "cards/SpellBase.h"
#include "core/EventsManager.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "match/PanelGame.h"
#include "pitch/ArrowCap.h"
#include "pitch/CapDirection.h"
#include "pitch/CapPhysics.h"
#include "pitch/ElementsCap.h"
#include "protocol/DataGameFromNet.h"
#include "protocol/MatchMessages.h"
#include "tests/support/MatchFixture.h"

namespace match_test {
namespace {

using engine::Vector2;
using State = Structs::GameState;
using namespace protocol;
using Turn = testing_support::ScriptedAuthority::TurnState;

// The opponent's seat outside a room (the device is player 1).
constexpr int32_t kOpponent = 2;

// Counts three of the match's events and gives the tests two ways to speak as the opponent: coded
// events and named remote calls. Messages from the room go through the authority instead, so a
// test picks the sender by picking the helper. The loops over cases end each round with Restart()
// and expect the counters to be back at zero after it.
class MatchProtocolTest : public testing_support::MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        // Zeroed before the handlers are added, so a count covers this set-up alone.
        beginTurns = 0;
        cancels = 0;
        beginMatches = 0;
        EventsManager::OnBeginTurn.Add(this, "count", [this] { ++beginTurns; });
        EventsManager::OnCancelInitMatch.Add(this, "count", [this] { ++cancels; });
        EventsManager::OnBeginMatch.Add(this, "count", [this] { ++beginMatches; });
    }
    // The handlers capture this fixture, so they go before it does; left registered, a later event
    // would write through a dangling pointer. Owner and key must match the ones given to Add.
    void TearDown() override {
        EventsManager::OnBeginTurn.Remove(this, "count");
        EventsManager::OnCancelInitMatch.Remove(this, "count");
        EventsManager::OnBeginMatch.Remove(this, "count");
        MatchTest::TearDown();
    }

    // Hands the bytes over as they are, with the opponent's seat as sender, so a test can also
    // pass a payload that is cut short or one that only the authority may send.
    void FromOpponent(uint8_t code, const std::string& payload) {
        network->OnEvent(code, kOpponent, payload);
    }
    // The arguments are plain room values and need not come from Arguments(), which lets a test
    // send a list that does not fit the call.
    void CallFromOpponent(const char* name, const std::vector<RoomValue>& args) {
        network->OnRemoteCall(name, kOpponent, args);
    }
    // The opponent's published deck: card ids in order, level 3 each.
    void OpponentDeck(const std::vector<int32_t>& cards) {
        // Each card takes two properties, both written as text: for {1, 9, 8, 10} the first is c0
        // = "1" with c0L = "3", the last c3 = "10" with c3L = "3".
        for (size_t i = 0; i < cards.size(); ++i) {
            authority.SetPlayerProperty(2, "c" + std::to_string(i), std::to_string(cards[i]));
            authority.SetPlayerProperty(2, "c" + std::to_string(i) + "L", "3");
        }
    }
    // 0 stands for a cap on which nothing was summoned. The cap must exist, since its pointers are
    // followed without a check.
    int32_t CharacterOn(int32_t side, int32_t cap) const {
        return Cap(side, cap)->elements->character->idCharacter;
    }

    int beginTurns = 0;
    int cancels = 0;
    // PrepareMatch() already brings this to 1, so a test that prepares first counts from there.
    int beginMatches = 0;
};

TEST_F(MatchProtocolTest, TheStartReadsTheBotFlagCountsBotMatchesAndPublishesTheInitialState) {
    struct Case {
        const char* vsIA;
        int32_t streakBefore;
        // A bot match adds one to the streak (2 becomes 3); a match against a person sets it back
        // to 0.
        int32_t streakAfter;
    };
    for (const Case& c : {Case{"True", 2, 3}, Case{"False", 2, 0}}) {
        SCOPED_TRACE(c.vsIA);
        authority.Connect();
        profile->streak_forceia = c.streakBefore;
        authority.SetPlayerProperty(2, "ida", "1");
        authority.SetPlayerProperty(2, "lvl", "4");
        // The start acts only while a match is being set up; in NoGame or FinishGame it is
        // ignored. The properties must also be in place before the event, as its handling reads
        // them.
        director->gameState = State::Matchmaking;
        authority.SetRoomProperty("vsIA", c.vsIA);
        authority.Send(MatchEvent::kStart);
        EXPECT_EQ(director->vsIA, std::string(c.vsIA) == "True");
        EXPECT_EQ(profile->streak_forceia, c.streakAfter);
        EXPECT_EQ(beginMatches, 1);
        DataGameFromNet init;
        ASSERT_TRUE(init.Read(network->GetPlayerValue("initPos")).Ok());
        // Five caps a side, side 1 first, so index 5 is the opponent's first cap. The size is
        // asserted because the next lines index into the list.
        ASSERT_EQ(init.lElem.size(), 10u);
        EXPECT_EQ(init.lElem[5].idP, 2);
        // The opponent's "lvl" property, set to "4" above, has to arrive here as a number.
        EXPECT_EQ(init.lElem[5].lvlCh, 4);
        EXPECT_TRUE(init.CheckSumCompare());
        Restart();
    }
}

TEST_F(MatchProtocolTest, AnEmptyTurnStateAppliesNothingAndShowsTheDevicesInStep) {
    PrepareMatch();
    // Put to false first, so that a true afterwards can only come from the empty turn state.
    hud->UpdateChecksum(false);
    authority.SendTurnStateText("");
    EXPECT_TRUE(hud->checksumOk());
    // 3 is what idTurn holds until a turn state is applied; the sides themselves are 1 and 2.
    EXPECT_EQ(director->idTurn, 3) << "no turn state was applied";
    EXPECT_EQ(director->numberGlobalTurn, 1);
    EXPECT_EQ(beginTurns, 1) << "global turn 1 still begins";
}

// A repeated state is recognised by its global turn, with turn 1 exempt. Traced: turn 1 sent twice
// gives 2 begun turns, turn 2 sent twice adds only one and gives 3.
TEST_F(MatchProtocolTest, TheSameTurnStateBeginsATurnOnceExceptTurnOne) {
    PrepareMatch();
    Turn first = authority.FirstTurn(1);
    authority.SendTurnState(first);
    authority.SendTurnState(first);
    EXPECT_EQ(beginTurns, 2) << "turn 1 begins every time";
    const Turn second = authority.NextTurn();
    authority.SendTurnState(second);
    authority.SendTurnState(second);
    EXPECT_EQ(beginTurns, 3);
    EXPECT_EQ(director->idTurn, 2);

    // In the player's first match every turn state begins a turn, and none is applied.
    profile->stats_matchs_wins = 1;
    // The very state that was ignored as a repeat a moment ago now begins a turn, because one win
    // marks the player's first match.
    authority.SendTurnState(second);
    EXPECT_EQ(beginTurns, 4);
}

// Whether a turn state has come decides between the two outcomes. Without one the score cancels
// the set-up and leaves the game state alone; with one it is taken as the result, 2:1, and the
// match finishes.
TEST_F(MatchProtocolTest, AFinalScoreBeforeTheFirstTurnStateCallsTheSetUpOff) {
    struct Case {
        const char* name;
        State state;
        bool turnStateSent;
        int cancels;
        State after;
    };
    const Case cases[] = {
        {"matchmaking", State::Matchmaking, false, 1, State::Matchmaking},
        {"preparation, global turn 1", State::ConnectingPlayers, false, 1, State::ConnectingPlayers},
        {"in the match", State::StrategyPhase, true, 0, State::FinishGame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrepareMatch();
        if (c.turnStateSent) authority.SendTurnState(authority.FirstTurn(1));
        // Forced after the turn state, so that the final score meets exactly the state of the
        // case.
        director->gameState = c.state;
        authority.SendFinalScore(2, 1);
        Frame();
        EXPECT_EQ(cancels, c.cancels);
        EXPECT_EQ(director->gameState, c.after);
        if (c.turnStateSent) {
            EXPECT_EQ(Side(1)->goals, 2);
            EXPECT_EQ(Side(2)->goals, 1);
        }
        Restart();
    }
}

// Each code has one permitted kind of sender. The authority's codes are tried from the opponent's
// seat, the opponent's from the room and from the device's own seat, and none may change the turn,
// the clock or the goals.
TEST_F(MatchProtocolTest, TheAuthoritysCodesFromTheOpponentAndTheOpponentsFromTheRoomAreDropped) {
    PrepareMatch();
    authority.SendTurnState(authority.FirstTurn(1));
    const double clock = director->currentTurnTime;
    engine::LogCapture log;
    FromOpponent(MatchEvent::kFinalScore, Encode(FinalScoreEvent{0, 5}));
    FromOpponent(MatchEvent::kClock, Encode(ClockEvent{3}));
    FromOpponent(MatchEvent::kTimeUp, "");
    FromOpponent(MatchEvent::kTurnState, Encode(TurnStateEvent{authority.Snapshot(authority.NextTurn())}));
    network->OnEvent(MatchEvent::kShot, 1, Encode(ShotEvent{}));  // the device's own seat
    authority.Send(MatchEvent::kShot, Encode(ShotEvent{}));
    authority.Send(MatchEvent::kSummon, Encode(SummonEvent{0, 1, 1}));
    Frame();
    EXPECT_EQ(director->gameState, State::StrategyPhase);
    EXPECT_EQ(director->idTurn, 1);
    // One frame takes a thirtieth of a second off the turn clock. The opponent's clock message,
    // had it been accepted, would have set it to about 3 seconds.
    EXPECT_NEAR(director->currentTurnTime, clock - 1.0 / 30.0, 1e-6);
    EXPECT_EQ(Side(2)->goals, 0);
    EXPECT_TRUE(log.Contains("only the match authority sends it"));
    EXPECT_TRUE(log.Contains("only the opponent's device sends it"));
}

// The first suitable event after a rejoin serves only as a signal: it moves the state from
// Disconnected to ConnectingPlayers and its content is dropped. Code, sender and the joined flag
// must all fit.
TEST_F(MatchProtocolTest, OnlyTheFirstTurnOrEndAfterARejoinLeavesTheDisconnectedState) {
    struct Case {
        const char* name;
        uint8_t code;
        int32_t sender;
        bool joined;
        State after;
    };
    const Case cases[] = {
        {"turn state", MatchEvent::kTurnState, 0, true, State::ConnectingPlayers},
        {"final score", MatchEvent::kFinalScore, 0, true, State::ConnectingPlayers},
        {"rejoin state", MatchEvent::kRejoinState, 0, true, State::ConnectingPlayers},
        {"clock", MatchEvent::kClock, 0, true, State::Disconnected},
        {"turn state before the rejoin", MatchEvent::kTurnState, 0, false, State::Disconnected},
        {"turn state from the opponent", MatchEvent::kTurnState, kOpponent, true, State::Disconnected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrepareMatch();
        authority.SendTurnState(authority.FirstTurn(1));
        // The first turn has already been counted, so the check below compares with this number
        // and not with zero.
        const int begun = beginTurns;
        director->gameState = State::Disconnected;
        network->IsJoined = c.joined;
        // All cases carry the same turn state as payload, even under the final score's or the
        // clock's code. It would move the match to the next turn, so an unchanged idTurn shows
        // that it was not read into the match.
        network->OnEvent(c.code, c.sender, Encode(TurnStateEvent{authority.Snapshot(authority.NextTurn())}));
        EXPECT_EQ(director->gameState, c.after);
        EXPECT_EQ(director->idTurn, 1) << "the event itself is not processed";
        EXPECT_EQ(beginTurns, begun);
        Restart();
    }
}

TEST_F(MatchProtocolTest, NothingActsOutsideAMatch) {
    for (State state : {State::NoGame, State::FinishGame}) {
        SCOPED_TRACE(static_cast<int>(state));
        PrepareMatch();
        // Set after PrepareMatch(), which needs a running set-up and begins one match itself. Had
        // the second start below acted, beginMatches would be 2.
        director->gameState = state;
        authority.SendTurnState(authority.FirstTurn(1));
        authority.StartMatch(true);
        EXPECT_EQ(beginTurns, 0);
        EXPECT_EQ(beginMatches, 1) << "only the preparation's own start";
        EXPECT_EQ(director->gameState, state);
        Restart();
    }
}

TEST_F(MatchProtocolTest, TheClockIsCorrectedOnlyByPositiveSeconds) {
    PrepareMatch();
    authority.SendTurnState(authority.FirstTurn(1));
    // The 7 goes first: a 0 or -4 that was wrongly applied would then replace it. No frame runs in
    // between, so the value can be compared exactly.
    for (int16_t seconds : {int16_t{7}, int16_t{0}, int16_t{-4}}) authority.SendClock(seconds);
    EXPECT_EQ(director->currentTurnTime, 7.0);
}

TEST_F(MatchProtocolTest, TheOpponentsShotBringsTheLocalMovesAndItsForcesAndFlicksItsCap) {
    PrepareMatch();
    authority.SendTurnState(authority.FirstTurn(2));
    // The shot's list of moves replaces the local plan as a whole instead of being merged into it,
    // so this entry must be gone and exactly two remain.
    Side(1)->listMoveDefenses[4] = Vector2(1.0f, 0.0f);  // a plan the shooter did not get
    ShotEvent shot;
    shot.cap = 3;
    shot.direction = {0.0f, -40.0f};
    // Side, cap and force: this pushes cap 2 of side 1, and it is stored with the shooting cap,
    // cap 3 of side 2.
    shot.extraForces = {{1, 2, {5.0f, 0.0f}}};
    shot.defenseMoves = {{1, {0.0f, 1.0f}}, {0, {-1.0f, 0.0f}}};
    FromOpponent(MatchEvent::kShot, Encode(shot));
    EXPECT_EQ(director->gameState, State::ShotingPhase);
    const auto& moves = Side(1)->listMoveDefenses;
    ASSERT_EQ(moves.size(), 2u);
    // The moves keep the order of the message and are not sorted by cap: cap 1 was listed before
    // cap 0.
    EXPECT_EQ(moves.begin()->first, 1);
    EXPECT_EQ(moves.count(4), 0u);
    ASSERT_EQ(Cap(2, 3)->listExtraForce.size(), 1u);
    EXPECT_EQ(Cap(2, 3)->listExtraForce[0].cap.get(), Cap(1, 2));
    EXPECT_EQ(Cap(2, 3)->listExtraForce[0].force, Vector2(5.0f, 0.0f));
    // The flick shows in the cap's velocity only once the physics has run, so a few steps pass
    // before its direction is checked.
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_LT(Cap(2, 3)->capPhysics->Velocity().y, 0.0f);
}

// Caps run from 0 to 4 and sides are 1 or 2. One bad number anywhere refuses the whole shot, so
// every entry has to be checked before the first is applied; in the last case a good move stands
// before the bad one.
TEST_F(MatchProtocolTest, AShotNamingACapThatIsNotThereChangesNothing) {
    struct Case {
        const char* name;
        ShotEvent shot;
    };
    const Case cases[] = {
        {"shooting cap", {5, {0, -40}, {}, {}}},
        {"negative shooting cap", {-1, {0, -40}, {}, {}}},
        {"side of a force", {0, {0, -40}, {{3, 0, {1, 0}}}, {}}},
        {"cap of a force", {0, {0, -40}, {{1, 7, {1, 0}}}, {}}},
        {"cap of a move, after a good one", {0, {0, -40}, {}, {{0, {1, 0}}, {5, {1, 0}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrepareMatch();
        authority.SendTurnState(authority.FirstTurn(2));
        Side(1)->listMoveDefenses[4] = Vector2(1.0f, 0.0f);
        FromOpponent(MatchEvent::kShot, Encode(c.shot));
        EXPECT_EQ(director->gameState, State::StrategyPhase);
        EXPECT_EQ(Side(1)->listMoveDefenses.size(), 1u) << "the local plan stays as it was";
        EXPECT_TRUE(Cap(2, 0)->listExtraForce.empty());
        Restart();
    }
    // A payload one byte short is refused before anything is cleared.
    PrepareMatch();
    authority.SendTurnState(authority.FirstTurn(2));
    Side(1)->listMoveDefenses[4] = Vector2(1.0f, 0.0f);
    const std::string bytes = Encode(ShotEvent{0, {0, -40}, {}, {{1, {0, 1}}}});
    FromOpponent(MatchEvent::kShot, bytes.substr(0, bytes.size() - 1));
    EXPECT_EQ(Side(1)->listMoveDefenses.size(), 1u);
    EXPECT_EQ(director->gameState, State::StrategyPhase);
}

TEST_F(MatchProtocolTest, ASummonMustComeFromACardOfTheSendersDeck) {
    struct Case {
        const char* name;
        SummonEvent summon;
        // The character expected on the named cap: 7 when summoned, 0 when refused, and -1 when
        // the cap does not exist and so cannot be looked at.
        int32_t expected;
    };
    // Card 10 is character 7; card 9 character 6; card 8 is a spell.
    const Case cases[] = {
        {"from the deck", {2, 7, 3}, 7},       {"not in the deck", {2, 5, 3}, 0},
        {"a spell card's type", {2, 2, 3}, 0}, {"level 0", {2, 7, 0}, 0},
        {"level 14", {2, 7, 14}, 0},           {"cap 5", {5, 7, 3}, -1},
        {"no such character", {2, 99, 3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrepareMatch();
        // The case with type 2 uses the number of the spell on card 8. Matching the number alone
        // would find that card, so the check must also ask whether the card is a character.
        OpponentDeck({1, 9, 8, 10});
        authority.SendTurnState(authority.FirstTurn(2));
        FromOpponent(MatchEvent::kSummon, Encode(c.summon));
        if (c.expected >= 0) EXPECT_EQ(CharacterOn(2, c.summon.cap), c.expected);
        for (int32_t cap = 0; cap < 5; ++cap) {
            // After a refusal all five caps must be empty; after the one good summon, cap 2 is
            // left out and the other four must be.
            if (c.expected <= 0 || cap != c.summon.cap) EXPECT_EQ(CharacterOn(2, cap), 0) << cap;
        }
        Restart();
    }
}

TEST_F(MatchProtocolTest, SendsCarryTheirLayoutsAndAreDroppedWhileDisconnected) {
    PrepareMatch();
    authority.SendTurnState(authority.FirstTurn(1));
    // Planned as 3, then 1, so that sorting by cap would show up in the sent shot. The local
    // player shoots here, so it is the opponent's plan that travels with the shot.
    Side(2)->listMoveDefenses[3] = Vector2(0.0f, -1.0f);
    Side(2)->listMoveDefenses[1] = Vector2(1.0f, 0.0f);
    network->DoBeginShot(2, Vector2(0.0f, 30.0f), {{Cap(2, 4), Vector2(0.5f, 0.0f)}});
    network->DoSummonCharacter(2, 7, 3);
    // The first argument says that player 1 did not score, the second that the goal is invalid.
    // The invalid flag wins, and the message names player 1 regardless.
    network->DoPlayerGoal(false, true);
    network->DoPlayerReady();
    network->ExitPracticeMode();
    const testing_support::SentMessages& sent = authority.Sent();
    // The codes stand in the order of the five calls above: shot, summon, goal, ready, end of
    // practice.
    EXPECT_EQ(sent.EventCodes(), (std::vector<uint8_t>{7, 10, 13, 3, 15}));
    ASSERT_EQ(sent.Shots().size(), 1u);
    const ShotEvent shot = sent.Shots()[0];
    EXPECT_EQ(shot.cap, 2);
    EXPECT_EQ(shot.extraForces, (std::vector<ShotEvent::ExtraForce>{{2, 4, {0.5f, 0.0f}}}));
    ASSERT_EQ(shot.defenseMoves.size(), 2u);
    EXPECT_EQ(shot.defenseMoves[0].cap, 3) << "in the order they were planned";
    // Three four-byte integers, lowest byte first: cap 2, character 7, level 3. The length 12 must
    // be given, since without it the string would end at the first zero byte.
    EXPECT_EQ(sent.All()[1].message.payload, std::string("\x02\0\0\0\x07\0\0\0\x03\0\0\0", 12));
    ASSERT_EQ(sent.Goals().size(), 1u);
    EXPECT_TRUE(sent.Goals()[0].player1Scored) << "an invalid goal names player 1";
    EXPECT_EQ(sent.Goals()[0].globalTurn, 1);
    DataGameFromNet goalState;
    ASSERT_TRUE(goalState.Read(sent.Goals()[0].snapshot).Ok());
    EXPECT_EQ(goalState.lElem.size(), 10u);

    authority.Disconnect();
    // One event and two remote calls, so both ways of sending are tried; the total stays at the
    // five messages from before the drop.
    network->DoPlayerReady();
    network->DoUpdateAim(0, AimPhase::kStarted, Vector2(), Vector2());
    network->DoMoveDefense(1, Vector2(0.0f, 1.0f));
    EXPECT_EQ(sent.All().size(), 5u);
}

TEST_F(MatchProtocolTest, TheEndOfShotFlagsTheShootersAndTheBotsDevice) {
    struct Case {
        bool vsIA;
        int32_t idTrn;
        // True when the local side shoots, or when the match is against a bot: in a bot match even
        // turn 2 is flagged, while online the same turn is not.
        bool flag;
    };
    for (const Case& c : {Case{false, 1, true}, Case{false, 2, false}, Case{true, 2, true}}) {
        SCOPED_TRACE(testing::Message() << (c.vsIA ? "bot match" : "online") << ", turn of " << c.idTrn);
        PrepareMatch(1, c.vsIA);
        authority.SendTurnState(authority.FirstTurn(c.idTrn));
        network->DoEndShotTurn();
        ASSERT_EQ(authority.EndShots().size(), 1u);
        EXPECT_EQ(authority.EndShots()[0].shooterOrBot, c.flag);
        DataGameFromNet state;
        ASSERT_TRUE(state.Read(authority.EndShots()[0].snapshot).Ok());
        // The snapshot is decoded again from its sent form, so this covers the checksum's way
        // through writing and reading as well.
        EXPECT_TRUE(state.CheckSumCompare());
        EXPECT_EQ(state.gbTrn, 0) << "a device leaves the counters to the authority";
        Restart();
    }
}

TEST_F(MatchProtocolTest, AimsAndDefenceMovesActOnlyInTheStrategyPhase) {
    PrepareMatch();
    authority.SendTurnState(authority.FirstTurn(1));
    CallFromOpponent(MatchCall::kMoveDefense, Arguments(MoveDefenseCall{2, {0.0f, -1.0f}}));
    // Asserted before the lookup, because operator[] on a map-like list could add the missing
    // entry and hide the failure.
    ASSERT_EQ(Side(2)->listMoveDefenses.count(2), 1u);
    EXPECT_EQ(Side(2)->listMoveDefenses[2], Vector2(0.0f, -1.0f));
    // Refused: from the room itself, a cap that is not there, arguments of the wrong kind.
    network->OnRemoteCall(MatchCall::kMoveDefense, 0, Arguments(MoveDefenseCall{3, {0.0f, -1.0f}}));
    CallFromOpponent(MatchCall::kMoveDefense, Arguments(MoveDefenseCall{5, {0.0f, -1.0f}}));
    CallFromOpponent(MatchCall::kMoveDefense, {RoomValue(3), RoomValue(1.0f)});
    // Still only the first move: none of the three refused calls left an entry.
    EXPECT_EQ(Side(2)->listMoveDefenses.size(), 1u);

    // The aim is driven through its phases, a start and then a drag of 120. The cancel must take
    // the arrow off the pitch again.
    CallFromOpponent(MatchCall::kUpdateAim, Arguments(UpdateAimCall{AimPhase::kStarted, 1, {0, 0}, {0, 0}}));
    CallFromOpponent(MatchCall::kUpdateAim, Arguments(UpdateAimCall{AimPhase::kMoved, 1, {0, 0}, {0, 120}}));
    EXPECT_TRUE(Cap(2, 1)->capDirection->isDragging);
    EXPECT_TRUE(scene->arrowCap->isActive());
    CallFromOpponent(MatchCall::kCancelDragDirection, Arguments(CancelDragDirectionCall{1}));
    EXPECT_FALSE(scene->arrowCap->isActive());

    // The phase is the only thing that changes now. The calls below use caps 4 and 0, which were
    // not touched before, so nothing left over from the earlier part can sway the checks.
    director->gameState = State::ShotingPhase;
    CallFromOpponent(MatchCall::kMoveDefense, Arguments(MoveDefenseCall{4, {1.0f, 0.0f}}));
    CallFromOpponent(MatchCall::kUpdateAim, Arguments(UpdateAimCall{AimPhase::kStarted, 0, {0, 0}, {0, 0}}));
    EXPECT_EQ(Side(2)->listMoveDefenses.count(4), 0u);
    EXPECT_FALSE(Cap(2, 0)->capDirection->isDragging);
}

TEST_F(MatchProtocolTest, InABotMatchTheHumansDefenceMovesAreStoredAndNeverSent) {
    PrepareMatch(1, true);
    // Turn 2 is the bot's, so the person on side 1 is the one who plans the defence.
    authority.SendTurnState(authority.FirstTurn(2));
    network->DoMoveDefense(3, Vector2(0.0f, 1.0f));
    EXPECT_TRUE(authority.Sent().MoveDefenses().empty());
    ASSERT_EQ(Side(1)->listMoveDefenses.count(3), 1u);
    EXPECT_EQ(Side(1)->listMoveDefenses[3], Vector2(0.0f, 1.0f));
}

TEST_F(MatchProtocolTest, ASpellWithoutTargetsSendsTheEmptyTargetText) {
    PrepareMatch();
    authority.SendTurnState(authority.FirstTurn(1));
    network->DoCastSpell(4, Vector2(1.0f, 2.0f), "", 2);
    // Targets are written as side#cap and joined by $: this names caps 3 and 4 of side 2.
    network->DoCastSpell(1, Vector2(), "2#3$2#4", 1);
    ASSERT_EQ(authority.Sent().Spells().size(), 2u);
    EXPECT_EQ(authority.Sent().Spells()[0], (CastSpellCall{4, {1.0f, 2.0f}, "", 2}));
    EXPECT_EQ(authority.Sent().Spells()[1].targets, "2#3$2#4");
}

// A target that reads well but names no cap is merely skipped, so "1#9$1#3" still holds cap 3. A
// text that does not read, such as "1#2$" with nothing after its separator, refuses the whole
// cast.
TEST_F(MatchProtocolTest, AnOpponentsSpellMustComeFromItsDeckAndActsOnTheCapsItNames) {
    struct Case {
        const char* name;
        CastSpellCall call;
        bool cast;
        std::vector<int32_t> localCaps;  // the caps of side 1 the spell holds
    };
    // Card 7 is the yellow card (spell 1), card 8 the ovation (spell 2); mud (spell 3) is not in the deck.
    const Case cases[] = {
        {"two named caps", {1, {0.5f, 1.0f}, "1#2$1#3", 3}, true, {2, 3}},
        {"an entry naming no cap is skipped", {1, {}, "1#9$1#3", 3}, true, {3}},
        {"a whole-pitch spell with no targets", {2, {}, "", 3}, true, {}},
        {"not in the deck", {3, {}, "", 3}, false, {}},
        {"no such spell", {99, {}, "", 3}, false, {}},
        {"level 0", {1, {}, "1#2", 0}, false, {}},
        {"level 14", {1, {}, "1#2", 14}, false, {}},
        {"an unreadable target text", {1, {}, "1#2$", 3}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrepareMatch();
        OpponentDeck({1, 9, 7, 8});
        authority.SendTurnState(authority.FirstTurn(2));
        // Every local cap gets the same character, so the caps differ only in whether the spell
        // names them.
        for (int32_t cap = 0; cap < 5; ++cap) Cap(1, cap)->SummonCharacter(2, 1);
        CallFromOpponent(MatchCall::kCastSpell, Arguments(c.call));
        // A cast spell is found below its caster's side, so a refused one must leave nothing
        // there. The size is asserted because the checks below use the first entry.
        const auto spells = Side(2)->gameObject()->GetComponentsInChildren<SpellBase>();
        ASSERT_EQ(spells.size(), c.cast ? 1u : 0u);
        if (c.cast) {
            EXPECT_FALSE(spells[0]->itsMine);
            // The field's name speaks of a card, but it holds the spell's number: for the yellow
            // card that is 1, not card 7.
            EXPECT_EQ(spells[0]->stats.idCard, c.call.spell);
            EXPECT_EQ(spells[0]->level, 3);
            std::vector<int32_t> held;
            for (const auto& ref : spells[0]->listCapsAffected) {
                // Counts only references that are still alive and belong to side 1. The order is
                // kept, so "1#2$1#3" must give 2 and then 3.
                if (ref && ref->playerController.get() == Side(1)) held.push_back(ref->idElement);
            }
            EXPECT_EQ(held, c.localCaps);
        }
        // Holds for cast and refused spells alike: the opponent's spell must not be entered on the
        // local side.
        EXPECT_TRUE(Side(1)->listSpells.empty());
        Restart();
    }
}

}  // namespace
}  // namespace match_test
