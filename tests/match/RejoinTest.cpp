// A match that loses its room connection: the connection-lost panel, the states a drop leaves alone, the
// first authority event after the rejoin that only wakes the device, the rejoin state of the other player,
// the refused rejoins and the waiting-for-the-opponent counter.
#include <gtest/gtest.h>

#include <string>

#include "bot/IABehaviour.h"
#include "core/EventsManager.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "engine/ui/UILabel.h"
#include "match/PanelConnectionLost.h"
#include "match/WaitingOpponent.h"
#include "protocol/DataGameFromNet.h"
#include "protocol/RoomErrors.h"
#include "tests/support/MatchFixture.h"

namespace match_test {
namespace {

using State = Structs::GameState;
using Turn = testing_support::ScriptedAuthority::TurnState;

// Simulates room drops on one device by calling the network director's OnDisconnected directly,
// then sends authority events and checks the game state, the connection-lost panel and the
// reconnect-turn event. SetUp hangs a new panel on the hud and subscribes a counter to
// OnReconnectTurn. Most tests start from a prepared match that has received its first turn state,
// because a drop in NoGame or FinishGame starts no rejoin. Frames run at 30 per second, so
// Frames(30) lets one second pass.
class RejoinTest : public testing_support::MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        lost = PanelConnectionLost::Create(hud->gameObject());
        hud->panelConnectionLost = lost;
        EventsManager::OnReconnectTurn.Add(this, &RejoinTest::Reconnected);
    }
    void TearDown() override {
        // The handler is bound to this fixture, so it is removed before the base class tears the
        // match down; left subscribed, a later cast would call into a destroyed test.
        EventsManager::OnReconnectTurn.Remove(this, &RejoinTest::Reconnected);
        MatchTest::TearDown();
    }
    void Reconnected() { ++reconnectTurns; }

    // A match in its first turn whose connection then drops; the device is back in the room.
    void DropAndRejoin() {
        PrepareMatch();
        authority.SendTurnState(authority.FirstTurn(1));
        network->OnDisconnected(0, "test drop");
        // Being connected again does not end the Disconnected state. That takes the first
        // authority event, which the tests send themselves.
        authority.Connect();
        Frame();
    }

    PanelConnectionLost* lost = nullptr;
    int reconnectTurns = 0;
};

TEST_F(RejoinTest, ADropInAMatchCoversThePitchAndMarksTheLocalSideGone) {
    DropAndRejoin();
    EXPECT_EQ(director->gameState, State::Disconnected);
    EXPECT_TRUE(lost->isShowing);
    EXPECT_FALSE(Side(1)->IsAlive());
    EXPECT_EQ(lost->iconWifi->spriteName(), "InternetProblem");
    // The room connection is already back at this point, yet the icon still shows the problem; it
    // is this call that swaps the icon and hides the label.
    lost->Connected();
    EXPECT_EQ(lost->iconWifi->spriteName(), "InternetConnected");
    EXPECT_FALSE(lost->labLostConnection->gameObject()->activeSelf());
}

TEST_F(RejoinTest, ADropInTheBotsTurnStopsTheBot) {
    PrepareMatch(1, true);
    authority.SendTurnState(authority.FirstTurn(1));
    authority.SendTurnState(authority.NextTurn());  // the bot's turn
    ASSERT_TRUE(scene->iaController->doingTurn);
    network->OnDisconnected(0, "test drop");
    EXPECT_EQ(director->gameState, State::Disconnected);
    // Both the flag and the routine handle are checked, since a routine left running could go on
    // with the bot's turn after the drop.
    EXPECT_FALSE(scene->iaController->doingTurn);
    EXPECT_FALSE(scene->iaController->iaRoutine.valid());
}

TEST_F(RejoinTest, TheDisconnectionMessageEndsTheMatchWithoutARejoin) {
    const struct {
        const char* code;
        const char* text;
    } cases[] = {{"", ".\n\n (no message boxes"}, {"getRanking:1", ".\n\n [getRanking:1] (no message boxes"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        PrepareMatch();
        authority.SendTurnState(authority.FirstTurn(1));
        engine::LogCapture log;
        // The state becomes NoGame within this call, and a drop in NoGame is left alone, so the
        // later OnDisconnected neither shows the panel nor logs a reconnection.
        network->ReconnectWithMessage(c.code);
        EXPECT_TRUE(log.Contains(c.text));
        EXPECT_EQ(director->gameState, State::NoGame);
        // The drop that follows is not repaired.
        Frames(5);
        network->OnDisconnected(0, "test drop");
        EXPECT_EQ(director->gameState, State::NoGame);
        EXPECT_FALSE(lost->isShowing);
        EXPECT_FALSE(log.Contains("reconnecting to rejoin"));
        Restart();
        // The panel hangs on the hud's object, so after Restart it is created and assigned again
        // as in SetUp; the next case then checks a panel on the current hud.
        lost = PanelConnectionLost::Create(hud->gameObject());
        hud->panelConnectionLost = lost;
    }
}

TEST_F(RejoinTest, ARefusedSaveInAMatchDropsTheConnectionAndRejoins) {
    PrepareMatch();
    authority.SendTurnState(authority.FirstTurn(1));
    ASSERT_TRUE(PlayerManager::hooks.checkConnectionAndReconnect);
    PlayerManager::hooks.checkConnectionAndReconnect("saveplayer_code");
    // The drop is not expected inside the hook call itself, so the test steps until the state
    // changes, with a limit of 60.
    ASSERT_TRUE(StepUntil([&] { return director->gameState == State::Disconnected; }, 60));
    EXPECT_TRUE(lost->isShowing);
    EXPECT_FALSE(Side(1)->IsAlive());
}

TEST_F(RejoinTest, AGoalRoutineThatEndsAfterTheDropLeavesTheDeviceWaitingForTheRejoin) {
    PrepareMatch();
    authority.SendTurnState(authority.FirstTurn(1));
    // Counted before the goal, so that ready messages already sent during the preparation do not
    // pass for the one that ends the goal routine.
    const int readies = authority.Sent().Count(protocol::MatchEvent::kReady);
    EventsManager::CastDoGoal(true);
    network->OnDisconnected(0, "test drop");
    authority.Connect();
    // The routine's restart ends with the ready message.
    ASSERT_TRUE(StepUntil([&] { return authority.Sent().Count(protocol::MatchEvent::kReady) > readies; }));
    // The routine has run to its end while the device was waiting, and its restart must not have
    // replaced the Disconnected state or hidden the panel.
    EXPECT_EQ(director->gameState, State::Disconnected);
    EXPECT_TRUE(lost->isShowing);
    // This is the first authority event since the drop: it moves the state to ConnectingPlayers at
    // once, while the panel gets a second to hide.
    authority.SendTurnState(authority.FirstTurn(2));
    EXPECT_EQ(director->gameState, State::ConnectingPlayers);
    Frames(30);
    EXPECT_FALSE(lost->isShowing);
}

TEST_F(RejoinTest, APreparationThatStartsAfterTheDropLeavesTheDeviceWaitingForTheRejoin) {
    // The room began the match while the versus screen was still up, then the connection dropped.
    authority.Connect();
    director->gameState = State::Matchmaking;
    authority.StartMatch(false);
    // The match authority's first turn lists no caps: they stand where the devices put them.
    protocol::DataGameFromNet first;
    first.gbTrn = first.cTrn = first.idTrn = 1;
    first.maxTime = first.trnTm = 20;
    // Computed after the other fields are set, so that it matches the state being sent.
    first.chk = first.CalculateChecksum().value_or(0.0f);
    authority.SendTurnStateText(first.ToJson());
    network->OnDisconnected(0, "test drop");
    authority.Connect();
    // The preparation starts only now, after the drop and the new connection; it must not
    // overwrite Disconnected with a state of its own.
    director->StartMatch();
    Frames(5);
    EXPECT_EQ(director->gameState, State::Disconnected);
    EXPECT_TRUE(lost->isShowing);
}

TEST_F(RejoinTest, ADropOutsideAMatchStartsNoRejoin) {
    for (State state : {State::NoGame, State::FinishGame}) {
        SCOPED_TRACE(static_cast<int>(state));
        director->gameState = state;
        network->OnDisconnected(0, "test drop");
        EXPECT_EQ(director->gameState, state);
        EXPECT_FALSE(lost->isShowing);
        // The client staying Disconnected shows that no new connection attempt was begun.
        EXPECT_EQ(network->client().state(), protocol::RoomClient::State::Disconnected);
    }
}

TEST_F(RejoinTest, TheFirstRejoinStateOnlyWakesTheDeviceAndHidesThePanel) {
    DropAndRejoin();
    Turn t = authority.FirstTurn(1);
    // Turn 7 differs from the director's turn 1, so the first event would be noticed if its
    // counters were taken. The same state is sent twice: the first leaves the turn at 1, the
    // second moves it to 7 and casts OnReconnectTurn once.
    t.gbTrn = 7;
    t.cTrn = 7;
    authority.SendRejoinState(t);
    EXPECT_EQ(director->gameState, State::ConnectingPlayers);
    Frames(30);
    EXPECT_FALSE(lost->isShowing);
    EXPECT_EQ(reconnectTurns, 0);
    EXPECT_EQ(director->numberGlobalTurn, 1);
    // The next one is handled: the local turn goes on from the authority's state.
    authority.SendRejoinState(t);
    EXPECT_EQ(reconnectTurns, 1);
    EXPECT_EQ(director->numberGlobalTurn, 7);
}

TEST_F(RejoinTest, ARejoinStateForTheOtherPlayerAppliesNothing) {
    DropAndRejoin();
    // Uses up the event that merely wakes the device. Without it the next event would be ignored
    // for being the first, and the test would pass whatever player it named.
    authority.SendRejoinState(authority.FirstTurn(1));
    Turn t = authority.FirstTurn(1);
    t.gbTrn = 9;
    t.cTrn = 9;
    // Encoded by hand in order to address the event to player 2, while the local side is 1.
    authority.Send(protocol::MatchEvent::kRejoinState,
                   protocol::Encode(protocol::RejoinStateEvent{2, authority.Snapshot(t)}));
    EXPECT_EQ(reconnectTurns, 0);
    EXPECT_EQ(director->numberGlobalTurn, 1);
}

TEST_F(RejoinTest, ARefusedRejoinEndsTheMatchOrRestartsWithTheDisconnectionMessage) {
    struct Case {
        int32_t code;
        const char* logged;
        State after;
    };
    const Case cases[] = {
        {protocol::RoomErrors::kNoSuchRoom, "the match is over", State::NoGame},
        {protocol::RoomErrors::kRoomClosed, "the match is over", State::NoGame},
        {protocol::RoomErrors::kSeatNotKept, "[rejoin:32748]", State::NoGame},
        {protocol::RoomErrors::kRoomFull, "[rejoin:32765]", State::NoGame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        DropAndRejoin();
        // Starts after the drop, so the captured lines belong to the refusal and not to the
        // disconnection before it.
        engine::LogCapture log;
        // The refusal is handed straight to the director. A missing or closed room is logged as
        // the end of the match; the other two codes go into the message as [rejoin:code]. In all
        // four cases the state ends as NoGame.
        network->OnOperationFailed(protocol::MessageType::RejoinRoom, c.code, "refused");
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(director->gameState, c.after);
        Restart();
        lost = PanelConnectionLost::Create(hud->gameObject());
        hud->panelConnectionLost = lost;
    }
}

TEST_F(RejoinTest, TheWaitingCounterIsBlankForTwoSecondsThenCountsWholeSecondsDownToZero) {
    engine::GameObject* object = engine::GameObject::Create("Waiting");
    // Kept inactive until the label is assigned, so that the component does not start counting
    // without one. Activating it clears the old text.
    object->SetActive(false);
    auto* waiting = object->AddComponent<WaitingOpponent>();
    waiting->labWait = engine::GameObject::Create("Label", object)->AddComponent<engine::UILabel>();
    waiting->labWait->text("old");
    object->SetActive(true);
    EXPECT_EQ(waiting->labWait->text(), "");
    Frames(57);  // 1.9 s
    EXPECT_EQ(waiting->labWait->text(), "");
    Frames(6);  // 2.1 s: 9.9 left
    EXPECT_EQ(waiting->labWait->text(), "Esperando a tu rival 9");
    // Ten more seconds make 12.1 s in all, 0.1 s past the end of the count: the text stays at 0
    // and does not turn negative.
    Frames(300);
    EXPECT_EQ(waiting->labWait->text(), "Esperando a tu rival 0");
}

}  // namespace
}  // namespace match_test
