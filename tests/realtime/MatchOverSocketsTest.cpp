// A short match run by the match authority of a real room service between two scripted socket clients:
// the start, both turns with their relayed shot, the snapshot that counts, and the final score.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "protocol/DataGameFromNet.h"
#include "protocol/MatchMessages.h"
#include "services/realtime/GameControllerPlugin.h"
#include "services/realtime/RealtimeServer.h"
#include "tests/support/RawRoomClient.h"

namespace {

using namespace protocol;
using testing_support::RawRoomClient;
namespace Event = protocol::MatchEvent;

// Ann's connection also carries the notice that Bo joined, which the test never reads on its own,
// so this uses WaitFor rather than Expect.
std::optional<EventMessage> NextEvent(RawRoomClient& c) {
    return c.WaitFor<EventMessage>();
}

// The element goes in before the checksum is taken, because chk is computed from the state as it
// then stands. A field changed after that would no longer agree with it.
std::string Snapshot(const char* x) {
    DataGameFromNet s;
    ElementData e;
    e.idP = 1;
    e.pX = x;
    s.lElem = {e};
    s.chk = s.CalculateChecksum().value();
    return s.ToJson();
}

// The state is wrapped twice: the payload decodes to a TurnStateEvent, whose snapshot text is then
// read into the state. A function that returns a value cannot use ASSERT, so after a bad decode
// the caller's checks still run on whatever was filled in.
DataGameFromNet TurnOf(const EventMessage& e) {
    TurnStateEvent turn;
    DataGameFromNet state;
    EXPECT_TRUE(Decode(e.payload, turn));
    EXPECT_TRUE(state.Read(turn.snapshot).Ok());
    return state;
}

TEST(MatchOverSocketsTest, TwoClientsPlayAShortMatchToItsFinalScore) {
    auto started = realtime::RealtimeServer::Start(realtime::RealtimeConfig{});
    ASSERT_TRUE(started.Ok()) << started.Error();
    auto server = std::move(started).Value();
    RawRoomClient ann(server->port());
    RawRoomClient bo(server->port());
    ASSERT_TRUE(ann.Hello("Ann#1", "41"));
    ASSERT_TRUE(bo.Hello("Bo#2", "77"));

    RoomOptions options;
    options.maxPlayers = 2;
    options.plugins = {realtime::GameControllerPlugin::kName};
    options.playerTtlMs = 60000;
    // With gameTurns 2 and extendedTurns 0 the match ends after one shot from each side. No goal
    // is scored, so maxGoals plays no part.
    const RoomProperties props{{"vsIA", false},        {"C0", 0},        {"matchsWins", 4},
                               {"normalTurnTime", 30}, {"gameTurns", 2}, {"extendedTurns", 0},
                               {"maxGoals", 3},        {"waitIA", 60}};
    ann.Send(CreateRoomRequest{"room_7", Lobby{"kickvaleLobby", LobbyType::SqlLobby}, options, props});
    ASSERT_TRUE(ann.Expect<JoinedRoomMessage>());
    bo.Send(JoinRoomRequest{"room_7"});
    ASSERT_TRUE(bo.Expect<JoinedRoomMessage>());
    // Both clients announce themselves before either waits for the start, and both have answered
    // kReady before the first turn state is awaited.
    ann.Send(RaiseEventRequest{Event::kJoined, ""});
    bo.Send(RaiseEventRequest{Event::kJoined, ""});
    for (RawRoomClient* c : {&ann, &bo}) {
        auto start = NextEvent(*c);
        ASSERT_TRUE(start);
        EXPECT_EQ(start->code, Event::kStart);
        c->Send(RaiseEventRequest{Event::kReady, ""});
    }

    // The entry at turn - 1 is reported at the end of that turn. "1.25" comes back in the state
    // that opens turn 2, while "-3.5" closes the last turn and is followed by the score.
    const char* positions[] = {"1.25", "-3.5"};
    for (int32_t turn = 1; turn <= 2; ++turn) {
        SCOPED_TRACE(turn);
        RawRoomClient& shooter = turn == 1 ? ann : bo;
        RawRoomClient& other = turn == 1 ? bo : ann;
        for (RawRoomClient* c : {&ann, &bo}) {
            auto state = NextEvent(*c);
            ASSERT_TRUE(state);
            ASSERT_EQ(state->code, Event::kTurnState);
            const DataGameFromNet s = TurnOf(*state);
            EXPECT_EQ(s.gbTrn, turn);
            EXPECT_EQ(s.idTrn, turn);
            // The 30 comes from the room property normalTurnTime, so this shows that the
            // properties set at creation reach the turn state.
            EXPECT_EQ(s.maxTime, 30);
            // Turn 1 opens before any snapshot was reported, so there is no earlier position to
            // compare.
            if (turn == 2) {
                ASSERT_EQ(s.lElem.size(), 1u);
                EXPECT_EQ(s.lElem[0].pX, positions[0]);
            }
        }
        const std::string shot = Encode(ShotEvent{turn, {0, 30}, {}, {}});
        shooter.Send(RaiseEventRequest{Event::kShot, shot});
        auto relayed = NextEvent(other);
        ASSERT_TRUE(relayed);
        EXPECT_EQ(relayed->code, Event::kShot);
        // The relayed payload must equal the sent one byte for byte. An echo to the shooter would
        // show up too, as its next event has to be a turn state or the final score.
        EXPECT_EQ(relayed->payload, shot);
        // Both sides report the end of the shot with the same positions. The flag is true for the
        // shooter and false for the other.
        shooter.Send(
            RaiseEventRequest{Event::kEndShot, Encode(EndShotEvent{true, Snapshot(positions[turn - 1])})});
        other.Send(
            RaiseEventRequest{Event::kEndShot, Encode(EndShotEvent{false, Snapshot(positions[turn - 1])})});
    }
    for (RawRoomClient* c : {&ann, &bo}) {
        auto end = NextEvent(*c);
        ASSERT_TRUE(end);
        EXPECT_EQ(end->code, Event::kFinalScore);
        EXPECT_EQ(end->payload, Encode(FinalScoreEvent{0, 0}));
        EXPECT_TRUE(c->Quiet()) << "each message came once";
    }
}

}  // namespace
