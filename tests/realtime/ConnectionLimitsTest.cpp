// The room service's port against clients that hold it up: connections that never say hello or leave a
// frame half sent are closed, the connection caps refuse one more, and a client that floods its room is
// slowed while the member who reads it gets everything.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/realtime/RealtimeServer.h"
#include "tests/support/HangGuard.h"
#include "tests/support/RawRoomClient.h"

namespace {

using namespace protocol;
using testing_support::RawRoomClient;

class ConnectionLimitsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        realtime::RealtimeConfig config;
        config.connectTimeoutMs = 300;
        config.frameTimeoutMs = 300;
        config.maxConnections = 6;
        config.maxConnectionsPerAddress = 4;
        config.maxMessagesPerSecond = 40;
        realtime::RealtimeServer::Options options;
        options.report = [this](const std::string& line) {
            std::lock_guard lock(mutex_);
            reports_.push_back(line);
        };
        auto started = realtime::RealtimeServer::Start(config, options);
        ASSERT_TRUE(started.Ok()) << started.Error();
        server = std::move(started).Value();
    }
    // The service reports from its own thread until it has stopped: stop it before the report list goes.
    void TearDown() override { server.reset(); }

    std::unique_ptr<RawRoomClient> Open() {
        auto c = std::make_unique<RawRoomClient>(server->port());
        EXPECT_TRUE(c->ok());
        return c;
    }
    // A round trip: the service answers a request it refuses, so the connection is open and served.
    static bool Served(RawRoomClient& c) {
        c.Send(JoinRoomRequest{"nowhere"});
        return c.Expect<OperationFailedMessage>().has_value();
    }
    bool Reported(const std::string& fragment) {
        std::lock_guard lock(mutex_);
        for (const std::string& line : reports_) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    std::unique_ptr<realtime::RealtimeServer> server;

  private:
    std::mutex mutex_;
    std::vector<std::string> reports_;
};

TEST_F(ConnectionLimitsTest, AConnectionWithoutHelloOrWithAHalfFrameIsClosed) {
    auto greeted = Open();
    ASSERT_TRUE(greeted->Hello("a#1"));
    auto silent = Open();
    auto halfHello = Open();
    halfHello->SendRaw(std::string("\x20\x00", 2));
    auto halfFrame = Open();
    ASSERT_TRUE(halfFrame->Hello("b#1"));
    halfFrame->SendRaw(std::string("\x10\x00\x00\x00\x07", 5));
    EXPECT_TRUE(silent->ClosedByPeer());
    EXPECT_TRUE(halfHello->ClosedByPeer());
    EXPECT_TRUE(halfFrame->ClosedByPeer());
    EXPECT_TRUE(Reported("sent no hello in time"));
    EXPECT_TRUE(Reported("left a frame unfinished in time"));
    // The one that said hello and sent whole frames is served past both deadlines.
    EXPECT_TRUE(Served(*greeted));
}

TEST_F(ConnectionLimitsTest, TheCapsRefuseOneMoreAndAClosedConnectionFreesItsPlace) {
    std::vector<std::unique_ptr<RawRoomClient>> open;
    for (int i = 0; i < 4; ++i) {
        open.push_back(Open());
        ASSERT_TRUE(open.back()->Hello("p#" + std::to_string(i)));
    }
    auto fourth = Open();
    EXPECT_TRUE(fourth->ClosedByPeer()) << "four from one address at most";
    EXPECT_TRUE(Reported("refusing a connection from 127.0.0.1"));
    open.front()->Close();
    open.erase(open.begin());
    // The service hears of the close in its own time: try until a place is free.
    const auto deadline = std::chrono::steady_clock::now() + testing_support::kHangGuard;
    bool admitted = false;
    while (!admitted && std::chrono::steady_clock::now() < deadline) {
        auto next = Open();
        admitted = next->Hello("q#1");
        if (admitted) open.push_back(std::move(next));
    }
    EXPECT_TRUE(admitted);
    for (auto& c : open) EXPECT_TRUE(Served(*c));
}

TEST_F(ConnectionLimitsTest, AFlooderIsSlowedAndItsReaderGetsEverything) {
    auto flooder = Open();
    auto reader = Open();
    ASSERT_TRUE(flooder->Hello("f#1"));
    ASSERT_TRUE(reader->Hello("r#1"));
    RoomOptions options;
    options.maxPlayers = 2;
    flooder->Send(CreateRoomRequest{"room_1", Lobby{"kickvaleLobby", LobbyType::SqlLobby}, options, {}});
    ASSERT_TRUE(flooder->Expect<JoinedRoomMessage>());
    reader->Send(JoinRoomRequest{"room_1"});
    ASSERT_TRUE(reader->Expect<JoinedRoomMessage>());
    ASSERT_TRUE(flooder->Expect<ActorJoinedMessage>());
    // Three seconds' worth of messages at once, in one write.
    constexpr int kEvents = 120;
    std::string burst;
    for (int i = 0; i < kEvents; ++i) {
        burst += EncodeFrame(ClientMessage{RaiseEventRequest{7, std::to_string(i) + std::string(2000, 'x')}});
    }
    ASSERT_TRUE(flooder->SendRaw(burst));
    for (int i = 0; i < kEvents; ++i) {
        auto event = reader->WaitFor<EventMessage>();
        ASSERT_TRUE(event) << "event " << i;
        EXPECT_EQ(event->payload.substr(0, std::to_string(i).size()), std::to_string(i));
    }
    EXPECT_TRUE(Reported("throttling a connection that sends too much"));
    EXPECT_TRUE(Served(*flooder)) << "throttled, not dropped";
    EXPECT_TRUE(Served(*reader));
}

}  // namespace
