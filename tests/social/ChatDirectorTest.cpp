// The chat client of the game against the real chat service (beside the room service) and the real web
// service numbering club records. Player 1 is this device, in club 125 with player 2; the other players
// are bare chat clients.
#include "social/ChatDirector.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <thread>
#include <vector>

#include "core/ClubManager.h"
#include "core/EasyLocalizationDataBase.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/PlayerManager.h"
#include "core/UpdateManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "menu/MenuDirector.h"
#include "platform/Json.h"
#include "platform/Preferences.h"
#include "protocol/ChatClient.h"
#include "services/realtime/RealtimeServer.h"
#include "services/webservice/EmbeddedServer.h"
#include "services/webservice/WebService.h"
#include "social/FriendsManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameHooks.h"

namespace {

using protocol::ChatClient;
using protocol::ChatRecord;

// Given both to the chat service's configuration and to the client's setting in SetUp. The two
// must agree: the client runs "#5" and "#6" from this id and ignores the same text from player 17.
constexpr const char* kServiceSender = "900";

// A bare chat client that keeps what it hears.
struct Peer : ChatClient::Listener {
    // Until calls Service only on the peers passed to it, so a wait for something a peer hears has
    // to name that peer.
    ChatClient client{this};
    bool connected = false;
    struct Status {
        std::string user;
        int32_t status;
        std::string message;
    };
    std::vector<Status> statuses;
    std::vector<std::pair<std::string, std::string>> privates;
    std::vector<std::string> subscribed;
    // Counts records, not callbacks, over whichever channels the peer is in: batches of 50 and 5
    // would give 55.
    size_t records = 0;
    void OnConnected() override { connected = true; }
    void OnGetMessages(const std::string&, const std::vector<ChatRecord>& batch) override {
        records += batch.size();
    }
    void OnStatusUpdate(const std::string& u, int32_t s, bool, const std::string& m) override {
        statuses.push_back({u, s, m});
    }
    // Keeps the sender first and the text second; the third argument is dropped.
    void OnPrivateMessage(const std::string& s, const std::string& t, const std::string&) override {
        privates.emplace_back(s, t);
    }
    // A refused subscription leaves the list as it was, so a test waiting for a non-empty list
    // fails at the hang guard instead of going on without the channel.
    void OnSubscribed(const std::string& channel, bool ok) override {
        if (ok) subscribed.push_back(channel);
    }
};

// Builds the JSON text of one chat record. Only type and message vary; the replay test reads
// "message" back to tell which records arrived and in what order.
std::string Record(int type, const std::string& message) {
    platform::Json j;
    j["id"] = "0";
    j["type"] = type;
    j["nickname"] = "";
    j["role"] = 0;
    j["message"] = message;
    j["dateString"] = "";
    return platform::DumpJson(j);
}

class ChatDirectorTest : public testing_support::EngineTest {
  protected:
    // The web service starts first because the chat service needs its address to forward records
    // to, and the managers come last because they need the chat server's host and port. A failed
    // ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override {
        EngineTest::SetUp();
        testing_support::InstallGameHooks();
        webservice::ServiceConfig webConfig;
        webConfig.passphrase = "Kv3nPitch7Q";
        // The forward key below must be the same text as config.chat.forwardKey, since one service
        // presents it to the other.
        webConfig.chatForwardKey = "director-key";
        auto web = webservice::EmbeddedServer::Start(webConfig);
        ASSERT_TRUE(web.Ok()) << web.Error();
        webServer = std::move(web).Value();
        auto& clubs = webServer->service().clubs();
        ASSERT_TRUE(clubs.CreateClub(125, "Lions", 0, 0).Ok());
        ASSERT_TRUE(clubs.SetMember(125, 1, 1, "Ann").Ok());
        ASSERT_TRUE(clubs.SetMember(125, 2, 4, "Bob").Ok());

        realtime::RealtimeConfig config;
        config.chat.serviceSender = kServiceSender;
        config.chat.forwardUrl = webServer->baseUrl() + "chatRecord.php";
        config.chat.forwardKey = "director-key";
        // The id is read from the default configuration, not chosen here. The director and the
        // bare peers both connect with it, so they meet in the same chat application.
        appId = config.chat.appId;
        auto rooms = realtime::RealtimeServer::Start(config);
        ASSERT_TRUE(rooms.Ok()) << rooms.Error();
        server = std::move(rooms).Value();
        // The setting is global to the process, unlike the server's own copy of the sender id in
        // its configuration.
        engine::Settings::Global().Set("realtime.chatServiceSender", kServiceSender);

        prefs = std::make_unique<platform::Preferences>(folder.path() + "/prefs.db");
        // Only a raw pointer is handed over; the fixture keeps ownership, so prefs must outlive
        // the managers that may read it.
        platform::Preferences::SetCurrent(prefs.get());
        engine::GameObject* managers = engine::GameObject::Create("GameManager");
        managers->AddComponent<UpdateManager>();
        managers->AddComponent<GameManager>();
        version = managers->AddComponent<GameVersionManager>();
        // ChatDirector::Connect takes no address, so the test server's host, port and application
        // id are put where the game keeps them. They are set once, which is why a restarted server
        // must reuse the same port.
        version->urlPhoton = server->host();
        version->portPhoton = server->port();
        version->photonChat = appId;
        profile = managers->AddComponent<PlayerManager>();
        chat = managers->AddComponent<ChatDirector>();
        Frame();
        // These two values give the chat user id "1" and the club channels "Club125" and
        // "C_Internal125" that the tests look for.
        profile->idplayers = 1;
        profile->current_club = 125;

        // The receivers are static and so shared by all tests. Each test starts from the defaults,
        // with the calls below replaced by ones that write to this fixture.
        ChatDirector::receivers = ChatDirector::DefaultReceivers();
        ChatDirector::receivers.restart = [this] { ++restarts; };
        ChatDirector::receivers.showChatMessage = [this](int32_t s, int32_t n) {
            messages.emplace_back(s, n);
        };
        ChatDirector::receivers.showChallengeReceive = [this](int32_t s) { challenges.push_back(s); };
        // Notes how many records had been heard at each call, which lets a test check that the
        // requests came after the last record. The frame is that of the latest call only.
        ChatDirector::receivers.addClubRequests = [this] {
            requestsAtRecord.push_back(clubRecords.size());
            requestsAtFrame = frame;
        };
        EventsManager::OnMessageClub.Add(this, &ChatDirectorTest::OnClubRecord);
    }
    // Receivers and hooks go before the engine is torn down: they may capture this fixture, or
    // locals of a test body that has already ended, so no frame may run while they are still set.
    // The services are stopped after the engine, and the preferences go last.
    void TearDown() override {
        EventsManager::OnMessageClub.Remove(this, &ChatDirectorTest::OnClubRecord);
        ChatDirector::receivers = ChatDirector::DefaultReceivers();
        ClubManager::hooks = {};
        EngineTest::TearDown();
        server.reset();
        webServer.reset();
        prefs.reset();
    }
    // Keeps records of every channel, stamped with the current frame; a test interested in one
    // channel has to filter.
    void OnClubRecord(const std::string& channel, const std::string& sender, const std::string& text, bool) {
        clubRecords.push_back({channel, sender, text, frame});
    }
    // Hides the base version so that frames are counted. The counter moves after the engine's
    // frame, so what happens during the first frame is stamped 0, during the second 1, and so on.
    void Frame() {
        EngineTest::Frame();
        ++frame;
    }
    // Runs a frame and services the peers before testing the condition, so at least one frame
    // passes even if it already holds. The director's own client needs no entry in peers, as the
    // frame drives it. The deadline only stops a hang: a false result means the condition was not
    // met in that time.
    bool Until(const std::function<bool()>& done, std::vector<Peer*> peers = {}) {
        const auto deadline = std::chrono::steady_clock::now() + testing_support::kHangGuard;
        while (std::chrono::steady_clock::now() < deadline) {
            Frame();
            for (Peer* p : peers) p->client.Service();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // connected is not cleared again, so this wait is meaningful only for a peer's first
    // connection.
    bool ConnectPeer(Peer& peer, const std::string& userId) {
        peer.client.Connect(server->host(), server->port(), appId, "1.0", userId);
        return Until([&] { return peer.connected; }, {&peer});
    }
    // The friends reach the service before what follows: the service takes a connection's requests in
    // order, so once a subscription sent after them is confirmed, the friends are in.
    bool AddFriends(Peer& peer, const std::vector<std::string>& ids) {
        peer.client.AddFriends(ids);
        peer.client.Subscribe({"GlobalGame"}, 0);
        // Any confirmed channel ends the wait, so the peer must not have subscribed to something
        // before; otherwise this would return before the friends are in.
        return Until([&] { return !peer.subscribed.empty(); }, {&peer});
    }
    // There may be no client until Connect has been called, hence the null check before asking it.
    bool Ready() { return chat->client() && chat->client()->CanChat(); }
    bool InAllThree() {
        return Ready() && chat->client()->IsSubscribed("GlobalGame") &&
               chat->client()->IsSubscribed("Club125") && chat->client()->IsSubscribed("C_Internal125");
    }

    struct ClubRecord {
        std::string channel, sender, text;
        int frame;
    };
    // Declared first and so destroyed last, after the preferences whose database file lies inside
    // it.
    testing_support::TempFolder folder;
    std::unique_ptr<webservice::EmbeddedServer> webServer;
    std::unique_ptr<realtime::RealtimeServer> server;
    std::unique_ptr<platform::Preferences> prefs;
    std::string appId;
    // These three are owned by the "GameManager" object and are valid only until the engine is
    // torn down.
    GameVersionManager* version = nullptr;
    PlayerManager* profile = nullptr;
    ChatDirector* chat = nullptr;
    int frame = 0;
    int restarts = 0;
    std::vector<std::pair<int32_t, int32_t>> messages;
    std::vector<int32_t> challenges;
    std::vector<ClubRecord> clubRecords;
    std::vector<size_t> requestsAtRecord;
    int requestsAtFrame = 0;
};

TEST_F(ChatDirectorTest, ConnectsToItsChannelsAndGoesOnlineWithItsGuid) {
    Peer watcher;
    ASSERT_TRUE(ConnectPeer(watcher, "7"));
    ASSERT_TRUE(AddFriends(watcher, {"1"}));
    // Before the connection is ready a friend is not listed, nor remembered for later.
    ASSERT_TRUE(chat->Connect());
    chat->AddFriends(77);
    // The watcher was listening before the device connected, so it hears both statuses in order: 1
    // first, then 2 with the GUID.
    ASSERT_TRUE(Until([&] { return InAllThree() && watcher.statuses.size() >= 2; }, {&watcher}));
    EXPECT_EQ(watcher.statuses[0].status, 1);
    EXPECT_EQ(watcher.statuses[1].status, 2);
    EXPECT_EQ(watcher.statuses[1].message, chat->guid);
    EXPECT_TRUE(std::regex_match(chat->guid,
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    // Only the player's own id is in the table; 77 was asked for too early and did not turn up
    // after the connection was ready.
    EXPECT_EQ(chat->listFriends.size(), 1u);
    EXPECT_TRUE(chat->listFriends.contains(1));
    EXPECT_EQ(chat->GetOnlineUsers("Club125"), 1);
    EXPECT_TRUE(chat->GetStateOnlineUser("Club125", "1"));
    // A channel this device is not in counts as empty and is not an error.
    EXPECT_EQ(chat->GetOnlineUsers("Club999"), 0);
}

TEST_F(ChatDirectorTest, AWantedDisconnectionTellsFriendsOfflineWithItsGuidFirst) {
    Peer watcher;
    ASSERT_TRUE(ConnectPeer(watcher, "7"));
    ASSERT_TRUE(AddFriends(watcher, {"1"}));
    ASSERT_TRUE(chat->Connect());
    ASSERT_TRUE(Until([&] { return Ready() && watcher.statuses.size() >= 2; }, {&watcher}));
    // Copied before the close, so the comparison does not depend on what disconnecting does to the
    // field.
    const std::string guid = chat->guid;
    chat->Disconnect();
    // Status 0 sent just before the close reaches the friend; the service's own offline report on the
    // close carries no message.
    auto said = [&] {
        for (const auto& s : watcher.statuses) {
            if (s.status == 0 && s.message == guid) return true;
        }
        return false;
    };
    // Waits for the service's own report, which comes last, and only then looks back through the
    // list for the earlier status 0 carrying the GUID. back() is valid because two statuses are
    // already in.
    ASSERT_TRUE(
        Until([&] { return watcher.statuses.back().status == 0 && watcher.statuses.back().message.empty(); },
              {&watcher}));
    EXPECT_TRUE(said());
}

TEST_F(ChatDirectorTest, SubscribingTheClubAgainKeepsItsSubscribers) {
    Peer bob;
    ASSERT_TRUE(ConnectPeer(bob, "2"));
    bob.client.Subscribe({"Club125"}, 0);
    ASSERT_TRUE(Until([&] { return !bob.subscribed.empty(); }, {&bob}));
    int confirmations = 0;
    // The handler captures a local by reference, so it is removed by its key before the test ends.
    // It counts only this player's confirmations, not Bob's.
    EventsManager::OnSubscribeUserChannel.Add(this, "count", [&](const std::string& c, const std::string& u) {
        if (c == "Club125" && u == "1") ++confirmations;
    });
    ASSERT_TRUE(chat->Connect());
    ASSERT_TRUE(Until([&] { return InAllThree() && confirmations == 1; }, {&bob}));
    // Bob subscribed earlier and this device has just joined: 1 + 1 = 2.
    EXPECT_EQ(chat->GetOnlineUsers("Club125"), 2);
    chat->JoinClubChannel(125);
    ASSERT_TRUE(Until([&] { return confirmations == 2; }, {&bob}));
    EventsManager::OnSubscribeUserChannel.Remove(this, "count");
    // Still 2 after the second confirmation: the list was neither emptied down to this player nor
    // given a duplicate.
    EXPECT_EQ(chat->GetOnlineUsers("Club125"), 2);
    EXPECT_TRUE(chat->GetStateOnlineUser("Club125", "2"));
}

// On connecting the club's card requests are fetched and the club chat cleared; a replayed batch adds the
// join requests after its last record and the card requests only once the fetch is in.
TEST_F(ChatDirectorTest, TheReplayWaitsForTheCardRequestsBeforeAddingThem) {
    engine::GameObject::Create("Menu")->AddComponent<MenuDirector>();
    Peer bob;
    ASSERT_TRUE(ConnectPeer(bob, "2"));
    bob.client.Subscribe({"Club125"}, 50);
    ASSERT_TRUE(Until([&] { return !bob.subscribed.empty(); }, {&bob}));
    // Published before the device connects, so the record can reach it only as history, which is
    // what starts a replay.
    bob.client.Publish("Club125", Record(0, "hi"), true);
    ASSERT_TRUE(Until([&] { return bob.records == 1; }, {&bob}));

    std::vector<std::string> order;
    // Stands in for the fetch and leaves it pending: the flag stays true until the test clears it,
    // which holds back the card requests.
    ClubManager::hooks.getDonations = [&] {
        order.push_back("getDonations");
        profile->clubManager.gettingOnlyDonations = true;
    };
    auto& r = ChatDirector::receivers;
    r.clearChat = [&] { order.push_back("clear"); };
    r.addClubRequests = [&] { order.push_back("requests"); };
    r.addDonationMessages = [&] { order.push_back("donations"); };
    EventsManager::OnMessageClub.Add(
        this, "order", [&](const std::string& channel, const std::string&, const std::string&, bool) {
            order.push_back("record " + channel);
        });
    ASSERT_TRUE(chat->Connect());
    ASSERT_TRUE(Until([&] { return !order.empty() && order.back() == "requests"; }, {&bob}));
    // Ten more frames give the replay the chance to add the card requests too early; the exact
    // list below shows that it does not.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"getDonations", "clear", "record Club125", "requests"}));
    // Marks the fetch as finished; the waiting replay then adds the card requests as its last
    // step.
    profile->clubManager.gettingOnlyDonations = false;
    ASSERT_TRUE(Until([&] { return order.back() == "donations"; }));
    EventsManager::OnMessageClub.Remove(this, "order");
    EXPECT_EQ(chat->replaysRunning(), 0);
}

// The friends list is followed on connecting and again whenever it changes; the statuses land in the
// table the friend rows read and on the hub.
TEST_F(ChatDirectorTest, TheFriendsListIsFollowedAndItsStatusesKept) {
    auto* friends = engine::GameObject::Find("GameManager")->AddComponent<FriendsManager>();
    ASSERT_TRUE(friends->LoadFriends(R"({"friends": [{"idPlayer": 7}]})"));
    Frame();
    std::vector<std::pair<int32_t, int32_t>> heard;
    EventsManager::OnChangeFriendStatus.Add(
        this, "heard", [&](int32_t id, int32_t status) { heard.emplace_back(id, status); });
    Peer seven, eight;
    ASSERT_TRUE(ConnectPeer(seven, "7"));
    ASSERT_TRUE(ConnectPeer(eight, "8"));
    ASSERT_TRUE(chat->Connect());
    // Waiting for the entry first matters, as operator[] on the table below would create a missing
    // one.
    ASSERT_TRUE(Until([&] { return Ready() && chat->listFriends.contains(7); }, {&seven, &eight}));
    seven.client.SetOnlineStatus(2, "g7");
    ASSERT_TRUE(Until([&] { return chat->listFriends[7] == 2; }, {&seven, &eight}));
    // A friend added later is followed at once.
    ASSERT_TRUE(friends->LoadFriends(R"({"friends": [{"idPlayer": 7}, {"idPlayer": 8}]})"));
    // No frame runs between loading the list and this check, so the new friend must be entered
    // during LoadFriends itself.
    EXPECT_TRUE(chat->listFriends.contains(8));
    eight.client.SetOnlineStatus(6, "g8");
    ASSERT_TRUE(Until([&] { return chat->listFriends[8] == 6; }, {&seven, &eight}));
    // Drops what was heard while the statuses came in, leaving only what the refresh raises.
    heard.clear();
    chat->RefreshFriendsStatus();
    EventsManager::OnChangeFriendStatus.Remove(this, "heard");
    // One event for each entry of the table in order of id, the player's own entry (1, online as
    // 2) included.
    EXPECT_EQ(heard, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {7, 2}, {8, 6}}));
}

TEST_F(ChatDirectorTest, AClubHistoryIsReplayedTwoFramesARecordThenTheRequests) {
    Peer bob;
    ASSERT_TRUE(ConnectPeer(bob, "2"));
    bob.client.Subscribe({"Club125"}, 50);
    ASSERT_TRUE(Until([&] { return !bob.subscribed.empty(); }, {&bob}));
    for (int i = 0; i < 55; ++i) bob.client.Publish("Club125", Record(0, std::to_string(i)), true);
    // Bob's records are in the history before this device subscribes: the 55th has come back to Bob.
    ASSERT_TRUE(Until([&] { return bob.records == 55; }, {&bob}));
    ASSERT_TRUE(chat->Connect());
    ASSERT_TRUE(Until([&] { return requestsAtRecord.size() >= 1 && InAllThree(); }, {&bob}));
    std::vector<ClubRecord> club;
    // Other channels' records are in the same list, so the club's are picked out before counting.
    for (const auto& r : clubRecords) {
        if (r.channel == "Club125") club.push_back(r);
    }
    // Of the 55 published, the last 50 are replayed: 55 - 50 = 5, so the messages run from "5" to
    // "54".
    ASSERT_EQ(club.size(), 50u);
    EXPECT_EQ(platform::ParseJson(club.front().text).Value()["message"], "5");
    EXPECT_EQ(platform::ParseJson(club.back().text).Value()["message"], "54");
    // Two frames a record, and the requests only after the last one's.
    EXPECT_GE(requestsAtFrame - club.front().frame, 100);
    // Compares with the records of all channels: nothing was heard after the requests were added.
    EXPECT_EQ(requestsAtRecord[0], clubRecords.size());
}

TEST_F(ChatDirectorTest, PrivateCommandsComeFromOthersOnly) {
    Peer bob;
    ASSERT_TRUE(ConnectPeer(bob, "2"));
    ASSERT_TRUE(chat->Connect());
    ASSERT_TRUE(Until([&] { return Ready(); }));
    // The quick message of a friend row reaches the friend, named by this player's id.
    ASSERT_TRUE(chat->SendPrivateMessage("2", "#1#3"));
    // The service hands the sender its own message back: it is not run here.
    ASSERT_TRUE(chat->SendPrivateMessage("2", "#2"));
    ASSERT_TRUE(Until([&] { return bob.privates.size() == 2; }, {&bob}));
    EXPECT_EQ(bob.privates[0], (std::pair<std::string, std::string>{"1", "#1#3"}));
    bob.client.SendPrivateMessage("1", "#1#4");
    ASSERT_TRUE(Until([&] { return !messages.empty(); }, {&bob}));
    // Sender 2 and message number 4, from Bob's text alone. Had the device run its own "#1#3",
    // there would be a second entry here, and its own "#2" would show in challenges.
    EXPECT_EQ(messages, (std::vector<std::pair<int32_t, int32_t>>{{2, 4}}));
    EXPECT_TRUE(challenges.empty());
}

TEST_F(ChatDirectorTest, TheSamePlayerOnlineElsewhereRestartsThisDevice) {
    ASSERT_TRUE(chat->Connect());
    ASSERT_TRUE(Until([&] { return Ready() && chat->listFriends.contains(1); }));
    Peer twin;
    // The twin logs in under the same user id, so its statuses reach the device as those of player
    // 1.
    ASSERT_TRUE(ConnectPeer(twin, "1"));
    // Playing elsewhere, or online with this device's own GUID, only updates the table.
    twin.client.SetOnlineStatus(6, "another-guid");
    ASSERT_TRUE(Until([&] { return chat->listFriends[1] == 6; }, {&twin}));
    twin.client.SetOnlineStatus(2, chat->guid);
    ASSERT_TRUE(Until([&] { return chat->listFriends[1] == 2; }, {&twin}));
    EXPECT_EQ(restarts, 0);
    twin.client.SetOnlineStatus(2, "another-guid");
    // The table already holds 2 for player 1, so the wait is on the restart itself. It takes both
    // status 2 and a foreign GUID.
    ASSERT_TRUE(Until([&] { return restarts == 1; }, {&twin}));
}

TEST_F(ChatDirectorTest, AnUnwantedDisconnectionReconnectsAndAWantedOneDoesNot) {
    ASSERT_TRUE(chat->Connect());
    ASSERT_TRUE(Until([&] { return Ready(); }));
    const std::string firstGuid = chat->guid;
    // The service goes and comes back on the same port.
    const int port = server->port();
    // The connection drops without Disconnect having been called, which is what makes it unwanted.
    server.reset();
    realtime::RealtimeConfig config;
    // Either sign will do: the client is no longer ready, or a new attempt has already taken a new
    // GUID.
    ASSERT_TRUE(Until([&] { return chat->guid != firstGuid || !Ready(); }));
    realtime::RealtimeServer::Options samePort;
    samePort.port = port;
    auto again = realtime::RealtimeServer::Start(config, samePort);
    ASSERT_TRUE(again.Ok()) << again.Error();
    server = std::move(again).Value();
    ASSERT_TRUE(Until([&] { return Ready() && chat->guid != firstGuid; }));

    chat->Disconnect();
    ASSERT_TRUE(Until([&] { return chat->client()->state() == ChatClient::State::Disconnected; }));
    const std::string lastGuid = chat->guid;
    // Gives a reconnection thirty frames to start; an unchanged state and GUID show that none did.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(chat->client()->state(), ChatClient::State::Disconnected);
    EXPECT_EQ(chat->guid, lastGuid);
    EXPECT_FALSE(chat->forceDisconect);
}

// The service's maintenance notice fills every placeholder of its text and marks the game in maintenance.
TEST_F(ChatDirectorTest, TheMaintenanceNoticeFillsEveryPlaceholder) {
    EasyLocalizationDataBase* texts = EasyLocalizationDataBase::Instance();
    ASSERT_NE(texts, nullptr);
    texts->ChangeLanguage("en");
    // Two placeholders but only one field in the command: "18:00" has to go into both.
    texts->current["AdviseServerOff"] = "Down at #, back at # (UTC)";
    engine::LogCapture log;
    // SetUp does not replace the receiver for this notice, so the default one runs, and its text
    // is looked for in the log.
    chat->EvaluateMessage(kServiceSender, "#5#18:00");
    EXPECT_TRUE(log.Contains("Down at 18:00, back at 18:00 (UTC)"));
    EXPECT_TRUE(GameManager::Instance()->isInMaintenance);
    // Drops the altered text so that it does not carry over to later tests.
    EasyLocalizationDataBase::Reset();
}

// The commands as the client reads them: a table of texts from senders, and what each makes happen.
TEST_F(ChatDirectorTest, CommandsWithMissingOrBadFieldsOrTheWrongSenderDoNothing) {
    std::vector<std::string> happened;
    auto& r = ChatDirector::receivers;
    r.showChatMessage = [&](int32_t s, int32_t n) {
        happened.push_back("1:" + std::to_string(s) + ":" + std::to_string(n));
    };
    r.showChallengeReceive = [&](int32_t s) { happened.push_back("2:" + std::to_string(s)); };
    r.cancelChallenge = [&](int32_t s) { happened.push_back("3:" + std::to_string(s)); };
    r.startFriendMatch = [&](int32_t s, int32_t room) {
        happened.push_back("4:" + std::to_string(s) + ":" + std::to_string(room));
    };
    r.adviseServerOff = [&](const std::string& t) { happened.push_back("5:" + t); };
    r.reconnectWithMessage = [&] { happened.push_back("6"); };
    r.clubAccepted = [&] { happened.push_back("7"); };
    int32_t serverClub = 125;
    // Answers at once, inside the call, so everything a command causes is already in happened when
    // EvaluateMessage returns.
    r.refreshClub = [&](std::function<void(int32_t)> done) {
        happened.push_back("club?");
        done(serverClub);
    };
    r.setupClub = [&] { happened.push_back("8"); };
    bool loggedIn = true;
    r.socialLoggedIn = [&] { return loggedIn; };
    r.findFriend = [](int32_t id) { return id == 17 || id == 18; };
    // The friend with an open challenge, or -1 for none. Answering or cancelling goes through
    // endChallenge, which sets it to -1.
    int32_t challengeOpenTo = 17;
    r.challengeOpenTo = [&] { return challengeOpenTo; };
    r.endChallenge = [&] { challengeOpenTo = -1; };
    struct Case {
        const char* sender;
        const char* text;
        const char* expected;  // empty: nothing
    };
    // The rows run in order and share state: "#4#9998" uses up the challenge to 17, so the
    // following "#4#6" does nothing. Empty fields are skipped, so "##1##3" reads as command 1 with
    // number 3.
    const Case cases[] = {
        {"17", "#1", ""},
        {"17", "#1#x", ""},
        {"17", "##1##3", "1:17:3"},
        {"x", "#2", ""},
        {"17", "#9", ""},
        {"18", "#4#5", ""},
        {"18", "#3", "3:18"},  // another friend: the challenge to 17 stays open
        {"19", "#3", ""},      // not a friend
        {"17", "#4", ""},
        {"17", "#4#0", ""},     // room numbers run from 1 to 9998
        {"17", "#4#9999", ""},  // (the challenge stays open)
        {"17", "#4#9998", "4:17:9998"},
        {"17", "#4#6", ""},  // the challenge was answered
        {"17", "#5#bye", ""},
        {"17", "#6", ""},
        {kServiceSender, "#5#bye", "5:bye"},
        {kServiceSender, "#5", ""},
        {kServiceSender, "#6", "6"},
        {"17", "#7#125", ""},   // the player is in a club
        {"17", "#8", "club?"},  // the web service still has the player in club 125
    };
    for (const Case& c : cases) {
        happened.clear();
        chat->EvaluateMessage(c.sender, c.text);
        // Only the last event is compared. For "#8" this shows that the club was asked about but
        // not left, since leaving would add "8" after "club?".
        const std::string got = happened.empty() ? "" : happened.back();
        EXPECT_EQ(got, c.expected) << c.sender << " " << c.text;
    }
    EXPECT_EQ(profile->pClub(), 125);
    // Now the web service reports no club, so the same "#8" takes the player out of it.
    serverClub = -1;
    chat->EvaluateMessage("17", "#8");
    EXPECT_EQ(profile->pClub(), -1);
    EXPECT_EQ(happened.back(), "8");
    // Out of the club, "#7" is heard with or without its club field, once the web service has the player
    // in a club.
    for (const char* text : {"#7", "#7#125"}) {
        happened.clear();
        chat->EvaluateMessage("17", text);
        EXPECT_EQ(happened, (std::vector<std::string>{"club?"})) << text;
        serverClub = 130;
        happened.clear();
        chat->EvaluateMessage("17", text);
        EXPECT_EQ(happened, (std::vector<std::string>{"club?", "7"})) << text;
        // Back to no club, so the second text starts from the same state as the first.
        serverClub = -1;
    }
    // "#3" from the friend challenged ends the challenge, so a late "#4" does not start a match.
    challengeOpenTo = 17;
    // While not logged in, the cancellation is ignored and the challenge stays open to 17.
    loggedIn = false;
    happened.clear();
    chat->EvaluateMessage("17", "#3");
    EXPECT_TRUE(happened.empty());
    EXPECT_EQ(challengeOpenTo, 17);
    loggedIn = true;
    chat->EvaluateMessage("17", "#3");
    EXPECT_EQ(happened, std::vector<std::string>{"3:17"});
    EXPECT_EQ(challengeOpenTo, -1);
    chat->EvaluateMessage("17", "#4#5");
    // happened was not cleared after the cancellation, so its last entry still being "3:17" means
    // the late "#4#5" added nothing.
    EXPECT_EQ(happened.back(), "3:17");
}

}  // namespace
