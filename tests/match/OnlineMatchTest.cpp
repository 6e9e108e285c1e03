// One device in a match run by the match authority of a real room service on a loopback port: the bot
// match from the start to the bot's first turn, and a match against a scripted socket client that plays
// the other side.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "bot/IABehaviour.h"
#include "core/GameVersionManager.h"
#include "protocol/DataGameFromNet.h"
#include "protocol/MatchMessages.h"
#include "services/realtime/RealtimeServer.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/RawRoomClient.h"

namespace match_test {
namespace {

using namespace protocol;
using State = Structs::GameState;
using testing_support::RawRoomClient;
namespace Event = protocol::MatchEvent;

class OnlineMatchTest : public testing_support::MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        auto started = realtime::RealtimeServer::Start(realtime::RealtimeConfig{});
        ASSERT_TRUE(started.Ok()) << started.Error();
        server = std::move(started).Value();
        auto* version = gameManager->gameObject()->AddComponent<GameVersionManager>();
        version->urlPhoton = server->host();
        version->portPhoton = server->port();
        profile->idplayers = 41;
        Frame();
    }
    void TearDown() override {
        MatchTest::TearDown();
        server.reset();
    }

    bool Pump(const std::function<bool()>& condition) { return FramesUntil(condition); }
    // The Play button's road to a room, then the match's start message.
    bool PlayUntilTheStart() {
        director->gameState = State::Matchmaking;
        network->Connect();
        return Pump([&] { return director->vsIA || network->GetPlayerValue("initPos") != ""; });
    }
    // What the match preparation does after the start message, then the device's ready.
    void PrepareAndReady() {
        scene->gameObject()->SetActive(true);
        scene->Setup();
        if (scene->ball) scene->ball->Setup();
        director->gameState = State::ConnectingPlayers;
        director->idTurn = GameDirector::kNoTurnYet;
        director->numberCaps = 5;
        director->numberGlobalTurn = 1;
        director->numberGlobalTurnPrev = 0;
        director->numberCurrentTurn = 1;
        network->DoPlayerReady();
    }

    std::unique_ptr<realtime::RealtimeServer> server;
};

TEST_F(OnlineMatchTest, ABotMatchRunsFromTheStartToTheBotsTurn) {
    profile->stats_total_matches = 0;  // below the bot-room limit
    ASSERT_TRUE(PlayUntilTheStart());
    EXPECT_TRUE(director->vsIA);
    EXPECT_NE(network->GetPlayerValue("p2name"), "");
    EXPECT_EQ(network->GetPlayerValue("p2c0"), "1");
    DataGameFromNet init;
    ASSERT_TRUE(Pump([&] { return init.Read(network->GetPlayerValue("initPos")).Ok(); }));
    EXPECT_EQ(init.lElem.size(), 10u);

    PrepareAndReady();
    ASSERT_TRUE(Pump([&] { return director->gameState == State::StrategyPhase; }));
    EXPECT_EQ(director->idTurn, 1);
    EXPECT_EQ(director->numberGlobalTurn, 1);
    // The room's turn length for 0 cups and the shipped 20 turns.
    EXPECT_EQ(director->maxTurnTime, 21.0);
    EXPECT_EQ(director->remainTurns, 19);

    Cap(1, 3)->ShotWithDrag(engine::Vector2(0.0f, 20.0f));
    ASSERT_TRUE(Pump([&] { return director->idTurn == 2; })) << "the end of the shot brings the bot's turn";
    EXPECT_EQ(director->numberGlobalTurn, 2);
    EXPECT_EQ(director->gameState, State::StrategyPhase);
    EXPECT_TRUE(scene->iaController->doingTurn) << "the bot has its turn";
    EXPECT_TRUE(hud->checksumOk()) << "the authority sent back this device's own snapshot";
}

TEST_F(OnlineMatchTest, TheOpponentsSideIsPlayedByAScriptedClient) {
    profile->stats_total_matches = 50;  // past the bot rooms: a random join, then a room of its own
    director->gameState = State::Matchmaking;
    network->Connect();
    ASSERT_TRUE(Pump([&] { return network->IsJoined; }));
    RawRoomClient bo(server->port());
    ASSERT_TRUE(bo.Hello("Bo#2", "77"));
    bo.Send(JoinRandomRoomRequest{Lobby{"kickvaleLobby", LobbyType::SqlLobby}, "C0 = 0", 2});
    ASSERT_TRUE(bo.Expect<JoinedRoomMessage>());
    bo.Send(SetPropertiesRequest{{{"idp2", 77}, {"p2name", "Bo"}, {"p2lvl", 4}}});
    bo.Send(RaiseEventRequest{Event::kJoined, ""});
    ASSERT_TRUE(Pump([&] { return network->GetPlayerValue("initPos") != ""; }));
    EXPECT_FALSE(director->vsIA);
    EXPECT_EQ(scene->playerOpp->onlineData.lvl, "4");

    PrepareAndReady();
    bo.Send(RaiseEventRequest{Event::kReady, ""});
    // The opponent claims the match is over: the authority keeps it from the device.
    bo.Send(RaiseEventRequest{Event::kFinalScore, Encode(FinalScoreEvent{0, 3})});
    ASSERT_TRUE(Pump([&] { return director->gameState == State::StrategyPhase; }));
    EXPECT_EQ(director->idTurn, 1);

    Cap(1, 2)->ShotWithDrag(engine::Vector2(0.0f, 25.0f));
    auto shot = bo.WaitFor<EventMessage>();
    while (shot && shot->code != Event::kShot) shot = bo.WaitFor<EventMessage>();
    ASSERT_TRUE(shot);
    ShotEvent relayed;
    ASSERT_TRUE(Decode(shot->payload, relayed));
    EXPECT_EQ(relayed.cap, 2);
    EXPECT_EQ(relayed.direction, (Vec2{0.0f, 25.0f}));

    // The device's end of shot, then the opponent's, bring the opponent's turn with the device's pitch.
    ASSERT_TRUE(Pump([&] { return director->gameState == State::FinishingTurn; }));
    const std::string snapshot = network->dataGameFromNet.ToJson();
    const engine::Vector2 shooter = Cap(1, 2)->capPhysics->Position();
    bo.Send(RaiseEventRequest{Event::kEndShot, Encode(EndShotEvent{false, snapshot})});
    ASSERT_TRUE(Pump([&] { return director->idTurn == 2; }));
    EXPECT_EQ(director->numberGlobalTurn, 2);
    EXPECT_EQ(Cap(1, 2)->capPhysics->Position(), shooter)
        << "the authority sent back this device's own pitch";
    EXPECT_NE(director->gameState, State::FinishGame);
}

}  // namespace
}  // namespace match_test
