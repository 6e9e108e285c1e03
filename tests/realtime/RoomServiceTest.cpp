// The room service through raw socket clients on a loopback port.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <tuple>

#include "protocol/RoomErrors.h"
#include "services/realtime/RealtimeServer.h"
#include "tests/support/HangGuard.h"
#include "tests/support/RawRoomClient.h"

namespace {

using namespace protocol;
using testing_support::RawRoomClient;
namespace Errors = protocol::RoomErrors;

// The type matters as well as the name: a random join with a filter is refused in a lobby of the
// default type.
const Lobby kSqlLobby{"kickvaleLobby", LobbyType::SqlLobby};

// A plugin that shows what a room plugin can do: it refuses rooms without "ok", drops events of code
// 200, answers event 201 from the room after a timer, and counts what it heard.
struct ProbePlugin : realtime::RoomPlugin {
    // The counters are static because the service makes the plugin objects through a factory, so a
    // test has no object to ask. SetUp zeroes them, or counts would carry over from one test to
    // the next.
    static inline int joins = 0;
    static inline int leaves = 0;
    static inline int closes = 0;

    // Returning false refuses the creation, and the text put in refusal reaches the client as the
    // message of its kPluginMismatch failure.
    bool OnCreate(realtime::RoomHost& room, std::string& refusal) override {
        if (!room.properties().Has("ok")) {
            refusal = "no ok";
            return false;
        }
        return true;
    }
    void OnJoin(realtime::RoomHost&, const ActorInfo&, bool) override { ++joins; }
    void OnLeave(realtime::RoomHost&, int32_t, bool) override { ++leaves; }
    Delivery OnEvent(realtime::RoomHost& room, int32_t sender, uint8_t code,
                     const std::string& payload) override {
        if (code == 200) return Delivery::Drop;
        if (code == 201) {
            // The payload and sender are copied into the callback, as the payload parameter is
            // only a reference and the timer fires after this call has returned. The room is held
            // by reference, so it must still exist then. The answer goes to the sender alone,
            // under code 202.
            room.StartTimer(1000, [&room, sender, payload] { room.SendEvent(202, payload, {sender}); });
            return Delivery::Drop;
        }
        return Delivery::Forward;
    }
    void OnClose(realtime::RoomHost&) override { ++closes; }
};

class RoomServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ProbePlugin::joins = ProbePlugin::leaves = ProbePlugin::closes = 0;
        Start(1.0);
    }

    // Also called by tests that need another clock scale. It destroys the running server first, so
    // clients made before the call belong to the old one and must be made again. Durations are
    // multiplied by clockScale: at 0.001 a minute lasts 60 ms.
    void Start(double clockScale) {
        server.reset();
        realtime::RealtimeConfig config;
        config.clockScale = clockScale;
        // Kept small so that a four-byte header is enough to announce a frame over the limit.
        config.maxFrameBytes = 4096;
        realtime::RealtimeServer::Options options;
        options.plugins.Register("ProbePlugin", [] { return std::make_unique<ProbePlugin>(); });
        auto started = realtime::RealtimeServer::Start(config, options);
        ASSERT_TRUE(started.Ok()) << started.Error();
        server = std::move(started).Value();
    }

    // Returns a client that has already completed its hello. With the default empty user id the
    // service makes one up.
    std::unique_ptr<RawRoomClient> Client(const std::string& nickname, const std::string& userId = {}) {
        auto c = std::make_unique<RawRoomClient>(server->port());
        EXPECT_TRUE(c->ok());
        EXPECT_TRUE(c->Hello(nickname, userId));
        return c;
    }

    static RoomOptions TwoSeats() {
        RoomOptions o;
        o.maxPlayers = 2;
        // Random joins can filter only on the keys listed here. Other properties are still seen by
        // the members of the room.
        o.lobbyProperties = {"C0", "C1", "C4"};
        return o;
    }

    // Creates a room; fails the test when the service does not seat the creator.
    static JoinedRoomMessage Create(RawRoomClient& c, const std::string& name, RoomOptions options,
                                    RoomProperties props = {}, Lobby lobby = kSqlLobby) {
        c.Send(CreateRoomRequest{name, lobby, options, props});
        auto joined = c.Expect<JoinedRoomMessage>();
        EXPECT_TRUE(joined.has_value()) << name;
        // ASSERT cannot be used in a function that returns a value, so a refused creation is
        // recorded above and the caller goes on with an empty message.
        return joined.value_or(JoinedRoomMessage{});
    }

    // For requests that are meant to be refused. The result is optional, so callers assert on it
    // before they read the code.
    static std::optional<OperationFailedMessage> Failure(RawRoomClient& c, const ClientMessage& request) {
        c.Send(request);
        return c.Expect<OperationFailedMessage>();
    }

    // Three members of one new room, each having heard of the ones after it; null ones on failure.
    std::tuple<std::unique_ptr<RawRoomClient>, std::unique_ptr<RawRoomClient>, std::unique_ptr<RawRoomClient>>
    ThreeInRoom(const std::string& room, const RoomOptions& options) {
        // Actor numbers follow the order of arrival, so a is 1, b is 2 and c is 3. Tests rely on
        // this when they check the sender of a message.
        auto a = Client("a#1");
        auto b = Client("b#1");
        auto c = Client("c#1");
        Create(*a, room, options, {{"C0", 0}});
        bool ok = true;
        for (auto* joiner : {b.get(), c.get()}) {
            joiner->Send(JoinRoomRequest{room});
            ok = ok && joiner->Expect<JoinedRoomMessage>().has_value();
        }
        // The creator hears of two arrivals, b of one and c of none. Reading them here leaves no
        // old notices in front of the messages a test expects next.
        ok = ok && a->Expect<ActorJoinedMessage>() && a->Expect<ActorJoinedMessage>() &&
             b->Expect<ActorJoinedMessage>();
        if (!ok) return {};
        return {std::move(a), std::move(b), std::move(c)};
    }

    // Waits (bounded by the hang guard) until the room exists or not.
    bool RoomExists(const std::string& name, bool wanted) {
        const auto deadline = std::chrono::steady_clock::now() + testing_support::kHangGuard;
        while (std::chrono::steady_clock::now() < deadline) {
            auto names = server->RoomNames();
            const bool present = std::find(names.begin(), names.end(), name) != names.end();
            if (present == wanted) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    std::unique_ptr<realtime::RealtimeServer> server;
};

TEST_F(RoomServiceTest, AnotherGameVersionIsRefusedWithItsCode) {
    RawRoomClient old(server->port());
    old.Send(ConnectRequest{"0.9", "Ann#1", ""});
    auto refused = old.Expect<OperationFailedMessage>();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->operation, MessageType::Connect);
    EXPECT_EQ(refused->code, Errors::kVersionRefused);
    // After a version refusal the service closes the connection, unlike other refusals, after
    // which the same client can send its next request.
    EXPECT_TRUE(old.ClosedByPeer());
    // The refusal quotes the start of the version it got, whole characters only.
    for (const std::string& version :
         {std::string(31, '9') + "\xC3\xA9", std::string(30, '9') + "\xE2\x82\xAC"}) {
        // Both versions are 33 bytes long: 31 nines and a two-byte character, or 30 nines and a
        // three-byte one. A cut after 32 bytes would fall inside that character, so the quote has
        // to end with the nines. The search for 30 nines and the closing quote mark fits both
        // cases.
        RawRoomClient other(server->port());
        other.Send(ConnectRequest{version, "Ann#1", ""});
        auto text = other.Expect<OperationFailedMessage>();
        ASSERT_TRUE(text);
        EXPECT_NE(text->message.find(std::string(30, '9') + "' is not"), std::string::npos) << text->message;
    }

    RawRoomClient current(server->port());
    current.Send(ConnectRequest{"1.0", "Ann#1", ""});
    auto hello = current.Expect<ConnectedMessage>();
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->userId.size(), 32u) << "an empty user id is made up by the service";
}

TEST_F(RoomServiceTest, RandomJoinTakesTheLowestMatchingRoomByFilterOrder) {
    struct Room {
        const char* name;
        int32_t c0, c1;
        bool visible;
        bool open;
    };
    // The filter below takes C0 = 0 and C1 from 380 to 580, which leaves r390, r420 and r500.
    // "hidden" at 381 and "closed" at 382 would come first if their flags were ignored, "bot"
    // differs in C0, and r370 and r600 lie just outside the band. The rooms are not listed in
    // order of C1, so age alone would give another result.
    const Room rooms[] = {
        {"r500", 0, 500, true, true},    {"r420", 0, 420, true, true}, {"r600", 0, 600, true, true},
        {"r390", 0, 390, true, true},    {"bot", 2, 395, true, true},  {"hidden", 0, 381, false, true},
        {"closed", 0, 382, true, false}, {"r370", 0, 370, true, true},
    };
    std::vector<std::unique_ptr<RawRoomClient>> creators;
    for (const Room& r : rooms) {
        // Each room has its own creator, and the clients are kept in the vector so that their
        // seats stay taken until the test ends.
        creators.push_back(Client(std::string("c#") + r.name));
        RoomOptions o = TwoSeats();
        o.isVisible = r.visible;
        o.isOpen = r.open;
        Create(*creators.back(), r.name, o, {{"C0", r.c0}, {"C1", r.c1}, {"C4", 0}, {"p1name", r.name}});
    }
    const std::string filter = "C0 = 0 AND C4 = 0 AND C1 <= 580 AND C1 >= 380 ORDER BY C1 ASC";
    // Each join fills the second and last seat of a room, so the same filter yields the next
    // higher C1 every time: 390, 420, 500.
    for (const char* expected : {"r390", "r420", "r500"}) {
        auto joiner = Client("j#1");
        joiner->Send(JoinRandomRoomRequest{kSqlLobby, filter, 2, MatchmakingMode::FillRoom});
        auto joined = joiner->Expect<JoinedRoomMessage>();
        ASSERT_TRUE(joined) << expected;
        EXPECT_EQ(joined->roomName, expected);
        EXPECT_EQ(joined->actorNumber, 2);
        creators.push_back(std::move(joiner));
    }
    // Every room in the band is full now: none.
    auto late = Client("j#2");
    auto none = Failure(*late, JoinRandomRoomRequest{kSqlLobby, filter, 2, MatchmakingMode::FillRoom});
    ASSERT_TRUE(none);
    EXPECT_EQ(none->code, Errors::kNoMatchFound);
    // Another room size or another lobby finds nothing either.
    auto other = Failure(*late, JoinRandomRoomRequest{kSqlLobby, "C1 >= 600", 4, MatchmakingMode::FillRoom});
    ASSERT_TRUE(other);
    EXPECT_EQ(other->code, Errors::kNoMatchFound);
    auto lobby =
        Failure(*late, JoinRandomRoomRequest{Lobby{"elsewhere", LobbyType::SqlLobby}, "C1 >= 600", 2});
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->code, Errors::kNoMatchFound);
    // Without an order the fullest, then the oldest room is taken.
    late->Send(JoinRandomRoomRequest{kSqlLobby, "C1 >= 600", 2, MatchmakingMode::FillRoom});
    // r600 is the only room with a C1 of 600 or more. That it is found now shows the two failures
    // before came from the size and the lobby, not from the filter.
    auto r600 = late->Expect<JoinedRoomMessage>();
    ASSERT_TRUE(r600);
    EXPECT_EQ(r600->roomName, "r600");
}

// Each refusal must leave both the room and the connection usable, which the successful join by
// the same client at the end proves.
TEST_F(RoomServiceTest, RandomJoinRefusesBadFiltersWithoutTouchingRooms) {
    auto creator = Client("a#1");
    Create(*creator, "room_1", TwoSeats(), {{"C0", 0}, {"C1", 100}, {"C4", 0}});
    auto joiner = Client("b#1");
    for (const char* filter :
         {"C0 = 0 OR 1 = 1", "C0 = 0; DELETE FROM rooms", "p1name = 'x'", "C1 >= 0 ORDER BY C1 DESC"}) {
        auto refused = Failure(*joiner, JoinRandomRoomRequest{kSqlLobby, filter, 2});
        ASSERT_TRUE(refused) << filter;
        EXPECT_EQ(refused->code, Errors::kBadFilter) << filter;
    }
    // A filter needs an SQL lobby.
    auto plain =
        Failure(*joiner, JoinRandomRoomRequest{Lobby{"kickvaleLobby", LobbyType::Default}, "C0 = 0", 2});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->code, Errors::kBadFilter);
    // Keys a room does not show in the lobby cannot be filtered on.
    auto hidden = Failure(*joiner, JoinRandomRoomRequest{kSqlLobby, "C2 = 5", 2});
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->code, Errors::kNoMatchFound);
    joiner->Send(JoinRandomRoomRequest{kSqlLobby, "C0 = 0", 2});
    auto joined = joiner->Expect<JoinedRoomMessage>();
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->roomName, "room_1");
}

TEST_F(RoomServiceTest, JoinsByNameWithTheRoomsRules) {
    auto a = Client("a#1", "1");
    RoomOptions o = TwoSeats();
    // With this option the members see each other's user ids, which the checks on "1" and "2"
    // below depend on.
    o.publishUserId = true;
    // An invisible room is left out of random joins but can still be joined by anyone who knows
    // its name.
    o.isVisible = false;
    Create(*a, "room_1_2_7", o, {{"C0", 1}, {"idp1", 1}});
    auto b = Client("b#1", "2");
    b->Send(JoinRoomRequest{"room_1_2_7"});
    auto joined = b->Expect<JoinedRoomMessage>();
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->properties.Find("idp1")->AsInt(), 1);
    ASSERT_EQ(joined->actors.size(), 2u);
    EXPECT_EQ(joined->actors[0].userId, "1");
    EXPECT_EQ(joined->actors[0].nickname, "a#1");
    auto arrived = a->Expect<ActorJoinedMessage>();
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->actor.actorNumber, 2);
    EXPECT_EQ(arrived->actor.userId, "2");

    auto c = Client("c#1", "3");
    auto failed = Failure(*c, JoinRoomRequest{"room_1_2_7"});
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->code, Errors::kRoomFull);
    failed = Failure(*c, JoinRoomRequest{"nowhere"});
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->code, Errors::kNoSuchRoom);
    // The joiner closes the room: no one else gets in even with a free seat.
    b->Send(SetRoomFlagsRequest{false, false});
    b->Send(LeaveRoomRequest{false});
    ASSERT_TRUE(a->WaitFor<ActorLeftMessage>());
    failed = Failure(*c, JoinRoomRequest{"room_1_2_7"});
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->code, Errors::kRoomClosed);
    // Nor once the creator opens it again: a closed room stays closed.
    a->Send(SetRoomFlagsRequest{true, true});
    // (a request the service refuses, so that a knows the flags were handled)
    ASSERT_TRUE(Failure(*a, SetPropertiesRequest{{{"", 1}}}));
    // One seat is free at this point, so kRoomClosed cannot be confused with a full room.
    failed = Failure(*c, JoinRoomRequest{"room_1_2_7"});
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->code, Errors::kRoomClosed);
    // Creating a room whose name is taken, or naming a plugin the service lacks, fails.
    failed = Failure(*c, CreateRoomRequest{"room_1_2_7", kSqlLobby, TwoSeats(), {}});
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->code, Errors::kRoomNameTaken);
    RoomOptions unknownPlugin = TwoSeats();
    unknownPlugin.plugins = {"NoSuchPlugin"};
    failed = Failure(*c, CreateRoomRequest{"room_x", kSqlLobby, unknownPlugin, {}});
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->code, Errors::kPluginMismatch);
    // SetUp registers only ProbePlugin, yet this name is accepted: the service brings the match
    // authority with it.
    RoomOptions authority = TwoSeats();
    authority.plugins = {"GameControllerPlugin"};
    EXPECT_EQ(Create(*c, "room_y", authority).roomName, "room_y");
}

TEST_F(RoomServiceTest, EventsCallsAndPropertiesReachOnlyTheOthersWithTheSender) {
    RoomOptions o;
    o.maxPlayers = 3;
    auto [a, b, c] = ThreeInRoom("room_1", o);
    ASSERT_TRUE(a && b && c);

    // The length is passed explicitly because the payload contains zero bytes, and a string built
    // from the bare literal would end at the first one. This also shows that payloads are relayed
    // as raw bytes.
    const std::string payload("\x02\x00\x00\x00\x07", 5);
    b->Send(RaiseEventRequest{10, payload});
    for (auto* other : {a.get(), c.get()}) {
        auto event = other->Expect<EventMessage>();
        ASSERT_TRUE(event);
        EXPECT_EQ(event->code, 10);
        EXPECT_EQ(event->sender, 2);
        EXPECT_EQ(event->payload, payload);
    }
    // The arguments mix integers and vectors, and both their number and a vector's value must
    // survive the relay.
    c->Send(RemoteCallRequest{"UpdateAim", {int32_t{1}, int32_t{3}, Vec2{1.5f, -2.0f}, Vec2{0.0f, 4.25f}}});
    for (auto* other : {a.get(), b.get()}) {
        auto call = other->Expect<RemoteCallMessage>();
        ASSERT_TRUE(call);
        EXPECT_EQ(call->name, "UpdateAim");
        EXPECT_EQ(call->sender, 3);
        ASSERT_EQ(call->args.size(), 4u);
        EXPECT_EQ(call->args[2].AsVector2(), (Vec2{1.5f, -2.0f}));
    }
    a->Send(SetPropertiesRequest{{{"p1c0", 12}, {"initPos", "{}"}}});
    for (auto* other : {b.get(), c.get()}) {
        auto changed = other->Expect<PropertiesChangedMessage>();
        ASSERT_TRUE(changed);
        EXPECT_EQ(changed->sender, 1);
        EXPECT_EQ(changed->changes.Find("p1c0")->AsInt(), 12);
    }
    // Checked after the events, calls and properties have all gone out, so a single echo or
    // duplicate of any of them would be noticed here.
    EXPECT_TRUE(a->Quiet()) << "a sender hears nothing of its own messages";
    EXPECT_TRUE(b->Quiet());
    EXPECT_TRUE(c->Quiet());

    // Outside a room events are refused, and the connection stays.
    auto lone = Client("d#1");
    auto refused = Failure(*lone, RaiseEventRequest{3, ""});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, Errors::kNotAllowedNow);
}

TEST_F(RoomServiceTest, ARejoinInsideTheSeatTtlKeepsTheSeatAndOneAfterItIsRefused) {
    RoomOptions o = TwoSeats();
    o.playerTtlMs = 3600000;
    o.emptyRoomTtlMs = 60000;
    // Two members of room_1; the second one's seat.
    auto seated = [&](std::unique_ptr<RawRoomClient>& a, std::unique_ptr<RawRoomClient>& b) {
        // Fills the caller's two pointers and returns b's seat, whose rejoinToken is needed later.
        // The notice of b's arrival is read here, so the next message a gets is about b leaving.
        a = Client("a#1", "11");
        b = Client("b#1", "22");
        Create(*a, "room_1", o, {{"idp1", 11}});
        b->Send(JoinRoomRequest{"room_1"});
        auto seat = b->Expect<JoinedRoomMessage>();
        EXPECT_TRUE(a->Expect<ActorJoinedMessage>());
        return seat;
    };
    {
        // At this scale the seat is kept for an hour of real time: the rejoin always comes inside it.
        std::unique_ptr<RawRoomClient> a, b;
        auto seat = seated(a, b);
        ASSERT_TRUE(seat);
        // The connection is closed without a leave request. The service treats that as a drop and
        // holds the seat for playerTtlMs.
        b->Close();
        auto left = a->Expect<ActorLeftMessage>();
        ASSERT_TRUE(left);
        EXPECT_EQ(left->actorNumber, 2);
        EXPECT_TRUE(left->seatKept);

        // The returning client has another nickname and gives no user id, so the token alone
        // proves its claim to the seat. A wrong token first is refused but does not use the seat
        // up.
        auto back = Client("b#2");
        // Someone without the seat's token gets nothing.
        auto wrong = Failure(*back, RejoinRoomRequest{"room_1", "not-the-token"});
        ASSERT_TRUE(wrong);
        EXPECT_EQ(wrong->code, Errors::kSeatNotKept);
        back->Send(RejoinRoomRequest{"room_1", seat->rejoinToken});
        auto rejoined = back->Expect<JoinedRoomMessage>();
        ASSERT_TRUE(rejoined);
        // The member gets its old number 2 back instead of a new one, and the others see the
        // return marked as rejoined.
        EXPECT_EQ(rejoined->actorNumber, 2);
        EXPECT_EQ(rejoined->operation, MessageType::RejoinRoom);
        EXPECT_EQ(rejoined->properties.Find("idp1")->AsInt(), 11);
        auto returned = a->Expect<ActorJoinedMessage>();
        ASSERT_TRUE(returned);
        EXPECT_TRUE(returned->rejoined);
        // A rejoined member that drops again keeps its seat again.
        back->Close();
        auto again = a->Expect<ActorLeftMessage>();
        ASSERT_TRUE(again);
        EXPECT_TRUE(again->seatKept);
    }

    // An hour of seat is 360 ms at this scale. Dropped and left to expire: the others hear the seat is
    // gone, the rejoin is refused.
    Start(0.0001);
    // Start replaced the server, so room_1 and its members have to be set up again with fresh
    // clients and a new token.
    std::unique_ptr<RawRoomClient> a, b;
    auto seat = seated(a, b);
    ASSERT_TRUE(seat);
    b->Close();
    // One drop gives two notices: this one when the connection ends, and a second with seatKept
    // false when the seat expires. Waiting for the second makes sure the rejoin below comes too
    // late.
    ASSERT_TRUE(a->Expect<ActorLeftMessage>());
    auto gone = a->Expect<ActorLeftMessage>();
    ASSERT_TRUE(gone);
    EXPECT_FALSE(gone->seatKept);
    auto late = Client("b#3");
    auto refused = Failure(*late, RejoinRoomRequest{"room_1", seat->rejoinToken});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, Errors::kSeatNotKept);
}

TEST_F(RoomServiceTest, AnEmptyRoomIsGoneAfterItsTtl) {
    // 60 s of empty room is 60 ms here.
    Start(0.001);
    RoomOptions o = TwoSeats();
    o.emptyRoomTtlMs = 60000;
    auto a = Client("a#1");
    Create(*a, "room_1", o);
    a->Send(LeaveRoomRequest{false});
    // Waits until the service has removed the room, so the join below cannot arrive within the TTL
    // and succeed.
    EXPECT_TRUE(RoomExists("room_1", false));
    auto failed = Failure(*a, JoinRoomRequest{"room_1"});
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->code, Errors::kNoSuchRoom);

    // Someone arriving inside the TTL keeps the room: five minutes of real time, which the arrival is
    // always inside.
    Start(1.0);
    // The old client was connected to the server that Start has just replaced.
    a = Client("a#1");
    RoomOptions longer = TwoSeats();
    longer.emptyRoomTtlMs = 300000;
    Create(*a, "room_2", longer);
    a->Send(LeaveRoomRequest{false});
    auto b = Client("b#1");
    b->Send(JoinRoomRequest{"room_2"});
    auto joined = b->Expect<JoinedRoomMessage>();
    ASSERT_TRUE(joined);
    // The creator had number 1 and has left, yet the next member gets 2, so a number refers to one
    // member for as long as the room lives.
    EXPECT_EQ(joined->actorNumber, 2) << "actor numbers are never reused";
    EXPECT_TRUE(RoomExists("room_2", true));
}

TEST_F(RoomServiceTest, ABadFrameDropsOnlyItsSender) {
    RoomOptions o;
    // With a seat TTL the dropped client's seat is kept, which the notices below are checked for.
    // maxPlayers stays at its default, since two seats would not do: three members remain while a
    // fourth client joins for each case.
    o.playerTtlMs = 60000;
    auto [a, b, c] = ThreeInRoom("room_1", o);
    ASSERT_TRUE(a && b && c);

    struct Case {
        const char* what;
        std::string bytes;
    };
    // The first two entries are bare headers, one announcing more than the 4096 bytes allowed and
    // one announcing nothing. The next four have a correct frame around bad contents. The last two
    // are well-formed messages that a client may not send at that point. The literal of the
    // truncated event is split because "ab" would otherwise be read as part of the hex escape
    // before it.
    const Case cases[] = {
        {"oversized header", std::string("\xff\xff\x00\x00", 4)},
        {"empty frame", std::string("\x00\x00\x00\x00", 4)},
        {"unknown type", platform::FrameAssembler::Frame("\x63")},
        {"truncated event", platform::FrameAssembler::Frame(std::string("\x07\x0a\x05"
                                                                        "ab",
                                                                        5))},
        {"trailing bytes", platform::FrameAssembler::Frame(std::string("\x06\x00\x00", 3))},
        {"bad boolean", platform::FrameAssembler::Frame(std::string("\x06\x02", 2))},
        {"service message", EncodeFrame(ServiceMessage{EventMessage{1, 0, ""}})},
        {"second hello", EncodeFrame(ClientMessage{ConnectRequest{"1.0", "x", ""}})},
    };
    for (const Case& bad : cases) {
        // A new client for each case, as the service closes the connection that sent the bad
        // frame.
        auto d = Client("d#1");
        d->Send(JoinRoomRequest{"room_1"});
        ASSERT_TRUE(d->Expect<JoinedRoomMessage>()) << bad.what;
        for (auto* member : {a.get(), b.get(), c.get()})
            ASSERT_TRUE(member->Expect<ActorJoinedMessage>()) << bad.what;
        d->SendRaw(bad.bytes);
        EXPECT_TRUE(d->ClosedByPeer()) << bad.what;
        for (auto* member : {a.get(), b.get(), c.get()}) {
            auto left = member->Expect<ActorLeftMessage>();
            ASSERT_TRUE(left) << bad.what;
            // A protocol error counts as a drop, not as leaving, so the seat is held here as well.
            EXPECT_TRUE(left->seatKept) << bad.what;
        }
        // The others go on talking.
        a->Send(RaiseEventRequest{3, ""});
        // Reading the event from both members proves the room still works, and leaves their queues
        // empty for the next case.
        ASSERT_TRUE(b->Expect<EventMessage>()) << bad.what;
        ASSERT_TRUE(c->Expect<EventMessage>()) << bad.what;
    }
    // Before the hello any other message is a protocol error too.
    RawRoomClient early(server->port());
    early.Send(JoinRoomRequest{"room_1"});
    EXPECT_TRUE(early.ClosedByPeer());
}

TEST_F(RoomServiceTest, APluginSeesTheRoomAndCanHoldOrAnswerMessages) {
    // The plugin's one-second timer runs on the scaled clock: 10 ms.
    Start(0.01);
    RoomOptions o = TwoSeats();
    o.plugins = {"ProbePlugin"};
    auto a = Client("a#1");
    // The room has no "ok" property, so OnCreate refuses it. The name stays free, and the same
    // client can create room_1 right after.
    auto refused = Failure(*a, CreateRoomRequest{"room_1", kSqlLobby, o, {}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, Errors::kPluginMismatch);
    EXPECT_EQ(refused->message, "no ok");

    Create(*a, "room_1", o, {{"ok", true}});
    auto b = Client("b#1");
    b->Send(JoinRoomRequest{"room_1"});
    ASSERT_TRUE(b->Expect<JoinedRoomMessage>());
    ASSERT_TRUE(a->Expect<ActorJoinedMessage>());

    a->Send(RaiseEventRequest{200, "held"});
    a->Send(RaiseEventRequest{201, "later"});
    a->Send(RaiseEventRequest{3, "passed"});
    // The first event b gets is the third one sent, so codes 200 and 201 were both held back from
    // it.
    auto passed = b->Expect<EventMessage>();
    ASSERT_TRUE(passed);
    EXPECT_EQ(passed->payload, "passed");
    auto answer = a->Expect<EventMessage>();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->code, 202);
    // The answer comes from the room itself, not from a member, and reaches only the client that
    // raised event 201.
    EXPECT_EQ(answer->sender, kRoomActor);
    EXPECT_EQ(answer->payload, "later");
    // Asked only after a has its answer, when the timer has fired, so a copy sent to b as well
    // would be noticed.
    EXPECT_TRUE(b->Quiet());

    a->Send(LeaveRoomRequest{false});
    b->Send(LeaveRoomRequest{false});
    // The counters are read only once the room is gone, since leaving and closing are handled by
    // the service after the two sends return.
    EXPECT_TRUE(RoomExists("room_1", false));
    // The creator counts as a join, which makes two with b. The refused creation adds nothing to
    // joins or closes.
    EXPECT_EQ(ProbePlugin::joins, 2);
    EXPECT_EQ(ProbePlugin::leaves, 2);
    EXPECT_EQ(ProbePlugin::closes, 1);
}

}  // namespace
