// The match deck in the room of a real room service on a loopback port: the deal writes the pile's cards
// and levels under "p{n}c{i}" and "p{n}c{i}L", and a hand slot's key follows the card that enters it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameVersionManager.h"
#include "core/PlayerManager.h"
#include "services/realtime/RealtimeServer.h"
#include "tests/cards/CardBarFixture.h"
#include "tests/support/RoomServer.h"

namespace cards_test {
namespace {

class DeckRoomTest : public CardBarTest {
  protected:
    void SetUp() override {
        CardBarTest::SetUp();
        server = testing_support::StartRoomServer(0.001);
        ASSERT_TRUE(server);
        auto* version = gameManager->gameObject()->AddComponent<GameVersionManager>();
        version->urlPhoton = "127.0.0.1";
        version->portPhoton = server->port();
        profile->idplayers = 41;
        Frame();
    }
    void TearDown() override {
        CardBarTest::TearDown();
        server.reset();
    }
    std::unique_ptr<realtime::RealtimeServer> server;
};

TEST_F(DeckRoomTest, TheDealPublishesThePileAndASlotsKeyFollowsTheCardThatEntersIt) {
    for (const auto& [id, level] : std::vector<std::pair<int32_t, int32_t>>{{2, 3}, {9, 5}, {11, 2}}) {
        CardPlayer owned(id, 1);
        owned.level = level;
        profile->cardsManager.UpdateCard(owned, false);
    }
    for (auto& row : data->listCards) row.rules.clear();
    GiveDeck({2, 3, 4, 5, 9, 10, 11, 13});
    director->gameState = Structs::GameState::Matchmaking;
    network->Connect();
    ASSERT_TRUE(FramesUntil([&] { return network->IsJoined; }));
    ASSERT_EQ(network->myPlayerID, 1);
    PrepareMatch(1);
    cardBar->Setup();
    struct Key {
        const char* key;
        const char* value;
    };
    const Key keys[] = {{"p1c0", "2"},  {"p1c0L", "3"}, {"p1c1", "3"},  {"p1c1L", "1"}, {"p1c2", "4"},
                        {"p1c3", "5"},  {"p1c4", "11"}, {"p1c4L", "2"}, {"p1c5", "10"}, {"p1c6", "9"},
                        {"p1c6L", "5"}, {"p1c7", "13"}, {"p1c7L", "1"}};
    for (const Key& k : keys) EXPECT_EQ(network->GetPlayerValue(k.key), k.value) << k.key;
    EXPECT_EQ(network->GetCardDeck(1, 6).ID, 9);
    EXPECT_EQ(network->GetCardDeck(1, 6).level, 5);
    // Slot 1 plays: its key takes the card that came in (the head of the pile, card 11).
    cardBar->cardSelected = Hand(1);
    cardBar->UserCardSelected();
    EXPECT_EQ(network->GetPlayerValue("p1c1"), "11");
    EXPECT_EQ(network->GetPlayerValue("p2c0"), "");
}

}  // namespace
}  // namespace cards_test
