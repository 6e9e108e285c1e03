// The community panel: the first tap on a network opens its page and grants its gems 1.5 seconds later
// under the wait overlay, once; a network already done only opens its page; the chest waits for every
// network and then opens a Magic chest, after which the panel opens only when forced, without rewards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/UrlOpener.h"
#include "rewards/PanelOpenChest.h"
#include "social/PanelCommunity.h"
#include "social/SocialMenu.h"
#include "tests/social/InboxFixture.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using Networks = PanelCommunity::Networks;
using Fields = protocol::UserFields;

// Tests of the community panel in an opened menu. Notices are recorded instead of shown, and each
// test starts from 20 gems, so any grant appears as a difference from 20. The done flags on the
// player are set before ShowCommunity, because they decide whether a tap grants gems and what the
// chest offers.
class CommunityTest : public inbox_test::InboxTest {
  protected:
    void SetUp() override {
        InboxTest::SetUp();
        OpenMenu();
        // Installed before any test taps the chest, so that a refusal ends up in `notices`.
        SocialMenu().showNotice = [this](const std::string& text) { notices.push_back(text); };
        panel = PanelCommunity::Instance();
        ASSERT_NE(panel, nullptr);
        player->pGems(20);
    }
    // Gives a reference, so the id must be one that the panel lists. Changes made through it reach
    // the panel's own entry.
    PanelCommunity::NetworkReward& Network(Networks id) { return *panel->GetNetworkById(id); }

    PanelCommunity* panel = nullptr;
    std::vector<std::string> notices;
};

TEST_F(CommunityTest, AFirstTapGrantsTheGemsOnceAfterTheWaitAndADoneNetworkOnlyOpensItsPage) {
    ASSERT_EQ(panel->rewards.size(), 4u);
    player->cm_facebook = 1;
    PanelCommunity::ShowCommunity(true);
    panel->OpenFacebook();
    EXPECT_EQ(platform::UrlOpener::LastOpened(), Network(Networks::Facebook).web);
    // Longer than the 1.5 s wait, so a late grant would show here as well.
    Run(2.0);
    EXPECT_EQ(player->pGems(), 20) << "a network already done grants nothing";
    EXPECT_EQ(overlayShown, 0);

    // Read from the panel, so the test holds for whatever reward the network is given.
    const int32_t gems = Network(Networks::Twitter).gemsReward;
    panel->OpenTwitter();
    panel->OpenTwitter();  // a second tap while the first waits
    EXPECT_EQ(platform::UrlOpener::LastOpened(), Network(Networks::Twitter).web);
    // Both taps show the overlay although one grant follows. Each showing needs its own hiding,
    // which is why the count below is 2 as well.
    EXPECT_EQ(overlayShown, 2);
    Run(1.4);
    EXPECT_EQ(player->pGems(), 20) << "nothing before 1.5 seconds";
    // 1.4 + 0.3 = 1.7 s, past the 1.5 s wait of both taps.
    Run(0.3);
    EXPECT_EQ(player->pGems(), 20 + gems) << "granted once";
    EXPECT_EQ(player->cm_twitter, 1);
    EXPECT_EQ(overlayHidden, 2);
    EXPECT_EQ(Network(Networks::Twitter).button->spriteName(), "RankingYou");
    EXPECT_TRUE(Network(Networks::Twitter).toggleDone->activeSelf());
    // A network not yet done keeps the other sprite, so the change belongs to the tapped one.
    EXPECT_EQ(Network(Networks::Instagram).button->spriteName(), "Ranking2");
    const std::vector<Fields>& saved = PanelCommunity::fields();
    // The flag and the gems have to be among the fields together. Gems without the flag would let
    // the same network pay again.
    EXPECT_NE(std::find(saved.begin(), saved.end(), Fields::cm_twitter), saved.end());
    EXPECT_NE(std::find(saved.begin(), saved.end(), Fields::gems), saved.end());
    // Facebook was done at the start and Twitter just now: 2 of 4.
    EXPECT_EQ(panel->labAmount->text(), "2/4");
}

TEST_F(CommunityTest, ThreeOfFourDoneKeepTheChestClosed) {
    // Discord is the one left out, so the count stops at 3 of 4.
    player->cm_facebook = player->cm_twitter = player->cm_instagram = 1;
    PanelCommunity::ShowCommunity(false);
    EXPECT_TRUE(panel->isShowing) << "offered while the chest was not opened";
    EXPECT_EQ(panel->labAmount->text(), "3/4");
    EXPECT_TRUE(panel->labAmount->gameObject()->activeSelf());
    EXPECT_FALSE(panel->labOpen->activeSelf());
    EXPECT_FALSE(panel->CheckReward());
    panel->OpenChest();
    EXPECT_EQ(notices, std::vector<std::string>{"Follow every network first to open the chest."});
    // isValid() is asked first, so Instance() is reached just when a chest panel exists.
    EXPECT_FALSE(PanelOpenChest::isValid() && PanelOpenChest::Instance()->isShowing);
    EXPECT_EQ(player->cm_chest, 0);
}

TEST_F(CommunityTest, AfterTheChestThePanelOpensOnlyWhenForcedAndWithoutRewards) {
    player->cm_facebook = player->cm_twitter = player->cm_instagram = player->cm_discord = 1;
    PanelCommunity::ShowCommunity(true);
    EXPECT_TRUE(panel->CheckReward());
    // With every network done the open label takes the place of the count.
    EXPECT_TRUE(panel->labOpen->activeSelf());
    EXPECT_FALSE(panel->labAmount->gameObject()->activeSelf());
    panel->OpenChest();
    ASSERT_TRUE(PanelOpenChest::isValid());
    EXPECT_TRUE(PanelOpenChest::Instance()->isShowing) << "a Magic chest opens";
    // The flag is set by the tap itself, before any frame has run.
    EXPECT_EQ(player->cm_chest, 1);
    Run(1.0);
    EXPECT_FALSE(panel->isShowing);
    // A second tap after the chest is opened is silent: every network is done, so the notice about
    // following them does not apply.
    panel->OpenChest();
    EXPECT_TRUE(notices.empty());

    // Neither unforced call may open the panel now that the chest flag is set. The time after each
    // lets a wrong opening show.
    PanelCommunity::ShowCommunity(false);
    Run(0.5);
    EXPECT_FALSE(panel->isShowing);
    PanelCommunity::ShowCommunityIfNotCompelte();
    Run(0.5);
    EXPECT_FALSE(panel->isShowing);
    PanelCommunity::ShowCommunity(true);
    Run(0.5);
    EXPECT_TRUE(panel->isShowing);
    EXPECT_FALSE(panel->rewardSection->activeSelf());
    // Without the reward section the window takes its own height.
    EXPECT_EQ(panel->window->height(), PanelCommunity::kWindowHeightChestOpened);
}

TEST_F(CommunityTest, APageComesFromItsListWhenItHasOneElseFromItsAddress) {
    PanelCommunity::NetworkReward& discord = Network(Networks::Discord);
    discord.web = "https://discord.example/web";
    discord.urls.clear();
    // Marked as done, so the taps below open the page and start no wait or grant.
    player->cm_discord = 1;
    panel->OpenDiscord();
    EXPECT_EQ(platform::UrlOpener::LastOpened(), "https://discord.example/web");
    discord.urls = {"https://discord.example/a", "https://discord.example/b"};
    // Either address may come at each tap. The test accepts both and does not ask that both turn
    // up, so it cannot fail by chance.
    for (int i = 0; i < 8; ++i) {
        panel->OpenDiscord();
        const std::string opened = platform::UrlOpener::LastOpened();
        EXPECT_TRUE(opened == discord.urls[0] || opened == discord.urls[1]) << opened;
    }
}

}  // namespace
