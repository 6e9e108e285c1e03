// The club info panel: its buttons by the membership rules (through a search against the local web
// service, and by a table of players and clubs), the member rows in cups order, ask-to-join on the
// club's internal channel for 2 s, the leave confirmations, and the committed look.
//
// To regenerate the golden image after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/social_tests
//   --gtest_filter='ClubInfo*Golden*'
// then look at tests/social/golden/club_info.png before committing it.
#include <gtest/gtest.h>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "social/ChatMessage.h"
#include "social/ClubItem.h"
#include "social/PlayerClubItem.h"
#include "tests/social/ClubPanelsFixture.h"
#include "tests/support/GoldenImage.h"

namespace {

using club_panels_test::ClubPanelsTest;
using Roles = Structs::ClubRoles;
using Type = Structs::ClubType;

// The shared cases for the club info panel that the social page builds. Each test calls MakePage
// first, since Info() reads the panel through `social`, which stays null until then. Hooks
// replaced by a test are put back by the fixture's TearDown, so recorders that point at a test's
// locals don't outlive it into the next test.
class ClubInfoTest : public ClubPanelsTest {
  protected:
    PanelClubInfo* Info() { return social->panelClubInfo.get(); }
    // Which of Join, ask-to-join, Leave and settings show: "J", "A", "L", "S".
    std::string Buttons() {
        // The letters are added in the fixed order J, A, L, S, so a test can compare the whole
        // string: "LS" also proves that J and A are hidden, and "" that all four are.
        std::string shown;
        if (Shown(Info()->buttonJoin)) shown += "J";
        if (Shown(Info()->buttonRequest)) shown += "A";
        if (Shown(Info()->buttonLeave)) shown += "L";
        if (Shown(Info()->buttonSettings)) shown += "S";
        return shown;
    }
    static PlayerBasicInfo Member(int32_t id, const std::string& nick, int32_t cups) {
        PlayerBasicInfo p;
        p.idPlayer = id;
        p.playerName = nick;
        p.cups = cups;
        // Club 7 is the id that the member-list tests give to MakePage and to the shown club.
        p.idClub = 7;
        p.clubRole = Roles::Member;
        // No division unless a test sets one, as the golden image does for a single row.
        p.division = -1;
        return p;
    }
};

TEST_F(ClubInfoTest, AFullClubOffersNoJoinUntilAPlaceFreesUp) {
    StartService();
    auto& clubs = server->service().clubs();
    auto club = clubs.CreateClub(0, "Harbour", 0, 0);
    ASSERT_TRUE(club.Ok());
    // Fifty members with ids 5000 to 5049 fill the club. The last of them is the one taken out
    // later to free a place.
    for (int n = 0; n < 50; ++n)
        ASSERT_TRUE(clubs.SetMember(club.Value(), 5000 + n, n == 0 ? 1 : 4, "M").Ok());
    MakePage();
    {
        // The store's lock is held for this block alone, so it is released before the searches
        // start to ask the service.
        auto lock = server->service().store().Lock();
        auto me =
            server->service().store().CreatePlayer(profile_test::Json{{"nickname", "Ann"}, {"cups", 100}});
        ASSERT_TRUE(me.Ok());
        // MakePage gave the player id 10. The id of the stored row replaces it, so the searches
        // come from a player the service knows.
        player->idplayers = static_cast<int32_t>(me.Value());
    }
    player->cups = 100;
    social->Setup();
    social->OnSelectTabSearch();
    Run(0.3);
    // Searches anew each time, because the clubs change on the service and the panel must get
    // fresh numbers. A failed ASSERT inside leaves just the lambda, not the test.
    auto openFirstRow = [&] {
        social->panelSocialSearch->SearchClubs();
        ASSERT_TRUE(PumpUntil([&] { return !social->panelSocialSearch->gridClubs->GetChildList().empty(); }));
        auto* row = social->panelSocialSearch->gridClubs->GetChildList().front()->GetComponent<ClubItem>();
        ASSERT_NE(row, nullptr);
        row->OnClick();
        // The answer comes over the local web service, so labels and buttons are read after the
        // waiting sign has gone.
        ASSERT_TRUE(PumpUntil([&] { return !Shown(Info()->waiting); }));
    };
    openFirstRow();
    EXPECT_EQ(Info()->labMembers->text(), "50/50");
    // The player is in no club, yet with 50 of 50 places taken neither joining nor asking is
    // offered.
    EXPECT_EQ(Buttons(), "");
    Info()->Close();
    // Taken out on the service directly, behind the panel's back: 50 - 1 = 49 appears with the
    // next search.
    ASSERT_TRUE(clubs.RemoveMember(5049).Ok());
    openFirstRow();
    EXPECT_EQ(Info()->labMembers->text(), "49/50");
    EXPECT_EQ(Buttons(), "J");
}

TEST_F(ClubInfoTest, ButtonsFollowTheMembershipRules) {
    MakePage();
    // One row per rule. The club below asks for 200 cups, so 200 and 199 test both sides of the
    // minimum, while 9999 rules out cups as the reason for a missing button.
    struct Case {
        const char* what;
        int32_t myClub;
        Roles myRole;
        int32_t myCups;
        Type type;
        int32_t members;
        const char* buttons;
    } cases[] = {
        {"open, exactly the minimum", -1, Roles::None, 200, Type::Open, 10, "J"},
        {"open, one cup short", -1, Roles::None, 199, Type::Open, 10, ""},
        {"on request, exactly the minimum", -1, Roles::None, 200, Type::OnlyInvitation, 10, "A"},
        {"on request, one cup short", -1, Roles::None, 199, Type::OnlyInvitation, 10, ""},
        {"private", -1, Roles::None, 9999, Type::Private, 10, ""},
        {"in another club", 8, Roles::Member, 9999, Type::Open, 10, ""},
        {"own club, vice-president", 7, Roles::Vicepresident, 9999, Type::Open, 10, "LS"},
        {"own club, honorary member", 7, Roles::Honorary, 9999, Type::Open, 10, "L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Membership, role and cups are in place before Setup, and the buttons are read after it.
        // The page itself was made for a player in no club.
        player->current_club = c.myClub;
        player->currentClubRole(c.myRole);
        player->cups = c.myCups;
        Club club;
        club.idclubs = 7;
        club.type = c.type;
        club.members = c.members;
        club.minCups = 200;
        club.totalDonations = 55;
        Info()->Setup(club);
        Run(0.3);
        // Buttons() returns a std::string, so this compares the text and not the pointers.
        EXPECT_EQ(Buttons(), c.buttons);
        // The cups/donations switch is the own club's; other clubs show the total as a plain label.
        EXPECT_EQ(Shown(Info()->buttonShowDonations), c.myClub == 7);
        EXPECT_EQ(Shown(Info()->labDonations), c.myClub != 7);
        // Closed and run on for 0.3 s, so the next case opens the panel again instead of
        // refreshing an open one.
        Info()->Close();
        Run(0.3);
    }
}

TEST_F(ClubInfoTest, MembersAreNumberedByCupsAndTheSpareRowsHidden) {
    MakePage(7, Roles::Member);
    Club club;
    club.idclubs = 7;
    club.members = 12;
    Info()->Setup(club);
    // Two pairs of equal cups, listed apart; rows keep the list order among equals.
    std::vector<PlayerBasicInfo> list;
    // Player Pn has cups[n]. Sorted down: P4 900, P9 800, P7 700, P10 600, then P1 and P3 with 500
    // each, P11 400, P0 and P5 with 300 each, P2 100, P6 50, P8 10.
    const int cups[12] = {300, 500, 100, 500, 900, 300, 50, 700, 10, 800, 600, 400};
    for (int i = 0; i < 12; ++i) list.push_back(Member(100 + i, "P" + std::to_string(i), cups[i]));
    Info()->RefreshPlayers(list);
    Frame();
    std::vector<engine::GameObject*> rows = Info()->gridMembers->GetChildList();
    ASSERT_EQ(rows.size(), 12u) << "rows 13 and on are hidden";
    const char* order[12] = {"P4", "P9", "P7", "P10", "P1", "P3", "P11", "P0", "P5", "P2", "P6", "P8"};
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* row = rows[i]->GetComponent<PlayerClubItem>();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->labNick->text(), order[i]) << i;
        // The position is the place after sorting, counted from 1: P4 shows 1 although it is fifth
        // in the list.
        EXPECT_EQ(row->labPosition->text(), std::to_string(i + 1)) << i;
    }
    int hidden = 0;
    for (const auto& row : Info()->listItems) hidden += row->gameObject()->activeSelf() ? 0 : 1;
    // The panel keeps its unused rows and hides them: 12 shown and 38 hidden make 50, as many as a
    // full club has members.
    EXPECT_EQ(hidden, 38);
    EXPECT_FALSE(Shown(Info()->waiting));
}

TEST_F(ClubInfoTest, AskingToJoinPublishesOnceAndLeavesTheChannelTwoSecondsLater) {
    MakePage();
    player->cups = 500;
    // One log for all three hooks, so the comparison checks the order between joining, sending and
    // leaving as well as their number.
    std::vector<std::string> events;
    PanelClubInfo::hooks.joinInternal = [&](int32_t club) {
        events.push_back("join " + std::to_string(club));
    };
    PanelClubInfo::hooks.sendInternal = [&](int32_t club, const std::string& record) {
        // The record travels as JSON and is parsed back here, so the test checks what a receiver
        // would read.
        auto text = ChatMessage::ChatMessageText::FromJson(record);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->type, Structs::ChatMessageType::PlayerWantsJoin);
        EXPECT_EQ(text->nickname, "Ann");
        events.push_back("send " + std::to_string(club));
    };
    PanelClubInfo::hooks.leaveInternal = [&](int32_t club) {
        events.push_back("leave " + std::to_string(club));
    };
    Club club;
    club.idclubs = 9;
    club.type = Type::OnlyInvitation;
    club.minCups = 100;
    // The row carries the club too. Request marks the row's club as asked, which is how the panel
    // knows it when opened from that row again.
    auto* row = engine::GameObject::Create("Row")->AddComponent<ClubItem>();
    row->club = club;
    Info()->Setup(club, row);
    EXPECT_EQ(Info()->buttonRequest->spriteName(), "Spr_ButtonOrangeSmall");
    Info()->Request();
    // The second call must add nothing: the log below holds one join and one send for two
    // requests.
    Info()->Request();
    EXPECT_EQ(Info()->buttonRequest->spriteName(), "Spr_ButtonGreySmall");
    EXPECT_EQ(events, (std::vector<std::string>{"join 9", "send 9"}));
    EXPECT_TRUE(row->club.sendRequest);
    // Just short of the 2 s, then 0.2 s more to pass them. Run advances in whole frames, so the
    // margins leave room for a small overshoot.
    Run(1.9);
    EXPECT_EQ(events.size(), 2u);
    Run(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"join 9", "send 9", "leave 9"}));
    // Opened again from the row, the button is grey and asks nothing more.
    Info()->Setup(row->club, row);
    EXPECT_EQ(Info()->buttonRequest->spriteName(), "Spr_ButtonGreySmall");
    Info()->Request();
    // Still the three earlier events, so the repeated request neither joined the channel nor sent.
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(ClubInfoTest, APresidentLeavesOnlyWhenAlone) {
    MakePage(7, Roles::President);
    std::vector<std::string> messages, questions;
    PanelClubInfo::hooks.message = [&](const std::string& text) { messages.push_back(text); };
    // The question is recorded and its callback dropped, so nobody really leaves and Leave can be
    // called again in the same test.
    PanelClubInfo::hooks.confirm = [&](const std::string& text, std::function<void()>) {
        questions.push_back(text);
    };
    Club club;
    club.idclubs = 7;
    // With 1 member the president is asked about leaving as the last one. With 2 there is no
    // question, just the message that refuses.
    for (int32_t members : {1, 2}) {
        club.members = members;
        Info()->Setup(club);
        Info()->Leave();
    }
    // The club still has 2 members, so the changed role alone turns the refusal into the ordinary
    // question.
    player->currentClubRole(Roles::Member);
    Info()->Leave();
    EXPECT_EQ(questions, (std::vector<std::string>{"ClubLeaveLastOfUs", "ClubLeaveSure"}));
    EXPECT_EQ(messages, std::vector<std::string>{"ClubLeavePresident"});
}

TEST_F(ClubInfoTest, GoldenImage) {
    MakePage(7, Roles::Vicepresident);
    Club club;
    club.idclubs = 7;
    club.guid = "QX7PZ2";
    club.name = "[FF0000]Harbour[-] Lions";
    club.info = "Friendly club. We play every evening and share cards.";
    club.members = 4;
    club.idShape = 2;
    club.idColorShape = 3;
    club.idPattern = 1;
    club.idColorPattern = 5;
    club.idForeground = 4;
    club.idUbication = 182;
    club.minCups = 300;
    club.totalCups = 2150;
    club.totalDonations = 48;
    club.type = Type::OnlyInvitation;
    Info()->Setup(club);
    // Ann has the player's own id 10 and gets the role given to MakePage. Bob has more cups than
    // Ann but comes second here, so the image also depends on the sorting.
    std::vector<PlayerBasicInfo> list = {Member(10, "Ann", 700), Member(11, "Bob", 900),
                                         Member(12, "Cid", 350), Member(13, "Dee", 200)};
    list[0].clubRole = Roles::Vicepresident;
    list[1].clubRole = Roles::President;
    list[2].division = 2;
    Info()->RefreshPlayers(list);
    // Time for the opening to finish, so that the image is taken of a panel at rest.
    Run(0.6);
    testing_support::ExpectScreenMatchesGolden(
        *engine, 360, 640, std::string(KICKVALE_TEST_DIR) + "/social/golden/club_info.png");
}

}  // namespace
