// The social page's tab controller: the tab set of the player's membership on its first tab, a tap on
// the selected tab changing nothing, and the club settings form standing in for the chat until it is left.
#include <gtest/gtest.h>

#include "engine/ui/UISprite.h"
#include "tests/social/ClubPanelsFixture.h"

namespace {

using club_panels_test::ClubPanelsTest;
using Tabs = Structs::SocialTabs;

class SocialTabsTest : public ClubPanelsTest {
  protected:
    // The tabs drawn lit, by name.
    std::vector<std::string> Lit() const {
        std::vector<std::string> lit;
        for (const engine::Ref<engine::UISprite>* tab :
             {&social->buttonClub, &social->buttonClubFriends, &social->buttonClubCup,
              &social->buttonClubSearch, &social->buttonNoClubCreate, &social->buttonNoClubFriends,
              &social->buttonNoClubSearch})
            if (*tab && (*tab)->spriteName() == PanelSocial::kTabOn)
                lit.push_back((*tab)->gameObject()->name());
        return lit;
    }
};

TEST_F(SocialTabsTest, TheTabSetFollowsMembershipAndOpensOnItsFirstTab) {
    MakePage();
    social->Setup();
    Run(0.5);
    EXPECT_FALSE(Shown(social->containerTabClub.get()));
    EXPECT_TRUE(Shown(social->containerTabNoClub.get()));
    EXPECT_EQ(social->socialTabSelected, Tabs::Friends);
    // Both Friends tabs are lit; only the no-club set is on screen.
    EXPECT_EQ(Lit(), (std::vector<std::string>{"ButtonClubFriends", "ButtonNoClubFriends"}));
    EXPECT_TRUE(Shown(social->panelSocialFriends));
    EXPECT_FALSE(Shown(social->panelSocialClub));

    // Joined: the club set on the club chat.
    player->current_club = 7;
    player->clubManager.club.idclubs = 7;
    social->SetupClub();
    Run(0.5);
    EXPECT_TRUE(Shown(social->containerTabClub.get()));
    EXPECT_FALSE(Shown(social->containerTabNoClub.get()));
    EXPECT_EQ(social->socialTabSelected, Tabs::Club);
    EXPECT_EQ(Lit(), (std::vector<std::string>{"ButtonClub", "ButtonNoClubCreate"}));
    EXPECT_TRUE(Shown(social->panelSocialClub));
    EXPECT_FALSE(Shown(social->panelSocialFriends));

    // Each tab shows its own panel alone.
    struct Case {
        void (PanelSocial::*tap)();
        Tabs tab;
        const char* lit;
    } cases[] = {
        {&PanelSocial::OnSelectTabSearch, Tabs::Search, "ButtonClubSearch"},
        {&PanelSocial::OnSelectTabClubCup, Tabs::CupClub, "ButtonClubCup"},
        {&PanelSocial::OnSelectTabFriend, Tabs::Friends, "ButtonClubFriends"},
        {&PanelSocial::OnSelectTabClub, Tabs::Club, "ButtonClub"},
    };
    for (const Case& c : cases) {
        (social->*c.tap)();
        Run(0.5);
        SCOPED_TRACE(c.lit);
        EXPECT_EQ(social->socialTabSelected, c.tab);
        EXPECT_EQ(Lit().front(), c.lit);
        EXPECT_EQ(Shown(social->panelSocialSearch), c.tab == Tabs::Search);
        EXPECT_EQ(Shown(social->panelSocialClubCup), c.tab == Tabs::CupClub);
        EXPECT_EQ(Shown(social->panelSocialFriends), c.tab == Tabs::Friends);
        EXPECT_EQ(Shown(social->panelSocialClub), c.tab == Tabs::Club);
        EXPECT_FALSE(Shown(social->panelSocialCreateClub));
    }
}

TEST_F(SocialTabsTest, ATapOnTheSelectedTabChangesNothing) {
    MakePage();
    social->Setup();
    social->OnSelectTabSearch();
    Run(0.5);
    // The search resets its filters each time it is shown; a second tap must not show it again.
    social->panelSocialSearch->NextFromMember();
    social->OnSelectTabSearch();
    Run(0.5);
    EXPECT_EQ(social->panelSocialSearch->fromMembers, 2);
    EXPECT_TRUE(Shown(social->panelSocialSearch));
    // Nor hide the club info panel open over it.
    Club club;
    club.idclubs = 3;
    social->panelClubInfo->Setup(club);
    Run(0.5);
    social->OnSelectTabSearch();
    Run(0.5);
    EXPECT_TRUE(Shown(social->panelClubInfo));
    social->OnSelectTabCreate();
    Run(0.5);
    EXPECT_FALSE(Shown(social->panelClubInfo));
    EXPECT_TRUE(Shown(social->panelSocialCreateClub));
}

TEST_F(SocialTabsTest, TheSettingsFormStandsInForTheChatUntilItIsLeft) {
    MakePage(7, Structs::ClubRoles::President);
    social->Setup();
    Run(0.5);
    Club club = player->clubManager.club;
    club.name = "Harbour Lions";
    club.minCups = 300;
    social->ModifyClub(club);
    Run(0.5);
    EXPECT_TRUE(social->isModifyClub);
    EXPECT_FALSE(Shown(social->panelSocialClub));
    ASSERT_TRUE(Shown(social->panelSocialCreateClub));
    EXPECT_EQ(social->panelSocialCreateClub->idclub, 7);

    social->OnSelectTabFriend();
    Run(0.5);
    EXPECT_FALSE(Shown(social->panelSocialCreateClub));
    social->OnSelectTabClub();
    Run(0.5);
    EXPECT_TRUE(Shown(social->panelSocialCreateClub));
    EXPECT_FALSE(Shown(social->panelSocialClub));
    // Shown again in modify mode, the form keeps the club it was given.
    EXPECT_EQ(social->panelSocialCreateClub->idclub, 7);
    EXPECT_EQ(social->panelSocialCreateClub->currentCups, 300);

    social->panelSocialCreateClub->CancelUpdate();
    Run(0.5);
    EXPECT_FALSE(social->isModifyClub);
    EXPECT_TRUE(Shown(social->panelSocialClub));
    EXPECT_FALSE(Shown(social->panelSocialCreateClub));
    social->OnSelectTabFriend();
    social->OnSelectTabClub();
    Run(0.5);
    EXPECT_TRUE(Shown(social->panelSocialClub));
    EXPECT_FALSE(Shown(social->panelSocialCreateClub));
}

}  // namespace
