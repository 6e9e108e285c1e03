// The club model's rules, the join requests handed out with chat records, and the club calls of the game
// against the local web service (good and refused answers) and a scripted one (unreadable answers and
// their restart codes).
#include "social/ClubCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ClubManager.h"
#include "engine/GameObject.h"
#include "social/ChatMessage.h"
#include "tests/core/ProfileFixture.h"
#include "tests/core/WebTestSupport.h"

namespace {

using profile_test::Json;
using ClubRoles = Structs::ClubRoles;
using ClubType = Structs::ClubType;

// The id is fixed at 3, so a current club of 8 in the cases below means the player already belongs
// to a different club, and -1 means none.
Club MakeClub(ClubType type, int32_t members, int32_t minCups) {
    Club c;
    c.idclubs = 3;
    c.type = type;
    c.members = members;
    c.minCups = minCups;
    return c;
}

// The rows sit on both sides of each limit: 49 members leave a place while 50 do not, and 200 cups
// meet the minimum while 199 miss it. A full club still accepts a request to join if it is by
// invitation, because only joining directly needs a free place.
TEST(ClubRulesTest, JoinAndAskByTypeMembersAndCups) {
    struct Case {
        ClubType type;
        int32_t members;
        int32_t cups;  // against minCups 200
        int32_t currentClub;
        bool join;
        bool ask;
    } cases[] = {
        {ClubType::Open, 49, 200, -1, true, false},
        {ClubType::Open, 50, 200, -1, false, false},
        {ClubType::Open, 49, 199, -1, false, false},
        {ClubType::Open, 49, 200, 8, false, false},
        {ClubType::OnlyInvitation, 49, 200, -1, false, true},
        {ClubType::OnlyInvitation, 50, 200, -1, false, true},
        {ClubType::OnlyInvitation, 49, 199, -1, false, false},
        {ClubType::OnlyInvitation, 49, 200, 8, false, false},
        {ClubType::Private, 1, 9999, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(c.type) << " members " << c.members
                                          << " cups " << c.cups << " club " << c.currentClub);
        const Club club = MakeClub(c.type, c.members, 200);
        EXPECT_EQ(club_rules::CanJoin(c.currentClub, club, c.cups), c.join);
        EXPECT_EQ(club_rules::CanAskToJoin(c.currentClub, club, c.cups), c.ask);
    }
    // The member count outranks the role: a President alone gets the last-member text, and so does
    // a plain member alone. The President's own warning needs at least one other member, and an
    // empty string means there is nothing to warn about.
    EXPECT_EQ(club_rules::LeaveWarning(ClubRoles::President, 1), "ClubLeaveLastOfUs");
    EXPECT_EQ(club_rules::LeaveWarning(ClubRoles::President, 2), "ClubLeavePresident");
    EXPECT_EQ(club_rules::LeaveWarning(ClubRoles::Member, 2), "");
    EXPECT_EQ(club_rules::LeaveWarning(ClubRoles::Member, 1), "ClubLeaveLastOfUs");
}

TEST(ClubRulesTest, RanksForEveryPairOfRoles) {
    // Rows: me President..Member; columns: target President..Member. P promote, D demote, K kick.
    const char* table[4][4] = {
        {"", "PD", "PD", "PK"},
        {"", "", "PD", "PK"},
        {"", "", "", ""},
        {"", "", "", ""},
    };
    // Roles 1 to 4 map to table indices 0 to 3, so role 0, None, is not covered here. K stands
    // only in the last column: under these rules a target of higher rank is demoted to plain
    // member before a kick is offered.
    for (int me = 1; me <= 4; ++me) {
        for (int target = 1; target <= 4; ++target) {
            SCOPED_TRACE(::testing::Message() << "me " << me << " target " << target);
            const std::string allowed = table[me - 1][target - 1];
            const auto m = static_cast<ClubRoles>(me);
            const auto t = static_cast<ClubRoles>(target);
            EXPECT_EQ(club_rules::CanPromote(m, t), allowed.find('P') != std::string::npos);
            EXPECT_EQ(club_rules::CanDemote(m, t), allowed.find('D') != std::string::npos);
            EXPECT_EQ(club_rules::CanKick(m, t), allowed.find('K') != std::string::npos);
        }
    }
    // Changing the club is open to roles 1 and 2, President and Vicepresident, and closed to 3 and
    // 4.
    for (int me = 1; me <= 4; ++me)
        EXPECT_EQ(club_rules::CanModify(static_cast<ClubRoles>(me)), me <= 2) << me;
}

// A chat record takes with it the requests whose order is not above its own, and handing one out
// marks it as shown. Whatever no record has reached stays behind for GetIdRequestsNoShowed, so the
// two calls share the same mark and neither repeats what the other has given.
TEST(ClubManagerTest, ARequestIsHandedOutOnceWithTheRecordOfItsOrder) {
    ClubManager m;
    for (auto [id, order] : {std::pair{1, "9"}, {2, "12"}, {3, "30"}}) {
        RequestChatRequest r;
        r.id = id;
        r.orderchat = order;
        m.requests.push_back(r);
    }
    // The calls return pointers, so the ids are copied out at once and the checks compare plain
    // numbers.
    auto ids = [](const std::vector<RequestChatRequest*>& list) {
        std::vector<int32_t> out;
        for (const RequestChatRequest* r : list) out.push_back(r->id);
        return out;
    };
    // Orders are strings but compare as numbers: "9" comes before "12" here, which a text
    // comparison would reverse. The limit itself is included, so request 2 with order "12" is
    // handed out too.
    EXPECT_EQ(ids(m.GetIdRequestsByOrder("12")), (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(m.GetIdRequestsByOrder("12").empty());
    // Request 3 has order 30, so a record of order 29 does not reach it yet.
    EXPECT_TRUE(m.GetIdRequestsByOrder("29").empty());
    EXPECT_EQ(ids(m.GetIdRequestsNoShowed()), (std::vector<int32_t>{3}));
    EXPECT_TRUE(m.GetIdRequestsNoShowed().empty());
    // A request of a live record is shown at once.
    EXPECT_TRUE(m.AddRequestManual(5, "Zed", "", 40, "41").isShowed);
    // Order 41 is below 100, so only the shown mark keeps the new request out of this list.
    EXPECT_TRUE(m.GetIdRequestsByOrder("100").empty());
}

// Joining and leaving are both idempotent: the member count, the id list and the refresh hook
// react to the first call for a player and ignore repeats.
TEST(ClubManagerTest, MembersComeAndGoOnce) {
    ClubManager m;
    m.club.members = 1;
    m.playersID = {1};
    PlayerBasicInfo p;
    p.idPlayer = 1;
    m.listPlayers = {p};
    int refreshes = 0;
    ClubManager::hooks.updateOnlineUsers = [&] { ++refreshes; };
    m.CheckSubscribePlayer(2);
    m.CheckSubscribePlayer(2);
    EXPECT_EQ(m.club.members, 2);
    // The count goes from 2 to 1 once; the second removal of player 1 and the removal of 77, who
    // was never a member, leave it alone. With the one real join that makes two refreshes.
    m.RemovePlayer(1);
    m.RemovePlayer(1);
    m.RemovePlayer(77);
    EXPECT_EQ(m.club.members, 1);
    EXPECT_TRUE(m.listPlayers.empty());
    EXPECT_EQ(m.playersID, std::vector<int32_t>{2});
    EXPECT_EQ(refreshes, 2);
    // The hooks are static and this one refers to a local counter, so it is cleared before the
    // counter goes out of scope.
    ClubManager::hooks = {};
}

// The own player (id from the service) against the local web service, with the screens' hooks recorded.
class ClubCallsTest : public profile_test::ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // Clearing first leaves empty the hooks that are not replaced below, so no default screen
        // action runs during a test.
        ClubCalls::hooks = {};
        ClubCalls::hooks.showMessage = [this](const std::string&, const std::string& text,
                                              const std::string&) { messages.push_back(text); };
        ClubCalls::hooks.hideClubInfo = [this] { ++infoHidden; };
        ClubCalls::hooks.closeMemberProfile = [this] { ++profileClosed; };
        // Each record is parsed back through the chat's own reader, so one that the reader would
        // refuse fails the test here. The assertion returns from this callback only, not from the
        // test.
        ClubCalls::hooks.sendClubRecord = [this](int32_t, const std::string& record, bool internal) {
            auto text = ChatMessage::ChatMessageText::FromJson(record);
            ASSERT_TRUE(text.has_value()) << record;
            sent.push_back({static_cast<int>(text->type), text->nickname, static_cast<int>(text->role),
                            text->message, internal});
        };
        // The sign holds the direction: joining club 3 is noted as 3 and leaving it as -3.
        ClubCalls::hooks.clubChannels = [this](int32_t club, bool join) {
            channels.push_back(join ? club : -club);
        };
    }
    void TearDown() override {
        // The recording hooks capture this fixture, so the defaults replace them before the
        // fixture is torn down.
        ClubCalls::hooks = ClubCalls::DefaultHooks();
        ProfileTest::TearDown();
    }

    // Type and role are kept as plain integers for short comparisons, and internal is the flag
    // passed to the hook beside the record, not a part of its JSON.
    struct SentRecord {
        int type;
        std::string nickname;
        int role;
        std::string message;
        bool internal;
    };

    // A player of the service with those cups; the device's profile is loaded from the service's record.
    int64_t ServicePlayer(const std::string& nick, int cups) {
        Json p{{"nickname", nick},
               {"cups", cups},
               {"gems", 150},
               {"current_club", -1},
               {"current_club_role", 0}};
        // The store belongs to the running service, so the lock is held from here until the method
        // returns. A failed creation is reported by the expectation and yields id 0.
        auto lock = server->service().store().Lock();
        auto id = server->service().store().CreatePlayer(p);
        EXPECT_TRUE(id.Ok());
        return id.Ok() ? id.Value() : 0;
    }
    // Makes the device's player the given service player. The id is written into the stored record
    // before loading, the player and the calls component are created only the first time, and the
    // closing frame lets a new component start before it is used.
    void Become(int64_t id) {
        if (!player) MakePlayer();
        Json p = Stored(id);
        p["idplayers"] = id;
        ASSERT_TRUE(player->LoadUser(platform::DumpJson(p), true).Ok());
        if (!calls) calls = player->gameObject()->AddComponent<ClubCalls>();
        Frame();
    }
    // Takes a snapshot of the service's club in the game's form. It does not follow later changes,
    // so tests call it again before each request. For an unknown id the result holds that id and
    // otherwise default values.
    Club ServiceClub(int64_t id) {
        auto c = server->service().clubs().LoadClub(id);
        Club club;
        club.idclubs = static_cast<int32_t>(id);
        if (c) {
            club.members = static_cast<int32_t>(c->members);
            club.type = static_cast<ClubType>(c->type);
            club.minCups = static_cast<int32_t>(c->minCups);
            club.name = c->name;
        }
        return club;
    }
    // Pumps until the condition holds. A timeout is a fatal failure only inside this helper, so
    // the calling test goes on to its next line.
    void WaitIdle(const std::function<bool()>& done) { ASSERT_TRUE(PumpUntil(done)); }

    ClubCalls* calls = nullptr;
    std::vector<std::string> messages;
    std::vector<SentRecord> sent;
    std::vector<int32_t> channels;
    int infoHidden = 0;
    int profileClosed = 0;
};

TEST_F(ClubCallsTest, AFullClubShowsClubFullAndAGoodJoinEntersTheClubAndItsChat) {
    StartService();
    auto& clubs = server->service().clubs();
    const int64_t me = ServicePlayer("Ann", 300);
    auto full = clubs.CreateClub(0, "Full", 0, 0);
    auto open = clubs.CreateClub(0, "Open", 0, 300);
    ASSERT_TRUE(full.Ok() && open.Ok());
    // Fills the club to its limit of 50 with made-up ids from 5000, the first as President and the
    // other 49 as plain members.
    for (int n = 0; n < 50; ++n)
        ASSERT_TRUE(clubs.SetMember(full.Value(), 5000 + n, n == 0 ? 1 : 4, "M").Ok());
    const int64_t pres = ServicePlayer("Pres", 500);
    ASSERT_TRUE(clubs.SetMember(open.Value(), pres, 1, "Pres").Ok());
    Become(me);

    // The service's refusal is shown as a message and changes nothing: the player stays without a
    // club and the club window stays open.
    calls->JoinClub(ServiceClub(full.Value()));
    WaitIdle([&] { return !messages.empty(); });
    EXPECT_EQ(messages, std::vector<std::string>{"ClubFull"});
    EXPECT_EQ(player->current_club, -1);
    EXPECT_EQ(infoHidden, 0);

    // The member list is fetched before the join. Afterwards the manager's lists hold the one
    // player from it, the President, and not the player who has just joined. Ann's 300 cups
    // exactly meet the club's minimum of 300.
    calls->LoadPlayersClub(ServiceClub(open.Value()));
    WaitIdle([&] { return !calls->playersShown.empty(); });
    calls->JoinClub(ServiceClub(open.Value()));
    WaitIdle([&] { return infoHidden == 1; });
    EXPECT_EQ(player->current_club, open.Value());
    EXPECT_EQ(player->currentClubRole(), ClubRoles::Member);
    // ServiceClub does not fill in totalCups, and the President's 500 are not counted here; the
    // expected value equals Ann's own 300.
    EXPECT_EQ(player->clubManager.club.totalCups, 300);
    EXPECT_EQ(player->clubManager.playersID, std::vector<int32_t>{static_cast<int32_t>(pres)});
    ASSERT_EQ(player->clubManager.listPlayers.size(), 1u);
    EXPECT_EQ(player->clubManager.listPlayers[0].playerName, "Pres");
    EXPECT_EQ(player->clubManager.listPlayers[0].clubRole, ClubRoles::President);
    EXPECT_EQ(channels, std::vector<int32_t>{static_cast<int32_t>(open.Value())});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, static_cast<int>(Structs::ChatMessageType::PlayerJoined));
    EXPECT_EQ(sent[0].nickname, "Ann");
    EXPECT_EQ(calls->numTrysJoin.numTrys, 0);
    // The join asked for the club's card requests.
    WaitIdle([&] { return !player->clubManager.gettingOnlyDonations; });
    // The donations counter stays at 1 after the request has ended, unlike the join counter, which
    // is back at 0.
    EXPECT_EQ(player->clubManager.numTrysDonations, 1);
}

TEST_F(ClubCallsTest, APresidentWithAMemberStaysInAndAloneLeavesTheClubAndItsChat) {
    StartService();
    auto& clubs = server->service().clubs();
    const int64_t me = ServicePlayer("Ann", 10);
    auto club = clubs.CreateClub(0, "Lions", 0, 0);
    ASSERT_TRUE(club.Ok());
    ASSERT_TRUE(clubs.SetMember(club.Value(), me, 1, "Ann").Ok());
    ASSERT_TRUE(clubs.SetMember(club.Value(), 7000, 4, "Bob").Ok());
    Become(me);
    // Membership was stored directly at the service, so the device's club and role are set here to
    // agree with it.
    player->current_club = static_cast<int32_t>(club.Value());
    player->currentClubRole(ClubRoles::President);

    calls->LeaveClub(ServiceClub(club.Value()));
    // The window closes whether or not the player really leaves, so this counter only tells that
    // the answer has arrived. The club id and the sent records show which of the two happened.
    WaitIdle([&] { return infoHidden == 1; });
    EXPECT_EQ(player->current_club, club.Value());
    EXPECT_TRUE(sent.empty());

    // With Bob gone the President is the last member, and the same call now goes through.
    ASSERT_TRUE(clubs.RemoveMember(7000).Ok());
    calls->LeaveClub(ServiceClub(club.Value()));
    WaitIdle([&] { return infoHidden == 2; });
    EXPECT_EQ(player->current_club, -1);
    EXPECT_EQ(player->currentClubRole(), ClubRoles::None);
    EXPECT_EQ(player->clubManager.club.idclubs, -1);
    // One departure gives two records, first the one for the chat and then the internal one.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_FALSE(sent[0].internal);
    EXPECT_TRUE(sent[1].internal);
    EXPECT_EQ(sent[1].type, static_cast<int>(Structs::ChatMessageType::PlayerLeave));
    EXPECT_EQ(channels, std::vector<int32_t>{-static_cast<int32_t>(club.Value())});
    // The club disappears from the service together with its last member.
    EXPECT_FALSE(clubs.LoadClub(club.Value()));
}

TEST_F(ClubCallsTest, APresidentPromotingAVicepresidentEndsVicepresident) {
    StartService();
    auto& clubs = server->service().clubs();
    const int64_t me = ServicePlayer("Ann", 10);
    const int64_t vp = ServicePlayer("Bob", 10);
    auto club = clubs.CreateClub(0, "Lions", 0, 0);
    ASSERT_TRUE(club.Ok());
    ASSERT_TRUE(clubs.SetMember(club.Value(), me, 1, "Ann").Ok());
    ASSERT_TRUE(clubs.SetMember(club.Value(), vp, 2, "Bob").Ok());
    Become(me);
    player->current_club = static_cast<int32_t>(club.Value());
    player->currentClubRole(ClubRoles::President);

    // The record carries the role the member is to get, not the one held now: Bob is 2 at the
    // service and is sent as President.
    PlayerBasicInfo member;
    member.idPlayer = static_cast<int32_t>(vp);
    member.playerName = "Bob";
    member.idClub = static_cast<int32_t>(club.Value());
    member.clubRole = ClubRoles::President;  // promoted one step by the profile screen
    calls->ChangeRole(member, Structs::ChatMessageType::PlayerPromote);
    WaitIdle([&] { return profileClosed == 1; });
    // A club keeps one President, so the two swap ranks: Bob goes from 2 to 1 and Ann from 1 to 2,
    // on the service and on the device alike.
    EXPECT_EQ(player->currentClubRole(), ClubRoles::Vicepresident);
    EXPECT_EQ(clubs.MemberOf(vp)->role, 1);
    EXPECT_EQ(clubs.MemberOf(me)->role, 2);
    std::vector<int> kinds;
    // Internal records are left out, which leaves one visible record for each of the two changes,
    // in this order. The last record sent names Ann with role 2, the rank she drops to.
    for (const SentRecord& r : sent)
        if (!r.internal) kinds.push_back(r.type);
    EXPECT_EQ(kinds, (std::vector<int>{5, 6}));
    EXPECT_EQ(sent.back().message, "Ann");
    EXPECT_EQ(sent.back().role, 2);
}

// Every call against a service whose answers cannot be read: each call is made 8 times, then the game
// restarts with its code. The join and leave counters are reset by a good answer; the role, kick and
// create counters never are.
class ClubCallsUnreadableTest : public ClubCallsTest {
  protected:
    // A new scripted service (its first badAnswers answers unreadable, then `good`), the calls' and the
    // donations' counters back at 0.
    void Script(int badAnswers, std::string good) {
        // The old server is shut down before its successor is created. Hits count from 1, so with
        // badAnswers 7 the eighth request is the first to get the good text.
        scripted.reset();
        scripted =
            std::make_unique<web_test::ScriptedServer>([badAnswers, good](const httplib::Request&, int hit) {
                return web_test::ScriptedServer::Reply{200, hit <= badAnswers ? "garbage" : good};
            });
        baseUrl = scripted->Url("");
        if (!player) {
            MakePlayer();
            player->idplayers = 7;
            calls = player->gameObject()->AddComponent<ClubCalls>();
            Frame();
        }
        // Each scripted server has its own address, so the game has to be pointed at the new one
        // every time.
        GameManager::Instance()->gameVersionManager->urlWS = baseUrl;
        // The player and the component are kept between scripts, and with them their counters.
        // Without this reset the tries of one case would count towards the next and bring its
        // restart forward.
        for (ContentRetry* c : {&calls->numTrysJoin, &calls->numTrysLeave, &calls->numTrysSearch,
                                &calls->numTrysCreate, &calls->numTrysRole, &calls->numTrysKick})
            c->numTrys = 0;
        player->clubManager.numTrysDonations = 0;
    }
    std::unique_ptr<web_test::ScriptedServer> scripted;
};

TEST_F(ClubCallsUnreadableTest, EightUnreadableAnswersRestartWithTheCallsCode) {
    struct Case {
        const char* code;
        std::function<void(ClubCalls&)> call;
    } cases[] = {
        {"playersClub:1", [](ClubCalls& c) { c.LoadPlayersClub(MakeClub(ClubType::Open, 1, 0)); }},
        {"joinClub:1", [](ClubCalls& c) { c.JoinClub(MakeClub(ClubType::Open, 1, 0)); }},
        {"leaveClub:1", [](ClubCalls& c) { c.LeaveClub(MakeClub(ClubType::Open, 1, 0)); }},
        {"searchClubs:1", [](ClubCalls& c) { c.SearchClubs(RequestSearchClub{}); }},
        {"modifyClub:1", [](ClubCalls& c) { c.ModifyClub(Club()); }},
        {"changeRole:1",
         [](ClubCalls& c) { c.ChangeRole(PlayerBasicInfo{}, Structs::ChatMessageType::PlayerPromote); }},
        {"kickPlayer:1", [](ClubCalls& c) { c.KickPlayer(PlayerBasicInfo{}); }},
        {"getDonations:1", [](ClubCalls& c) { c.GetDonations(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The wait below ends as soon as this list has an entry, so one left from the previous
        // case would end it at once.
        disconnections.clear();
        // 1000 bad answers are far more than the 8 tries, so the empty good text is never served.
        Script(1000, "");
        c.call(*calls);
        WaitIdle([&] { return !disconnections.empty(); });
        EXPECT_EQ(disconnections, std::vector<std::string>{c.code});
        // Eight hits are the first request and seven repeats; no ninth follows once the restart is
        // raised.
        EXPECT_EQ(scripted->hits(), 8);
    }
}

TEST_F(ClubCallsUnreadableTest, AGoodAnswerResetsTheJoinCounterButNotTheRoleCounter) {
    // The game expects its answers encrypted, so even a plain success has to be encrypted before
    // the script can serve it as readable.
    const std::string ok = CryptManager::EncryptString(R"({"code":0,"message":""})");
    // Seven bad answers use up all tries but the last; the eighth is good, so the join succeeds
    // and the counter returns to 0 with no restart.
    Script(7, ok);
    calls->JoinClub(MakeClub(ClubType::Open, 1, 0));
    WaitIdle([&] { return infoHidden == 1; });
    EXPECT_EQ(calls->numTrysJoin.numTrys, 0);
    EXPECT_TRUE(disconnections.empty());

    // Eight good role changes, then one unreadable answer: the game restarts at once.
    PlayerBasicInfo member;
    member.clubRole = ClubRoles::Honorary;
    for (int n = 1; n <= 8; ++n) {
        calls->ChangeRole(member, Structs::ChatMessageType::PlayerPromote);
        WaitIdle([&] { return profileClosed == n; });
    }
    // Each good role change still adds one, so eight successes leave the counter at its limit.
    EXPECT_EQ(calls->numTrysRole.numTrys, 8);
    const int before = scripted->hits();
    // Script would set the counters back to 0 and lose the count of 8 this step depends on, so the
    // server and its address are exchanged by hand.
    scripted.reset();
    scripted = std::make_unique<web_test::ScriptedServer>([](const httplib::Request&, int) {
        return web_test::ScriptedServer::Reply{200, "garbage"};
    });
    GameManager::Instance()->gameVersionManager->urlWS = scripted->Url("");
    calls->ChangeRole(member, Structs::ChatMessageType::PlayerPromote);
    WaitIdle([&] { return !disconnections.empty(); });
    EXPECT_EQ(disconnections, std::vector<std::string>{"changeRole:1"});
    // With the counter already at 8, a single unreadable answer is enough and no repeat is sent.
    EXPECT_EQ(scripted->hits(), 1);
    EXPECT_GT(before, 0);
}

}  // namespace
