// The room client against the real room service on a loopback port.
#include "protocol/RoomClient.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "protocol/RoomErrors.h"
#include "services/realtime/RealtimeServer.h"
#include "tests/support/HangGuard.h"
#include "tests/support/RoomServer.h"

namespace {

using namespace protocol;
namespace Errors = protocol::RoomErrors;

// Rooms are created in this lobby and searched for in it, so both sides must name the same one.
const Lobby kLobby{"kickvaleLobby", LobbyType::SqlLobby};

// Records what the client told it.
struct Recorder : RoomClient::Listener {
    int connected = 0;
    // The code and the reason of each disconnection; the tests tell a refusal by the service from
    // a failed connection by the code.
    std::vector<std::pair<int32_t, std::string>> disconnections;
    std::vector<MessageType> joined;
    std::vector<std::pair<MessageType, int32_t>> failures;
    std::vector<int32_t> actorsJoined;
    // The actor's number, and whether its seat is kept for a rejoin.
    std::vector<std::pair<int32_t, bool>> actorsLeft;
    std::vector<EventMessage> events;
    std::vector<RemoteCallMessage> calls;
    std::vector<PropertiesChangedMessage> changes;

    void OnConnectedToMaster() override { ++connected; }
    void OnDisconnected(int32_t code, const std::string& reason) override {
        disconnections.emplace_back(code, reason);
    }
    void OnJoinedRoom(MessageType op) override { joined.push_back(op); }
    void OnOperationFailed(MessageType op, int32_t code, const std::string&) override {
        failures.emplace_back(op, code);
    }
    // The second argument is dropped, so a first join and a rejoin look alike here and tests tell
    // them apart by count.
    void OnActorJoined(const ActorInfo& a, bool) override { actorsJoined.push_back(a.actorNumber); }
    void OnActorLeft(int32_t a, bool kept) override { actorsLeft.emplace_back(a, kept); }
    void OnEvent(uint8_t code, int32_t sender, const std::string& payload) override {
        events.push_back({code, sender, payload});
    }
    void OnRemoteCall(const std::string& name, int32_t sender, const std::vector<RoomValue>& args) override {
        calls.push_back({name, sender, args});
    }
    void OnPropertiesChanged(int32_t sender, const RoomProperties& c) override {
        changes.push_back({sender, c});
    }
};

class RoomClientTest : public ::testing::Test {
  protected:
    // At a clock scale of 1 a seat is kept for a real hour: nothing expires while a test runs.
    void SetUp() override { StartService(1.0); }

    void StartService(double clockScale) {
        // The old service goes before the new one starts, so two never run side by side. Clients
        // have to connect again afterwards, to the port of the new service.
        server.reset();
        server = testing_support::StartRoomServer(clockScale);
        ASSERT_TRUE(server);
    }

    // Services both clients until the condition holds; false when the hang guard runs out first.
    bool Until(const std::function<bool()>& condition) {
        // Both clients are serviced before each look at the condition, so a test can wait for one
        // client's reaction to the other. The deadline only bounds a hang; a condition that comes
        // true ends the wait at once.
        const auto deadline = std::chrono::steady_clock::now() + testing_support::kHangGuard;
        while (std::chrono::steady_clock::now() < deadline) {
            a.Service();
            b.Service();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    bool Connect(RoomClient& client, Recorder& r, const std::string& nick, const std::string& userId) {
        // The recorder keeps counting over reconnections, so the wait is for one more than before.
        // Waiting for a count above 0 would end at once on a second connection.
        const int before = r.connected;
        return client.Connect("127.0.0.1", server->port(), "1.0", nick, userId) &&
               Until([&] { return r.connected > before; });
    }

    // a opens "room_1" and b joins it.
    bool BothInRoom() {
        // The order matters: the room must exist before b can join it by name, and a, being first,
        // takes actor number 1 and leaves 2 to b.
        return a.CreateRoom("room_1", kLobby, Options(), {{"C0", 0}}) && Until([&] { return a.InRoom(); }) &&
               b.JoinRoom("room_1") && Until([&] { return b.InRoom(); });
    }

    // A player's seat is kept for 3600000 ms, one hour before the clock scale. Only the listed
    // keys are offered to the lobby: the search below filters on C0 and C1, while idp1 is not
    // listed and reaches b once it is in the room.
    static RoomOptions Options() {
        RoomOptions o;
        o.maxPlayers = 2;
        o.playerTtlMs = 3600000;
        o.emptyRoomTtlMs = 60000;
        o.lobbyProperties = {"C0", "C1", "C2", "C4"};
        return o;
    }

    // Members are destroyed in reverse order: first the clients, then the recorders they point to,
    // and the service last.
    std::unique_ptr<realtime::RealtimeServer> server;
    Recorder ra, rb;
    RoomClient a{&ra};
    RoomClient b{&rb};
};

TEST_F(RoomClientTest, TwoClientsMeetInARoomAndTalk) {
    ASSERT_TRUE(Connect(a, ra, "Ann#1", "10"));
    ASSERT_TRUE(Connect(b, rb, "Bob#2", "20"));
    EXPECT_FALSE(a.RaiseEvent(1, "")) << "nothing is sent outside a room";
    // No room exists yet, so the search fails with a code. The request itself was accepted, and
    // the client stays connected and can try again.
    ASSERT_TRUE(b.JoinRandomRoom(kLobby, "C0 = 0", 2));
    ASSERT_TRUE(Until([&] { return !rb.failures.empty(); }));
    EXPECT_EQ(rb.failures[0], std::make_pair(MessageType::JoinRandomRoom, Errors::kNoMatchFound));
    EXPECT_EQ(b.state(), RoomClient::State::ConnectedToMaster);

    ASSERT_TRUE(a.CreateRoom("room_1", kLobby, Options(), {{"C0", 0}, {"C1", 480}, {"idp1", 10}}));
    EXPECT_FALSE(a.CreateRoom("room_2", kLobby, Options(), {})) << "one request at a time";
    ASSERT_TRUE(Until([&] { return a.InRoom(); }));
    EXPECT_EQ(ra.joined, std::vector<MessageType>{MessageType::CreateRoom});
    EXPECT_EQ(a.room()->actorNumber, 1);

    // The room was made with C0 at 0 and C1 at 480, so it passes both conditions.
    ASSERT_TRUE(b.JoinRandomRoom(kLobby, "C0 = 0 AND C1 >= 380", 2));
    // The answer to b and the notice to a arrive separately, so the wait covers both.
    ASSERT_TRUE(Until([&] { return b.InRoom() && !ra.actorsJoined.empty(); }));
    EXPECT_EQ(b.room()->actorNumber, 2);
    EXPECT_EQ(b.room()->properties.Find("idp1")->AsInt(), 10);
    EXPECT_EQ(ra.actorsJoined, std::vector<int32_t>{2});

    ASSERT_TRUE(b.SetRoomProperties({{"idp2", 20}, {"p2name", "Bob#2"}}));
    EXPECT_EQ(b.room()->properties.Find("idp2")->AsInt(), 20) << "the local copy changes at once";
    ASSERT_TRUE(b.RaiseEvent(1, ""));
    ASSERT_TRUE(b.CallRemote("SendExpression", {int32_t{4}}));
    // The two properties set together arrive as one change, hence a count of 1 and not 2.
    ASSERT_TRUE(
        Until([&] { return ra.events.size() == 1 && ra.calls.size() == 1 && ra.changes.size() == 1; }));
    EXPECT_EQ(a.room()->properties.Find("p2name")->AsString(), "Bob#2");
    EXPECT_EQ(ra.events[0].sender, 2);
    EXPECT_EQ(ra.calls[0].args[0].AsInt(), 4);
    // An event goes to the others in the room, not back to its sender.
    EXPECT_TRUE(rb.events.empty());

    a.Disconnect();
    ASSERT_TRUE(Until([&] { return !ra.disconnections.empty() && !rb.actorsLeft.empty(); }));
    EXPECT_EQ(a.state(), RoomClient::State::Disconnected);
    // The seat of actor 1 is reported as kept, because the room was made with a time to live for
    // its players.
    EXPECT_EQ(rb.actorsLeft[0], std::make_pair(1, true));
}

TEST_F(RoomClientTest, ADroppedClientRejoinsItsSeat) {
    ASSERT_TRUE(Connect(a, ra, "Ann#1", "10"));
    ASSERT_TRUE(Connect(b, rb, "Bob#2", "20"));
    ASSERT_TRUE(BothInRoom());

    b.Disconnect();
    ASSERT_TRUE(Until([&] { return !rb.disconnections.empty() && !ra.actorsLeft.empty(); }));
    ASSERT_TRUE(Connect(b, rb, "Bob#3", ""));
    // The room's name outlives the disconnection and the new connection, which is why RejoinRoom
    // takes no argument.
    EXPECT_EQ(b.lastRoomName(), "room_1");
    ASSERT_TRUE(b.RejoinRoom());
    // The two entries are b's first join and its return, so this also waits until a has heard of
    // the return.
    ASSERT_TRUE(Until([&] { return b.InRoom() && ra.actorsJoined.size() == 2; }));
    EXPECT_EQ(rb.joined.back(), MessageType::RejoinRoom);
    // The old seat comes back with its number; a fresh join would have shown another one.
    EXPECT_EQ(b.room()->actorNumber, 2);
    ASSERT_TRUE(a.RaiseEvent(4, "turn"));
    ASSERT_TRUE(Until([&] { return !rb.events.empty(); }));
    EXPECT_EQ(rb.events[0].payload, "turn");

    // Dropped for longer than the seat's hour (0.36 s at this scale): the rejoin is refused with its code.
    a.Disconnect();
    b.Disconnect();
    ASSERT_TRUE(Until([&] { return ra.disconnections.size() == 1 && rb.disconnections.size() == 2; }));
    StartService(0.0001);
    ASSERT_TRUE(Connect(a, ra, "Ann#1", "10"));
    ASSERT_TRUE(Connect(b, rb, "Bob#4", "20"));
    ASSERT_TRUE(BothInRoom());
    // The first half left an entry in this list. Clearing it makes the next wait look only at what
    // the new service reports.
    ra.actorsLeft.clear();
    b.Disconnect();
    ASSERT_TRUE(Until([&] { return rb.disconnections.size() == 3; }));
    // Waits for the notice that the seat is no longer kept. Without this wait the rejoin could
    // come within the 0.36 s and succeed.
    ASSERT_TRUE(Until([&] { return !ra.actorsLeft.empty() && !ra.actorsLeft.back().second; }));
    ASSERT_TRUE(Connect(b, rb, "Bob#5", ""));
    EXPECT_EQ(b.lastRoomName(), "room_1");
    ASSERT_TRUE(b.RejoinRoom());
    ASSERT_TRUE(Until([&] { return !rb.failures.empty(); }));
    EXPECT_EQ(rb.failures.back(), std::make_pair(MessageType::RejoinRoom, Errors::kSeatNotKept));
}

TEST_F(RoomClientTest, FailuresToConnectEndInADisconnection) {
    // Connect returns true although the version will be refused: it only starts the attempt, and
    // the outcome arrives through the listener.
    ASSERT_TRUE(a.Connect("127.0.0.1", server->port(), "0.9", "Ann#1"));
    ASSERT_TRUE(Until([&] { return !ra.disconnections.empty(); }));
    EXPECT_EQ(ra.disconnections[0].first, Errors::kVersionRefused);
    EXPECT_EQ(ra.connected, 0);

    // Nothing listens on the port once the service is gone.
    const int port = server->port();
    // The port was copied first, because server is null from here on.
    server.reset();
    ASSERT_TRUE(b.Connect("127.0.0.1", port, "1.0", "Bob#1"));
    ASSERT_TRUE(Until([&] { return !rb.disconnections.empty(); }));
    // The code is 0 when no service answered, unlike the refusal above, which carries a code from
    // RoomErrors.
    EXPECT_EQ(rb.disconnections[0].first, 0);
    EXPECT_EQ(b.state(), RoomClient::State::Disconnected);
}

}  // namespace
