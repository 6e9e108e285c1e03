// The room client of the match against the real room service on a loopback port: the kind of opponent,
// the random join by cups, the rooms it creates with their properties, the player numbers, friend rooms.
// The other players are raw socket clients.
#include "match/NetworkDirector.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <thread>

#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/PlayerManager.h"
#include "core/UpdateManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "match/GameDirector.h"
#include "match/ScriptedMatchHooks.h"
#include "platform/Preferences.h"
#include "protocol/RoomErrors.h"
#include "services/realtime/RealtimeServer.h"
#include "social/ChatDirector.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameHooks.h"
#include "tests/support/HangGuard.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/RawRoomClient.h"
#include "tests/support/RoomServer.h"

namespace match_test {
namespace {

using namespace protocol;
using OppType = Structs::MatchOpponentType;
using testing_support::RawRoomClient;
namespace Errors = protocol::RoomErrors;

const Lobby kLobby{"kickvaleLobby", LobbyType::SqlLobby};

class NetworkDirectorTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        testing_support::InstallGameHooks();
        StartRoomService(0.001);

        prefs = std::make_unique<platform::Preferences>(folder.path() + "/prefs.db");
        platform::Preferences::SetCurrent(prefs.get());
        engine::GameObject* managers = engine::GameObject::Create("GameManager");
        managers->AddComponent<UpdateManager>();
        managers->AddComponent<GameManager>();
        data = managers->AddComponent<GameInfoManager>();
        std::ifstream in(std::string(KICKVALE_DATA_DIR) + "/gamedata/Info.json");
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_TRUE(data->LoadCardStats(text.str()).Ok());
        GameInfoManager::SetInstance(data);
        auto& g = data->gameplayStat;
        g.normalTurnTime = 20;
        g.goals = 3;
        g.gameTurns = 20;
        g.extendedTurns = 6;
        g.limitCupMatchmaking = 1000;
        g.matchmakingRangeCups = 50;
        g.matchmakingTrys = 2;
        g.matchsForceIA = 5;
        version = managers->AddComponent<GameVersionManager>();
        version->urlPhoton = "127.0.0.1";
        ASSERT_TRUE(server);
        version->portPhoton = server->port();
        profile = managers->AddComponent<PlayerManager>();
        network = managers->AddComponent<NetworkDirector>();
        director = managers->AddComponent<GameDirector>();
        Frame();  // starts: the profile, the version data and the room client register
        profile->idplayers = 41;
        profile->nickname = "Ann";
        profile->pCups(480);
        profile->pLevel(5);
        profile->rating = 1234;
        profile->idflag = 7;
        profile->isdev = 1;
        profile->stadium = 2;
        profile->max_stadium = 2;
        profile->current_league = 3;
        profile->current_club = 12;
        profile->facebookaccount = "fb-ann";
        profile->stats_matchs_wins = 3;
        profile->stats_total_matches = 9;
        Club& club = profile->clubManager.club;
        club.idShape = 21;
        club.idColorShape = 22;
        club.idPattern = 23;
        club.idColorPattern = 24;
        club.idForeground = 25;
        DeckSlots deck;
        deck.idAlignment = 2;
        deck.idKits = 6;
        deck.idKitColor = 1;
        profile->listCardsSlots = {DeckSlots(), deck};
        profile->deckselected = 1;
        director->numberCaps = 5;
    }
    void TearDown() override {
        EngineTest::TearDown();
        prefs.reset();
        server.reset();
    }

    // The room service at a clock scale (its seat and empty-room timers), the game pointed at it.
    void StartRoomService(double clockScale) {
        server.reset();
        server = testing_support::StartRoomServer(clockScale);
        if (server && version) version->portPhoton = server->port();
    }

    // Frames until the condition holds; false when the hang guard runs out first.
    bool Pump(const std::function<bool()>& condition) { return FramesUntil(condition); }

    // What the Play button does, then frames until the device is in a room.
    bool Play() {
        director->gameState = Structs::GameState::Matchmaking;
        network->Connect();
        return Pump([&] { return network->IsJoined; });
    }

    const RoomClient::CurrentRoom& Room() { return *network->client().room(); }
    std::string Prop(const std::string& key) { return network->GetPlayerValue(key); }

    std::unique_ptr<RawRoomClient> Other(const std::string& nick, const std::string& userId) {
        auto c = std::make_unique<RawRoomClient>(server->port());
        EXPECT_TRUE(c->Hello(nick + "#1", userId));
        return c;
    }
    // The friend room that friend 77 opens, hidden, for two.
    std::unique_ptr<RawRoomClient> FriendRoom(const std::string& name) {
        auto c = Other("Bob", "77");
        RoomOptions o;
        o.maxPlayers = 2;
        o.isVisible = false;
        c->Send(CreateRoomRequest{name, kLobby, o, {{"C0", 1}, {"idp1", 77}}});
        return c;
    }
    // A room another player opened, as the game opens Normal rooms.
    std::unique_ptr<RawRoomClient> OtherRoom(const std::string& name, int32_t cups, int32_t c4 = 0) {
        auto c = Other("Bob", "77");
        RoomOptions o;
        o.maxPlayers = 2;
        o.playerTtlMs = 3600000;
        o.lobbyProperties = {"C0", "C1", "C2", "C4"};
        c->Send(CreateRoomRequest{name, kLobby, o, {{"C0", 0}, {"C1", cups}, {"C4", c4}, {"idp1", 77}}});
        EXPECT_TRUE(c->Expect<JoinedRoomMessage>());
        return c;
    }

    std::unique_ptr<realtime::RealtimeServer> server;
    testing_support::TempFolder folder;
    std::unique_ptr<platform::Preferences> prefs;
    GameInfoManager* data = nullptr;
    GameVersionManager* version = nullptr;
    PlayerManager* profile = nullptr;
    NetworkDirector* network = nullptr;
    GameDirector* director = nullptr;
};

TEST_F(NetworkDirectorTest, TheOpponentTypeFollowsPracticeWinsAndMatches) {
    struct Case {
        const char* what;
        OppType asked;
        int32_t wins;
        int32_t total;
        int32_t c0;
        bool vsIA;
        bool visible;
        int32_t maxPlayers;
        int32_t waitIA;
    };
    // Stadium 2 waits 14 s for a bot in the shipped data.
    const Case cases[] = {
        {"practice", OppType::Practice, 3, 9, 4, true, false, 2, 14},
        {"no win yet", OppType::Normal, 0, 9, 3, false, false, 2, 14},
        {"exactly one win", OppType::Normal, 1, 9, 3, false, false, 1, 14},
        {"exactly one win in practice", OppType::Practice, 1, 9, 4, false, false, 1, 14},
        {"below matchsForceIA", OppType::Normal, 3, 4, 2, true, false, 2, 1},
        {"at matchsForceIA, nobody waiting", OppType::Normal, 3, 5, 0, false, true, 2, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        director->matchOpponentType = c.asked;
        profile->stats_matchs_wins = c.wins;
        profile->stats_total_matches = c.total;
        ASSERT_TRUE(Play());
        EXPECT_EQ(network->myPlayerID, 1);
        EXPECT_EQ(Prop("C0"), std::to_string(c.c0));
        EXPECT_EQ(Prop("vsIA"), c.vsIA ? "True" : "False");
        EXPECT_EQ(Prop("waitIA"), std::to_string(c.waitIA));
        EXPECT_EQ(Room().isVisible, c.visible);
        EXPECT_EQ(Room().maxPlayers, c.maxPlayers);
        EXPECT_TRUE(std::regex_match(Room().name, std::regex(R"(room_[0-9]+(\.[0-9]+)?)"))) << Room().name;
        EXPECT_EQ(static_cast<int32_t>(director->matchOpponentType), c.c0);
        network->ExitRoom();
        ASSERT_TRUE(Pump([&] { return network->leaveComplete; }));
    }
}

TEST_F(NetworkDirectorTest, TheFilterBandsTheCupsUpToTheLimit) {
    struct Case {
        int32_t cups, maxStadium, limit, range, trys;
        const char* filter;
    };
    const Case cases[] = {
        {480, 2, 1000, 50, 2, "C0 = 0 AND C4 = 0 AND C1 <= 580 AND C1 >= 380 ORDER BY C1 ASC"},
        {480, 4, 1000, 50, 2, "C0 = 0 AND C4 = 1 AND C1 <= 580 AND C1 >= 380 ORDER BY C1 ASC"},
        {30, 3, 1000, 50, 2, "C0 = 0 AND C4 = 0 AND C1 <= 130 AND C1 >= -70 ORDER BY C1 ASC"},
        {999, 2, 1000, 50, 2, "C0 = 0 AND C4 = 0 AND C1 <= 1099 AND C1 >= 899 ORDER BY C1 ASC"},
        {1000, 2, 1000, 50, 2, "C0 = 0 AND C4 = 0 AND C1 >= 1000"},
        {4200, 9, 1000, 50, 2, "C0 = 0 AND C4 = 1 AND C1 >= 1000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NetworkDirector::MatchmakingFilter(c.cups, c.maxStadium, c.limit, c.range, c.trys),
                  c.filter);
    }
}

TEST_F(NetworkDirectorTest, ARandomJoinTakesTheLowestRoomInTheBand) {
    auto below = OtherRoom("room_379", 379);
    auto low = OtherRoom("room_380", 380);
    auto mid = OtherRoom("room_500", 500);
    auto above = OtherRoom("room_581", 581);
    auto highStadium = OtherRoom("room_390", 390, 1);
    profile->stats_total_matches = 5;
    ASSERT_TRUE(Play());
    EXPECT_EQ(Room().name, "room_380");
    EXPECT_EQ(network->myPlayerID, 2);
    EXPECT_EQ(network->oppPlayerID, 1);
    // The joined message reaches the creator from the joiner's seat.
    auto joined = low->WaitFor<EventMessage>();
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->code, 1);
    EXPECT_EQ(joined->sender, 2);
    // The band does not grow with further searches.
    network->ExitRoom();
    ASSERT_TRUE(Pump([&] { return network->leaveComplete; }));
    ASSERT_TRUE(Play());
    EXPECT_EQ(Room().name, "room_500");
}

TEST_F(NetworkDirectorTest, TheCreatorPublishesItsKeysInOrder) {
    profile->stats_total_matches = 5;
    ASSERT_TRUE(Play());
    const std::vector<std::string> expected = {"vsIA",         "isDev",        "C0",        "C1",
                                               "C2",           "C4",           "matchID",   "waitIA",
                                               "std",          "matchsWins",   "p1name",    "p1lvl",
                                               "p1cups",       "maxGoals",     "numCaps",   "normalTurnTime",
                                               "ext1TurnTime", "ext2TurnTime", "gameTurns", "extendedTurns",
                                               "idp1",         "p1league",     "p1flag",    "p1ids",
                                               "p1idcs",       "p1idp",        "p1idcp",    "p1idf",
                                               "p1ida",        "p1idk",        "p1idkc",    "p1fb",
                                               "p1idclub"};
    // As the service holds them: a second player joining sees them in this order.
    auto bob = Other("Bob", "77");
    bob->Send(JoinRoomRequest{Room().name});
    auto joined = bob->Expect<JoinedRoomMessage>();
    ASSERT_TRUE(joined);
    std::vector<std::string> keys;
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : joined->properties) {
        keys.push_back(key);
        values[key] = value.ToText();
    }
    EXPECT_EQ(keys, expected);
    const std::map<std::string, std::string> expectedValues = {
        {"vsIA", "False"},      {"isDev", "True"},      {"C0", "0"},
        {"C1", "480"},          {"C2", "1234"},         {"C4", "0"},
        {"waitIA", "14"},       {"std", "2"},           {"matchsWins", "3"},
        {"p1name", "Ann"},      {"p1lvl", "5"},         {"p1cups", "480"},
        {"maxGoals", "3"},      {"numCaps", "5"},       {"normalTurnTime", "24"},
        {"ext1TurnTime", "24"}, {"ext2TurnTime", "24"}, {"gameTurns", "20"},
        {"extendedTurns", "6"}, {"idp1", "41"},         {"p1league", "3"},
        {"p1flag", "7"},        {"p1ids", "21"},        {"p1idcs", "22"},
        {"p1idp", "23"},        {"p1idcp", "24"},       {"p1idf", "25"},
        {"p1ida", "2"},         {"p1idk", "6"},         {"p1idkc", "1"},
        {"p1fb", "fb-ann"},     {"p1idclub", "12"}};
    for (const auto& [key, value] : expectedValues) EXPECT_EQ(values[key], value) << key;
    EXPECT_TRUE(std::regex_match(
        values["matchID"], std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << values["matchID"];
    // The room was opened for the match authority, a seat kept for an hour, in the game's lobby.
    EXPECT_TRUE(Room().isVisible);
    EXPECT_EQ(Room().maxPlayers, 2);
}

TEST_F(NetworkDirectorTest, TheJoinerPublishesItsKeysAndClosesTheRoom) {
    auto bob = OtherRoom("room_1", 450);
    profile->stats_total_matches = 5;
    profile->isdev = 0;
    ASSERT_TRUE(Play());
    auto changed = bob->WaitFor<PropertiesChangedMessage>();
    ASSERT_TRUE(changed);
    std::vector<std::pair<std::string, std::string>> keys;
    for (const auto& [key, value] : changed->changes) keys.emplace_back(key, value.ToText());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"idp2", "41"},     {"p2league", "3"}, {"p2name", "Ann"}, {"p2flag", "7"}, {"p2lvl", "5"},
        {"p2cups", "480"},  {"p2ids", "21"},   {"p2idcs", "22"},  {"p2idp", "23"}, {"p2idcp", "24"},
        {"p2idf", "25"},    {"p2ida", "2"},    {"p2idk", "6"},    {"p2idkc", "1"}, {"p2fb", "fb-ann"},
        {"p2idclub", "12"}, {"isDev", "False"}};
    EXPECT_EQ(keys, expected);
    // Deck keys of the local side go into the room; another side's deck reads back as numbers.
    network->SetupDeckCard(2, {CardPlayer(12, 1), CardPlayer(7, 1)});
    network->ChangeDeckCard(1, 9);
    auto deck = bob->WaitFor<PropertiesChangedMessage>();
    ASSERT_TRUE(deck);
    EXPECT_EQ(deck->changes.Find("p2c0")->AsInt(), 12);
    EXPECT_EQ(deck->changes.Find("p2c0L")->AsInt(), 1);
    auto one = bob->WaitFor<PropertiesChangedMessage>();
    ASSERT_TRUE(one);
    EXPECT_EQ(one->changes.Find("p2c1")->AsInt(), 9);
    // Nobody else gets in: the joiner closed the room. The service takes a connection's messages in
    // order, and the deck keys went out after the close, so the room is closed by now.
    auto carl = Other("Carl", "88");
    carl->Send(JoinRoomRequest{"room_1"});
    auto refused = carl->Expect<OperationFailedMessage>();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, Errors::kRoomClosed);
    bob->Send(SetPropertiesRequest{{{"p1c3", 31}, {"p1c3L", 4}}});
    ASSERT_TRUE(Pump([&] { return network->GetCardDeck(1, 3).ID == 31; }));
    EXPECT_EQ(network->GetCardDeck(1, 3).level, 4);
    EXPECT_EQ(network->GetCardDeck(1, 5).ID, 0);
}

TEST_F(NetworkDirectorTest, ARejoiningCreatorStaysPlayerOne) {
    // The seat is kept for an hour of real time: the rejoin always comes inside it.
    StartRoomService(1.0);
    ASSERT_TRUE(server);
    ASSERT_TRUE(Play());  // 3 wins, 9 matches: a bot room of its own
    const std::string room = Room().name;
    network->client().Disconnect();
    ASSERT_TRUE(Pump([&] { return !network->IsConnected; }));
    // The rejoin itself comes with the match's reconnection handling; here the client is driven by hand.
    network->myPlayerID = 2;
    director->gameState = Structs::GameState::Disconnected;
    ASSERT_TRUE(network->client().Connect("127.0.0.1", server->port(), "1.0", "Ann#2", "41"));
    auto serviced = [&](const std::function<bool()>& done) {
        return Pump([&] {
            network->ServiceStep();
            return done();
        });
    };
    ASSERT_TRUE(serviced([&] { return network->client().IsConnected(); }));
    ASSERT_TRUE(network->client().RejoinRoom());
    ASSERT_TRUE(serviced([&] { return network->IsJoined; }));
    EXPECT_EQ(Room().name, room);
    EXPECT_EQ(network->myPlayerID, 1);
    EXPECT_EQ(network->oppPlayerID, 2);
}

TEST_F(NetworkDirectorTest, TurnLengthsFallWithCups) {
    struct Case {
        int32_t turnTime, cups, seconds;
    };
    const Case cases[] = {{20, 0, 26},   {20, 2000, 21}, {20, 4000, 16}, {20, 6000, 16},
                          {20, 480, 24}, {15, 1000, 18}, {20, -50, 26}};
    for (const Case& c : cases)
        EXPECT_EQ(NetworkDirector::TurnLength(c.turnTime, c.cups), c.seconds) << c.turnTime << " " << c.cups;
}

TEST_F(NetworkDirectorTest, TheNicknameCarriesANewGuidAndShowsAsTheNick) {
    const char* cases[][2] = {{"Ann#0f8fad5b-d9cb-469f-a165-70867728950e", "Ann"},
                              {"A#nn#123", "A#nn"},
                              {"Ann", "Ann"},
                              {"#x", ""},
                              {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(NetworkDirector::GetUserName(c[0]), c[1]) << c[0];
    ASSERT_TRUE(Play());
    const std::string first = network->nickName;
    EXPECT_EQ(NetworkDirector::GetUserName(first), "Ann");
    EXPECT_EQ(first.size(), 3u + 1u + 36u);
    EXPECT_EQ(Room().FindActor(1)->nickname, first);
    network->ExitRoom();
    ASSERT_TRUE(Pump([&] { return network->leaveComplete; }));
    ASSERT_TRUE(Play());
    EXPECT_NE(network->nickName, first) << "a new GUID at every connection";
}

TEST_F(NetworkDirectorTest, AFriendRoomIsOpenedAndJoinedWithTheIdsSwapped) {
    director->gameState = Structs::GameState::Matchmaking;
    network->CreateRoomForMatchFriend(77, 5);
    ASSERT_TRUE(Pump([&] { return network->IsJoined; }));
    EXPECT_EQ(Room().name, "room_41_77_5");
    EXPECT_EQ(Prop("C0"), "1");
    EXPECT_FALSE(Room().isVisible);
    network->ExitRoom();
    ASSERT_TRUE(Pump([&] { return network->leaveComplete; }));

    // The friend has not opened its room yet: the join is tried again until it has.
    director->gameState = Structs::GameState::Matchmaking;
    network->StartMatchFriend(77, 5);
    ASSERT_TRUE(Pump([&] { return network->IsConnected; }));
    for (int i = 0; i < 40; ++i) Frame();  // more than a second: at least one failed try
    EXPECT_FALSE(network->IsJoined);
    auto friendRoom = FriendRoom("room_77_41_5");
    ASSERT_TRUE(friendRoom->Expect<JoinedRoomMessage>());
    ASSERT_TRUE(Pump([&] { return network->IsJoined; }));
    EXPECT_EQ(Room().name, "room_77_41_5");
    EXPECT_EQ(network->myPlayerID, 2);
    EXPECT_EQ(director->matchOpponentType, OppType::ForceFriend);
}

// The challenged friend's "#4" with a room number, heard by the chat client while the challenge is open,
// starts the friend match: this device joins the friend's room as the joining side.
TEST_F(NetworkDirectorTest, AFriendsAcceptanceOverTheChatJoinsTheFriendsRoom) {
    ChatDirector::receivers = ChatDirector::DefaultReceivers();
    // The friends tab's open challenge, which the chat reads.
    auto open = std::make_shared<int32_t>(-1);
    ChatDirector::receivers.challengeOpenTo = [open] { return *open; };
    ChatDirector::receivers.endChallenge = [open] { *open = -1; };
    auto* chat = engine::GameObject::Find("GameManager")->AddComponent<ChatDirector>();
    Frame();
    chat->EvaluateMessage("77", "#4#5");
    EXPECT_EQ(director->gameState, Structs::GameState::NoGame) << "no challenge is open";
    EXPECT_FALSE(network->IsConnected);

    *open = 77;
    chat->EvaluateMessage("77", "#4#5");
    EXPECT_EQ(director->gameState, Structs::GameState::Matchmaking);
    EXPECT_EQ(*open, -1);
    auto friendRoom = FriendRoom("room_77_41_5");
    ASSERT_TRUE(friendRoom->Expect<JoinedRoomMessage>());
    ASSERT_TRUE(Pump([&] { return network->IsJoined; }));
    EXPECT_EQ(Room().name, "room_77_41_5");
    EXPECT_EQ(director->matchOpponentType, OppType::ForceFriend);
}

TEST_F(NetworkDirectorTest, ADropInAMatchReconnectsAndTakesTheSeatBack) {
    StartRoomService(1.0);
    ASSERT_TRUE(server);
    ASSERT_TRUE(Play());
    const std::string room = Room().name;
    director->gameState = Structs::GameState::StrategyPhase;
    network->client().Disconnect();
    ASSERT_TRUE(Pump([&] { return director->gameState == Structs::GameState::Disconnected; }));
    ASSERT_TRUE(Pump([&] { return network->IsJoined; }));
    EXPECT_EQ(Room().name, room);
    EXPECT_EQ(network->myPlayerID, 1);
    EXPECT_EQ(director->gameState, Structs::GameState::Disconnected);
}

// The scripted first match drops the room itself and plays on alone, also with the walkthrough off (a run
// that presses Play itself): the drop takes no rejoin. The next search makes a drop a lost connection again.
TEST_F(NetworkDirectorTest, ADropTheDeviceAskedForTakesNoRejoinUntilTheNextSearch) {
    StartRoomService(1.0);
    ASSERT_TRUE(server);
    ASSERT_TRUE(Play());
    director->gameState = Structs::GameState::StrategyPhase;
    ASSERT_TRUE(network->ForceReconnect());
    ASSERT_TRUE(Pump([&] { return !network->IsConnected; }));
    Frame();
    EXPECT_NE(director->gameState, Structs::GameState::Disconnected);
    EXPECT_FALSE(network->IsJoined);

    ASSERT_TRUE(Play());
    director->gameState = Structs::GameState::StrategyPhase;
    network->client().Disconnect();
    ASSERT_TRUE(Pump([&] { return director->gameState == Structs::GameState::Disconnected; }));
}

TEST_F(NetworkDirectorTest, AFriendRoomThatNeverComesEndsTheSearch) {
    engine::LogCapture log;
    director->gameState = Structs::GameState::Matchmaking;
    network->StartMatchFriend(77, 5);
    ASSERT_TRUE(Pump([&] { return network->IsConnected; }));
    // Thirty tries a second apart, then the match is over and the connection closed.
    for (int i = 0; i < 35 * 30 && network->IsConnected; ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    ASSERT_TRUE(Pump([&] { return !network->IsConnected; }));
    int failures = 0;
    for (const auto& [level, line] : log.Lines())
        failures += line.find("JoinRoom failed (32758)") != std::string::npos;
    EXPECT_EQ(failures, 31);
    EXPECT_EQ(director->gameState, Structs::GameState::NoGame);
}

TEST_F(NetworkDirectorTest, NoRoomServiceCancelsTheSearch) {
    int cancels = 0;
    EventsManager::OnCancelInitMatch.Add(this, "count", [&] { ++cancels; });
    version->portPhoton = 0;
    director->gameState = Structs::GameState::Matchmaking;
    network->Connect();
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(network->leaveComplete);

    // A service that is gone: the connection fails and the search ends the same way.
    version->portPhoton = server->port();
    server.reset();
    network->Connect();
    ASSERT_TRUE(Pump([&] { return cancels == 2; }));
    EXPECT_FALSE(network->IsConnected);
}

TEST_F(NetworkDirectorTest, TheScriptedFirstMatchStartsOnTheDeviceWithoutAnyRoomService) {
    // No room service at all: nothing may try to reach one.
    server.reset();
    version->portPhoton = 0;
    profile->stats_matchs_wins = 1;
    profile->stats_total_matches = 1;
    match::ScriptedMatch().startMatch = [] { return true; };
    int cancels = 0;
    int starts = 0;
    EventsManager::OnCancelInitMatch.Add(this, "cancel", [&] { ++cancels; });
    EventsManager::OnBeginMatch.Add(this, "start", [&] { ++starts; });
    director->gameState = Structs::GameState::Matchmaking;
    network->Connect();
    EXPECT_EQ(starts, 0) << "the start comes a frame later, as a room's would";
    Frame();
    Frame();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(network->IsConnected);
    EXPECT_TRUE(network->matchOnDevice());
    EXPECT_EQ(director->matchOpponentType, Structs::MatchOpponentType::Tutorial);
    EXPECT_FALSE(director->vsIA);
    // The sides read the creator's keys from the device's own store.
    EXPECT_EQ(network->GetPlayerValue("p1name"), "Ann");
    EXPECT_EQ(network->GetPlayerValue("p1ida"), "2");
    EXPECT_EQ(network->GetPlayerValue("C0"), "3");

    // Any other match, and a practice match of the same player, look for a room as before.
    director->matchOpponentType = Structs::MatchOpponentType::Practice;
    director->gameState = Structs::GameState::Matchmaking;
    network->Connect();
    EXPECT_EQ(cancels, 1) << "no room service: the search ends";
    EXPECT_FALSE(network->matchOnDevice());
    match::ScriptedMatch().startMatch = nullptr;
}

}  // namespace
}  // namespace match_test

namespace match_test {
namespace {

class OpponentLeavesTest : public testing_support::MatchTest {};

TEST_F(OpponentLeavesTest, TheOpponentsSideIsNotAliveOnceItsPlayerLeaves) {
    for (int32_t seat : {1, 2}) {
        SCOPED_TRACE(seat);
        PrepareMatch(seat);
        const int32_t other = seat == 1 ? 2 : 1;
        network->OnActorLeft(seat, true);  // the local player's own number: nothing
        EXPECT_TRUE(scene->playerOpp->IsAlive());
        network->OnActorLeft(other, true);
        EXPECT_FALSE(scene->playerOpp->IsAlive());
        EXPECT_TRUE(scene->playerMe->IsAlive());
        Restart();
    }
}

}  // namespace
}  // namespace match_test
