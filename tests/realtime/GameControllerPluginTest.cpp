// The match authority of a game room, with scripted clients of the room service on a manual clock: the
// start, the turns with their counters, clock and stages, the relays, the snapshot that counts, goals,
// the end of the match, the bot's rooms, practice and rejoins.
#include "services/realtime/GameControllerPlugin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/DataGameFromNet.h"
#include "protocol/MatchMessages.h"
#include "tests/support/ManualRealtime.h"

namespace {

using namespace protocol;
using testing_support::ManualRealtime;
using Client = ManualRealtime::Client;
namespace Event = protocol::MatchEvent;

const Lobby kLobby{"kickvaleLobby", LobbyType::SqlLobby};

// The creator's keys the authority reads, as a room of opponent type `type` has them.
RoomProperties CreatorKeys(int32_t type, bool vsIA) {
    return {{"vsIA", vsIA},    {"C0", type},           {"C1", 450},          {"waitIA", 8},
            {"matchsWins", 5}, {"p1name", "Ann"},      {"p1lvl", 6},         {"p1cups", 450},
            {"maxGoals", 3},   {"normalTurnTime", 20}, {"ext1TurnTime", 20}, {"ext2TurnTime", 20},
            {"gameTurns", 4},  {"extendedTurns", 2},   {"idp1", 41},         {"p1league", 2},
            {"p1flag", 7},     {"p1ida", 0},           {"p1idk", 0}};
}

// A snapshot with one cap of each side at the given x and the ball given, the checksum set.
std::string Snapshot(const char* x1, const char* x2, BallData ball = {}) {
    DataGameFromNet s;
    ElementData a;
    a.idP = 1;
    a.pX = x1;
    ElementData b;
    b.idP = 2;
    b.pX = x2;
    s.lElem = {a, b};
    s.bDt = std::move(ball);
    s.chk = s.CalculateChecksum().value();
    return s.ToJson();
}

// A goal's snapshot: the ball in the goal the scorer attacks (side 1 attacks +y).
std::string GoalSnapshot(int32_t scorer, const char* x1 = "0", const char* x2 = "0") {
    return Snapshot(x1, x2, BallData{"0.5", scorer == 1 ? "19.1" : "-19.1"});
}

class GameControllerPluginTest : public ::testing::Test {
  protected:
    Client& CreateRoom(RoomProperties props) {
        Client& c = service.Open("Ann#1", "41");
        RoomOptions options;
        options.maxPlayers = 2;
        options.plugins = {realtime::GameControllerPlugin::kName};
        options.playerTtlMs = 3600000;
        options.publishUserId = true;
        c.Send(CreateRoomRequest{"room_1", kLobby, options, std::move(props)});
        EXPECT_EQ(c.All<JoinedRoomMessage>().size(), 1u);
        return c;
    }
    Client& JoinRoom() {
        Client& c = service.Open("Bo#2", "77");
        c.Send(JoinRoomRequest{"room_1"});
        EXPECT_EQ(c.All<JoinedRoomMessage>().size(), 1u);
        c.Send(SetPropertiesRequest{{{"idp2", 77}, {"p2name", "Bo"}}});
        return c;
    }
    static void Raise(Client& c, uint8_t code, const std::string& payload = {}) {
        c.Send(RaiseEventRequest{code, payload});
    }
    // Two players in a Normal room, through the start and the ready of both to the first turn state.
    void StartHumanMatch(RoomProperties props = CreatorKeys(0, false)) {
        ann = &CreateRoom(std::move(props));
        bo = &JoinRoom();
        Raise(*ann, Event::kJoined);
        Raise(*bo, Event::kJoined);
        Raise(*ann, Event::kReady);
        Raise(*bo, Event::kReady);
    }
    // The last turn state a client received, read.
    static DataGameFromNet LastTurn(const Client& c) {
        DataGameFromNet state;
        const auto turns = c.Events(Event::kTurnState);
        if (turns.empty()) {
            ADD_FAILURE() << "no turn state";
            return state;
        }
        TurnStateEvent event;
        EXPECT_TRUE(Decode(turns.back().payload, event));
        EXPECT_TRUE(state.Read(event.snapshot).Ok());
        return state;
    }
    // The turn's shot from the side in turn, then both ends of shot (the shooter's snapshot first).
    void PlayTurn(const std::string& shooterSnapshot, const std::string& otherSnapshot) {
        const int32_t side = LastTurn(*ann).idTrn;
        Client& shooter = side == 1 ? *ann : *bo;
        Client& other = side == 1 ? *bo : *ann;
        Raise(shooter, Event::kShot, Encode(ShotEvent{1, {0, 30}, {}, {}}));
        Raise(shooter, Event::kEndShot, Encode(EndShotEvent{true, shooterSnapshot}));
        Raise(other, Event::kEndShot, Encode(EndShotEvent{false, otherSnapshot}));
    }
    int32_t Score(const Client& c, size_t i) const {
        FinalScoreEvent score;
        const auto ends = c.Events(Event::kFinalScore);
        EXPECT_EQ(ends.size(), 1u);
        EXPECT_TRUE(!ends.empty() && Decode(ends.back().payload, score));
        return i == 0 ? score.player1Goals : score.player2Goals;
    }

    ManualRealtime service;
    Client* ann = nullptr;
    Client* bo = nullptr;
};

TEST_F(GameControllerPluginTest, TheMatchStartsWhenBothHaveJoinedAndTurnOneComesWhenBothAreReady) {
    ann = &CreateRoom(CreatorKeys(0, false));
    bo = &JoinRoom();
    Raise(*ann, Event::kJoined);
    EXPECT_TRUE(ann->Events(Event::kStart).empty());
    Raise(*bo, Event::kJoined);
    EXPECT_EQ(ann->Events(Event::kStart).size(), 1u);
    EXPECT_EQ(bo->Events(Event::kStart).size(), 1u);
    EXPECT_EQ(bo->Events(Event::kStart)[0].sender, kRoomActor);
    Raise(*ann, Event::kReady);
    EXPECT_TRUE(ann->Events(Event::kTurnState).empty());
    Raise(*bo, Event::kReady);
    ASSERT_EQ(bo->Events(Event::kTurnState).size(), 1u);
    const DataGameFromNet first = LastTurn(*bo);
    EXPECT_EQ(first.gbTrn, 1);
    EXPECT_EQ(first.cTrn, 1);
    EXPECT_EQ(first.idTrn, 1);
    EXPECT_EQ(first.maxTime, 20);
    EXPECT_EQ(first.trnTm, 20);
    EXPECT_EQ(first.rmTrns, 3);
    EXPECT_EQ(first.extSt, 0);
    EXPECT_TRUE(first.lElem.empty()) << "the caps stand where the devices put them";
    EXPECT_TRUE(first.CheckSumCompare());
    // Nothing the devices said went to the other device.
    EXPECT_EQ(bo->EventCodes(), (std::vector<uint8_t>{Event::kStart, Event::kTurnState}));
}

TEST_F(GameControllerPluginTest, AWholeMatchAlternatesTurnsThroughTheStagesOfATie) {
    StartHumanMatch();
    struct Turn {
        int32_t side;
        int32_t stage;
        int32_t remain;
    };
    // Four normal turns, then two of each extended stage while the score is tied.
    const Turn turns[] = {{1, 0, 3}, {2, 0, 2}, {1, 0, 1}, {2, 0, 0},
                          {1, 1, 2}, {2, 1, 1}, {1, 2, 2}, {2, 2, 1}};
    int32_t n = 0;
    for (const Turn& t : turns) {
        ++n;
        SCOPED_TRACE(testing::Message() << "global turn " << n);
        const DataGameFromNet state = LastTurn(*bo);
        EXPECT_EQ(state.gbTrn, n);
        EXPECT_EQ(state.cTrn, n);
        EXPECT_EQ(state.idTrn, t.side);
        EXPECT_EQ(state.extSt, t.stage);
        EXPECT_EQ(state.rmTrns, t.remain);
        const std::string x = std::to_string(n);
        PlayTurn(Snapshot(x.c_str(), "0"), Snapshot(x.c_str(), "0"));
    }
    EXPECT_EQ(ann->Events(Event::kTurnState).size(), 8u);
    EXPECT_EQ(Score(*ann, 0), 0);
    EXPECT_EQ(Score(*bo, 1), 0);
    EXPECT_TRUE(service.Reported("match over 0-0 after 8 global turns"));
    // After the end nothing more goes round.
    Raise(*ann, Event::kShot, Encode(ShotEvent{}));
    EXPECT_EQ(bo->Events(Event::kShot).size(), 4u);
}

TEST_F(GameControllerPluginTest, TheShootersSnapshotCountsAndADifferentOneIsLoggedAsADesync) {
    StartHumanMatch();
    PlayTurn(Snapshot("1.5", "2"), Snapshot("1.5", "2"));
    DataGameFromNet second = LastTurn(*ann);
    ASSERT_EQ(second.lElem.size(), 2u);
    EXPECT_EQ(second.lElem[0].pX, "1.5");
    EXPECT_TRUE(second.CheckSumCompare());
    EXPECT_FALSE(service.Reported("desync"));

    // Player 2 shoots; player 1's pitch saw it end elsewhere.
    PlayTurn(Snapshot("3", "4"), Snapshot("3", "4.25"));
    EXPECT_EQ(LastTurn(*ann).lElem[1].pX, "4");
    EXPECT_TRUE(service.Reported("desync in global turn 2"));

    // A shooter's snapshot whose checksum fails gives way to the other device's.
    DataGameFromNet broken;
    ASSERT_TRUE(broken.Read(Snapshot("9", "9")).Ok());
    broken.chk = 1.0f;
    PlayTurn(broken.ToJson(), Snapshot("5", "6"));
    EXPECT_EQ(LastTurn(*ann).lElem[0].pX, "5");

    // Player 2 shoots; player 1's device claims the shot as its own and answers first.
    ASSERT_EQ(LastTurn(*ann).idTrn, 2);
    Raise(*bo, Event::kShot, Encode(ShotEvent{}));
    Raise(*ann, Event::kEndShot, Encode(EndShotEvent{true, Snapshot("7", "7")}));
    Raise(*bo, Event::kEndShot, Encode(EndShotEvent{true, Snapshot("8", "8")}));
    EXPECT_EQ(LastTurn(*ann).lElem[0].pX, "8");
}

TEST_F(GameControllerPluginTest, ACapTheOtherDeviceLeavesInAGoalIsNoDesync) {
    StartHumanMatch();
    // Player 1's shot pushed player 2's cap behind the goal line. Player 1's device moved it out; player
    // 2's leaves it there for the next turn state to place.
    DataGameFromNet inGoal;
    ASSERT_TRUE(inGoal.Read(Snapshot("1.5", "0")).Ok());
    inGoal.lElem[1].pY = "18.63521";
    inGoal.chk = inGoal.CalculateChecksum().value();
    PlayTurn(Snapshot("1.5", "-5.5"), inGoal.ToJson());
    EXPECT_FALSE(service.Reported("desync"));
    EXPECT_EQ(LastTurn(*bo).lElem[1].pX, "-5.5");

    // Any other difference still is one.
    PlayTurn(Snapshot("3", "4"), Snapshot("3.5", "4"));
    EXPECT_TRUE(service.Reported("desync in global turn 2"));
}

TEST_F(GameControllerPluginTest, TheClockIsCorrectedEveryFiveSecondsAndRunsOutOnItsOwn) {
    StartHumanMatch();
    service.Advance(19999);
    std::vector<int16_t> corrections;
    for (const auto& e : bo->Events(Event::kClock)) {
        ClockEvent clock;
        ASSERT_TRUE(Decode(e.payload, clock));
        corrections.push_back(clock.seconds);
    }
    EXPECT_EQ(corrections, (std::vector<int16_t>{15, 10, 5}));
    EXPECT_TRUE(ann->Events(Event::kTimeUp).empty());
    service.Advance(1);
    EXPECT_EQ(ann->Events(Event::kTimeUp).size(), 1u);
    EXPECT_EQ(bo->Events(Event::kTimeUp).size(), 1u);
    EXPECT_EQ(bo->Events(Event::kClock).size(), 3u) << "no correction to 0";

    // The time-out shot comes late but within the wait: the turn ends as any other.
    service.Advance(9000);
    Raise(*ann, Event::kShot, Encode(ShotEvent{}));
    EXPECT_EQ(bo->Events(Event::kShot).size(), 1u);
    Raise(*ann, Event::kEndShot, Encode(EndShotEvent{true, Snapshot("0", "0")}));
    Raise(*bo, Event::kEndShot, Encode(EndShotEvent{false, Snapshot("0", "0")}));
    EXPECT_EQ(LastTurn(*bo).idTrn, 2);

    // Player 2's device stays silent after its time-up: the turn passes after the wait.
    service.Advance(20000);
    EXPECT_EQ(bo->Events(Event::kTimeUp).size(), 2u);
    service.Advance(9999);
    EXPECT_EQ(LastTurn(*bo).gbTrn, 2);
    service.Advance(1);
    EXPECT_EQ(LastTurn(*bo).gbTrn, 3);
    EXPECT_EQ(LastTurn(*bo).idTrn, 1);
}

TEST_F(GameControllerPluginTest, ShotsSummonsAndCallsOfThePlayerInTheMatchArriveOnce) {
    StartHumanMatch();
    // Not player 2's turn: its shot goes nowhere.
    Raise(*bo, Event::kShot, Encode(ShotEvent{}));
    EXPECT_TRUE(ann->Events(Event::kShot).empty());
    ann->Send(RemoteCallRequest{MatchCall::kUpdateAim, Arguments(UpdateAimCall{1, 2, {0, 0}, {0, 9}})});
    ann->Send(RemoteCallRequest{MatchCall::kUpdateAim, {RoomValue(1)}});
    ann->Send(RemoteCallRequest{"Explode", {}});
    bo->Send(RemoteCallRequest{MatchCall::kMoveDefense, Arguments(MoveDefenseCall{3, {1, 0}})});
    Raise(*ann, Event::kSummon, Encode(SummonEvent{2, 7, 3}));
    Raise(*ann, Event::kSummon, "short");
    Raise(*bo, Event::kFinalScore, Encode(FinalScoreEvent{0, 9}));
    Raise(*bo, Event::kTurnState, Encode(TurnStateEvent{"{}"}));
    const std::string shot = Encode(ShotEvent{2, {0, 40}, {}, {{3, {1, 0}}}});
    Raise(*ann, Event::kShot, shot);
    Raise(*ann, Event::kShot, shot);
    ASSERT_EQ(bo->All<RemoteCallMessage>().size(), 1u);
    EXPECT_EQ(bo->All<RemoteCallMessage>()[0].name, "UpdateAim");
    EXPECT_EQ(bo->All<RemoteCallMessage>()[0].sender, ann->actor());
    ASSERT_EQ(ann->All<RemoteCallMessage>().size(), 1u);
    EXPECT_EQ(ann->All<RemoteCallMessage>()[0].name, "MoveDefense");
    EXPECT_EQ(bo->Events(Event::kSummon).size(), 1u);
    ASSERT_EQ(bo->Events(Event::kShot).size(), 1u);
    EXPECT_EQ(bo->Events(Event::kShot)[0].payload, shot);
    EXPECT_TRUE(ann->Events(Event::kShot).empty()) << "the sender does not get its own shot";
    EXPECT_TRUE(ann->Events(Event::kFinalScore).empty());
    EXPECT_EQ(ann->Events(Event::kTurnState).size(), 1u);
}

TEST_F(GameControllerPluginTest, AnOpeningGoalDoesNotCountAndBothDevicesRestartForTheNextTurn) {
    StartHumanMatch();
    Raise(*ann, Event::kShot, Encode(ShotEvent{}));
    // The first report claims the goal counts; the authority's own turn count says it does not.
    Raise(*ann, Event::kGoal, Encode(GoalEvent{true, false, 1, GoalSnapshot(1, "1", "2")}));
    Raise(*bo, Event::kGoal, Encode(GoalEvent{true, true, 1, GoalSnapshot(1, "1", "2")}));
    Raise(*ann, Event::kReady);
    EXPECT_EQ(ann->Events(Event::kTurnState).size(), 1u) << "waiting for both restarts";
    Raise(*bo, Event::kReady);
    const DataGameFromNet next = LastTurn(*ann);
    EXPECT_EQ(next.gbTrn, 2);
    EXPECT_EQ(next.idTrn, 2);
    EXPECT_EQ(next.p1G, 0);
    EXPECT_TRUE(next.lElem.empty());
    EXPECT_EQ(next.bDt, (BallData{"0", "0"}));
    EXPECT_TRUE(service.Reported("opening turn does not count"));
}

TEST_F(GameControllerPluginTest, GoalsCountOnceAndTheSideThatConcededKicksOff) {
    StartHumanMatch();
    PlayTurn(Snapshot("0", "0"), Snapshot("0", "0"));
    // Turn 2, player 2 shoots into its own goal: player 1 scores; both devices report it.
    Raise(*bo, Event::kShot, Encode(ShotEvent{}));
    const std::string goal = Encode(GoalEvent{true, false, 2, GoalSnapshot(1, "7", "8")});
    Raise(*bo, Event::kGoal, goal);
    Raise(*ann, Event::kGoal, goal);
    // A stale goal of an earlier turn is ignored.
    Raise(*ann, Event::kGoal, Encode(GoalEvent{false, false, 1, Snapshot("0", "0")}));
    EXPECT_FALSE(service.Reported("desync"));
    // An end of shot after the goal means that pitch saw none.
    Raise(*ann, Event::kEndShot, Encode(EndShotEvent{false, Snapshot("0", "0")}));
    EXPECT_TRUE(service.Reported("desync in global turn 2: player 1's pitch saw no goal"));
    Raise(*ann, Event::kReady);
    Raise(*bo, Event::kReady);
    const DataGameFromNet next = LastTurn(*ann);
    EXPECT_EQ(next.p1G, 1);
    EXPECT_EQ(next.p2G, 0);
    EXPECT_EQ(next.gbTrn, 3);
    EXPECT_EQ(next.idTrn, 2) << "player 2 conceded";
    EXPECT_TRUE(next.lElem.empty());
}

TEST_F(GameControllerPluginTest, TheGoalTargetEndsTheMatchAtOnce) {
    RoomProperties props = CreatorKeys(0, false);
    props.Set("maxGoals", 1);
    StartHumanMatch(props);
    PlayTurn(Snapshot("0", "0"), Snapshot("0", "0"));
    Raise(*bo, Event::kShot, Encode(ShotEvent{}));
    Raise(*bo, Event::kGoal, Encode(GoalEvent{false, false, 2, GoalSnapshot(2)}));
    Raise(*ann, Event::kGoal, Encode(GoalEvent{false, false, 2, GoalSnapshot(2)}));
    EXPECT_EQ(Score(*ann, 0), 0);
    EXPECT_EQ(Score(*bo, 1), 1);
    Raise(*ann, Event::kReady);
    Raise(*bo, Event::kReady);
    EXPECT_EQ(ann->Events(Event::kTurnState).size(), 2u) << "no turn after the end";
}

TEST_F(GameControllerPluginTest, AScoreAtTheEndOfTheNormalTurnsEndsTheMatch) {
    RoomProperties props = CreatorKeys(0, false);
    props.Set("gameTurns", 2);
    StartHumanMatch(props);
    PlayTurn(Snapshot("0", "0"), Snapshot("0", "0"));
    Raise(*bo, Event::kShot, Encode(ShotEvent{}));
    Raise(*bo, Event::kGoal, Encode(GoalEvent{false, false, 2, GoalSnapshot(2)}));
    Raise(*ann, Event::kGoal, Encode(GoalEvent{false, false, 2, GoalSnapshot(2)}));
    Raise(*ann, Event::kReady);
    Raise(*bo, Event::kReady);
    EXPECT_EQ(ann->Events(Event::kTurnState).size(), 2u);
    EXPECT_EQ(Score(*ann, 1), 1);
    EXPECT_TRUE(service.Reported("the last stage is over"));
}

TEST_F(GameControllerPluginTest, TurnTimesAndStagesOutsideTheirBoundsKeepTheDefaults) {
    RoomProperties props = CreatorKeys(0, false);
    props.Set("normalTurnTime", 500);
    props.Set("gameTurns", -3);
    props.Set("maxGoals", "3");
    StartHumanMatch(props);
    const DataGameFromNet first = LastTurn(*ann);
    EXPECT_EQ(first.maxTime, 20);
    EXPECT_EQ(first.rmTrns, 19);
    EXPECT_TRUE(service.Reported("\"normalTurnTime\" is 500; 20 is used"));
    EXPECT_TRUE(service.Reported("\"maxGoals\" is not a whole number; 3 is used"));
}

TEST_F(GameControllerPluginTest, ABotRoomGetsTheBotsKeysBeforeTheStart) {
    struct Case {
        const char* name;
        int32_t type;
        bool vsIA;
        int64_t wait;
    };
    const Case cases[] = {
        {"ForceIA", 2, true, 0},
        {"practice", 4, true, 0},
        {"Normal room nobody joined", 0, false, 8000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualRealtime fresh;
        Client& creator = [&]() -> Client& {
            Client& cl = fresh.Open("Ann#1", "41");
            RoomOptions options;
            options.maxPlayers = 2;
            options.plugins = {realtime::GameControllerPlugin::kName};
            options.isVisible = c.type == 0;
            cl.Send(CreateRoomRequest{"room_1", kLobby, options, CreatorKeys(c.type, c.vsIA)});
            return cl;
        }();
        Raise(creator, Event::kJoined);
        if (c.wait > 0) {
            fresh.Advance(c.wait - 1);
            EXPECT_TRUE(creator.Events(Event::kStart).empty());
            fresh.Advance(1);
        }
        ASSERT_EQ(creator.Events(Event::kStart).size(), 1u);
        // The bot's keys came first, as a change from the room itself.
        RoomProperties keys;
        for (const auto& change : creator.All<PropertiesChangedMessage>()) keys.Merge(change.changes);
        EXPECT_EQ(*keys.Find("vsIA"), RoomValue(true));
        EXPECT_EQ(*keys.Find("p2lvl"), RoomValue(6));
        EXPECT_EQ(*keys.Find("p2cups"), RoomValue(450));
        EXPECT_EQ(*keys.Find("p2flag"), RoomValue(7));
        EXPECT_EQ(*keys.Find("p2idk"), RoomValue(1)) << "another kit than the player's";
        EXPECT_EQ(*keys.Find("p2c0"), RoomValue(1));
        EXPECT_EQ(*keys.Find("p2c7"), RoomValue(20));
        EXPECT_EQ(*keys.Find("p2c7L"), RoomValue(1));
        EXPECT_TRUE(keys.Find("p2name")->AsString().has_value());
        const auto& received = creator.Received();
        size_t keysAt = 0, startAt = 0;
        for (size_t i = 0; i < received.size(); ++i) {
            if (std::holds_alternative<PropertiesChangedMessage>(received[i]) && keysAt == 0) keysAt = i + 1;
            if (const auto* e = std::get_if<EventMessage>(&received[i]); e && e->code == Event::kStart)
                startAt = i + 1;
        }
        EXPECT_LT(keysAt, startAt);
        // A human who comes later finds the room closed.
        Client& late = fresh.Open("Bo#2", "77");
        late.Send(JoinRoomRequest{"room_1"});
        EXPECT_TRUE(late.All<JoinedRoomMessage>().empty());

        // The one device plays both sides: its ready starts the turns, its shots count in either turn.
        Raise(creator, Event::kReady);
        ASSERT_EQ(LastTurn(creator).idTrn, 1);
        EXPECT_TRUE(LastTurn(creator).p2Al);
        Raise(creator, Event::kShot, Encode(ShotEvent{}));
        Raise(creator, Event::kEndShot, Encode(EndShotEvent{true, Snapshot("0", "0")}));
        ASSERT_EQ(LastTurn(creator).idTrn, 2);
        // The bot's time-out: no shot message, only the end of the shot.
        fresh.Advance(20000);
        EXPECT_EQ(creator.Events(Event::kTimeUp).size(), 1u);
        Raise(creator, Event::kEndShot, Encode(EndShotEvent{true, Snapshot("2", "0")}));
        EXPECT_EQ(LastTurn(creator).gbTrn, 3);
        EXPECT_EQ(LastTurn(creator).lElem[0].pX, "2");
    }
}

TEST_F(GameControllerPluginTest, AJoinerBeforeTheWaitMeansNoBot) {
    ann = &CreateRoom(CreatorKeys(0, false));
    Raise(*ann, Event::kJoined);
    service.Advance(5000);
    bo = &JoinRoom();
    service.Advance(10000);
    EXPECT_TRUE(ann->Events(Event::kStart).empty()) << "waiting for the joiner's own joined event";
    Raise(*bo, Event::kJoined);
    EXPECT_EQ(ann->Events(Event::kStart).size(), 1u);
    for (const auto& change : ann->All<PropertiesChangedMessage>())
        EXPECT_EQ(change.changes.Find("vsIA"), nullptr);
}

TEST_F(GameControllerPluginTest, LeavingPracticeEndsTheMatchWithTheScore) {
    ann = &CreateRoom(CreatorKeys(4, true));
    Raise(*ann, Event::kJoined);
    Raise(*ann, Event::kReady);
    Raise(*ann, Event::kLeavePractice, Encode(LeavePracticeEvent{}));
    EXPECT_EQ(Score(*ann, 0), 0);
    EXPECT_TRUE(service.Reported("left the practice match"));

    // Outside practice the leave message ends nothing.
    ManualRealtime other;
    Client& c = other.Open("Ann#1", "41");
    RoomOptions options;
    options.plugins = {realtime::GameControllerPlugin::kName};
    c.Send(CreateRoomRequest{"room_2", kLobby, options, CreatorKeys(2, true)});
    Raise(c, Event::kJoined);
    Raise(c, Event::kReady);
    Raise(c, Event::kLeavePractice, Encode(LeavePracticeEvent{}));
    EXPECT_TRUE(c.Events(Event::kFinalScore).empty());
}

TEST_F(GameControllerPluginTest, TheFirstMatchesRunFromTheDevicesScript) {
    RoomProperties props = CreatorKeys(3, false);
    props.Set("matchsWins", 0);
    ann = &CreateRoom(props);
    Raise(*ann, Event::kJoined);
    EXPECT_EQ(ann->Events(Event::kStart).size(), 1u);
    Raise(*ann, Event::kReady);
    service.Advance(60000);
    EXPECT_EQ(ann->EventCodes(), (std::vector<uint8_t>{Event::kStart}));
}

TEST_F(GameControllerPluginTest, APracticeRoomOfANewPlayerIsABotMatch) {
    // Practice is a bot room whatever the creator's wins; the other types below two wins stay scripted.
    for (int32_t wins : {0, 1}) {
        ManualRealtime rooms;
        Client& c = rooms.Open("Ann#1", "41");
        RoomOptions options;
        options.plugins = {realtime::GameControllerPlugin::kName};
        // A new player's device asks for one seat and no bot.
        RoomProperties props = CreatorKeys(4, false);
        props.Set("matchsWins", wins);
        c.Send(CreateRoomRequest{"room_p", kLobby, options, std::move(props)});
        Raise(c, Event::kJoined);
        Raise(c, Event::kReady);
        EXPECT_EQ(c.Events(Event::kTurnState).size(), 1u) << wins << " wins";
        const auto changes = c.All<PropertiesChangedMessage>();
        ASSERT_FALSE(changes.empty());
        EXPECT_NE(changes.front().changes.Find("vsIA"), nullptr) << "the device learns of the bot";
        rooms.Advance(60000);
        EXPECT_GE(c.Events(Event::kTurnState).size(), 2u) << wins << " wins: the turn clock runs";
    }
}

TEST_F(GameControllerPluginTest, ARejoiningDeviceGetsTheStateTwiceAndAMissingSideTimesOut) {
    StartHumanMatch();
    PlayTurn(Snapshot("1", "2"), Snapshot("1", "2"));
    // Player 2 drops in its own turn: it is marked not alive, and its turn runs out on the clock.
    service.Drop(*bo);
    service.Advance(20000);
    EXPECT_EQ(ann->Events(Event::kTimeUp).size(), 1u);
    DataGameFromNet third = LastTurn(*ann);
    EXPECT_EQ(third.gbTrn, 3) << "nobody can shoot for the missing side";
    EXPECT_FALSE(third.p2Al);

    Client& back = service.Open("Bo#2", "77");
    back.Send(RejoinRoomRequest{"room_1", bo->rejoinToken()});
    const auto states = back.Events(Event::kRejoinState);
    ASSERT_EQ(states.size(), 2u);
    RejoinStateEvent rejoin;
    ASSERT_TRUE(Decode(states[1].payload, rejoin));
    EXPECT_EQ(rejoin.player, 2);
    DataGameFromNet state;
    ASSERT_TRUE(state.Read(rejoin.snapshot).Ok());
    EXPECT_EQ(state.gbTrn, 3);
    EXPECT_EQ(state.idTrn, 1);
    EXPECT_TRUE(state.p2Al);
    EXPECT_EQ(state.lElem[1].pX, "2");
    EXPECT_TRUE(ann->Events(Event::kRejoinState).empty());
}

TEST_F(GameControllerPluginTest, ADeviceBackDuringTheRestartIsWokenBeforeTheNextTurnState) {
    StartHumanMatch();
    PlayTurn(Snapshot("0", "0"), Snapshot("0", "0"));
    Raise(*bo, Event::kShot, Encode(ShotEvent{}));
    const std::string goal = Encode(GoalEvent{true, false, 2, GoalSnapshot(1, "7", "8")});
    Raise(*bo, Event::kGoal, goal);
    Raise(*ann, Event::kGoal, goal);
    service.Drop(*bo);
    Client& back = service.Open("Bo#2", "77");
    back.Send(RejoinRoomRequest{"room_1", bo->rejoinToken()});
    Raise(*ann, Event::kReady);
    // Its first event after the rejoin only wakes it, so the turn state comes second and is applied.
    EXPECT_EQ(back.EventCodes(), (std::vector<uint8_t>{Event::kRejoinState, Event::kTurnState}));
    EXPECT_EQ(LastTurn(back).gbTrn, 3);
    EXPECT_EQ(LastTurn(back).p1G, 1);
}

}  // namespace
