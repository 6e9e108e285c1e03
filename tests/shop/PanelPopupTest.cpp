// The video reward popup of the menu: offered only past 12 goals, one container per kind, the halved
// unlock time of a chest, the reward run once after the video and the close action only on closing, and
// the change-card offer drawing distinct cards or none.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "cards/CardItem.h"
#include "match/GameDirector.h"
#include "rewards/ChestsManager.h"
#include "shop/AdsDirector.h"
#include "shop/PanelPopup.h"
#include "tests/support/ScriptedAds.h"
#include "tests/ui/MenuFixture.h"
#include "ui/UILabelMOD.h"

namespace menu_test {
namespace {

using Popup = Structs::PopupType;

class PanelPopupTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        adSdk = engine->AddSystem<testing_support::ScriptedAds>();
        // Keeps the answer instead of giving it, so each test decides when the video ends and
        // whether it was watched.
        adSdk->onShow = [this](Structs::VideoType type, std::function<void(bool)> answer) {
            videos.push_back(type);
            videoAnswer = answer;
        };
        gm->gameObject()->AddComponent<AdsDirector>();
        director = gm->gameObject()->AddComponent<GameDirector>();
        auto* chests = gm->gameObject()->AddComponent<ChestsManager>();
        ChestsManager::Chest gold;
        gold.idChest = 2;
        gold.hours = 8;
        chests->chests = {gold};
        // The menu is opened last, after the ads system, the directors and the chest list are in
        // place.
        OpenMenu();
        popup = dynamic_cast<PanelPopup*>(menu->panelPopup.get());
        ASSERT_NE(popup, nullptr);
    }
    // One flag per entry of listContainers, in that order; the position of the single true tells
    // which kind is on screen.
    std::vector<bool> Containers() const {
        std::vector<bool> shown;
        for (const engine::Ref<engine::GameObject>& c : popup->listContainers)
            shown.push_back(c->activeSelf());
        return shown;
    }

    testing_support::ScriptedAds* adSdk = nullptr;
    // Empty until a video is asked for; a test clears it to tell a second request from the first.
    std::function<void(bool)> videoAnswer;
    std::vector<Structs::VideoType> videos;
    GameDirector* director = nullptr;
    PanelPopup* popup = nullptr;
};

TEST_F(PanelPopupTest, OnlyAPlayerPastTwelveGoalsIsOfferedAndSeesTheContainerOfTheKind) {
    // Both sides of the limit: with 12 goals the popup stays hidden and the close action runs at
    // once, so the caller can go on; with 13 it shows and the close action waits.
    for (int32_t goals : {12, 13}) {
        SCOPED_TRACE(goals);
        player->stats_goal_favor = goals;
        // Cleared on each pass, so the check below sees the mark set by this call.
        director->scheduledPopUp = false;
        int closes = 0;
        popup->ShowRecoverCupsEndMatch(
            25, [] {}, [&] { ++closes; });
        EXPECT_TRUE(director->scheduledPopUp) << "set after the offer, made or not";
        EXPECT_EQ(popup->isShowing, goals == 13);
        EXPECT_EQ(closes, goals == 12 ? 1 : 0);
    }
    // State left by the pass with 13 goals: the third container belongs to the cups offer.
    EXPECT_EQ(Containers(), (std::vector<bool>{false, false, true, false, false, false}));
    EXPECT_EQ(popup->labCups->text(), "+25");
}

TEST_F(PanelPopupTest, TheVideoHalvesAChestsTimeAndItsRewardRunsOnceWithoutTheCloseAction) {
    player->stats_goal_favor = 40;
    int rewards = 0;
    int closes = 0;
    popup->ShowReduceTimeChest(
        2, [&] { ++rewards; }, [&] { ++closes; });
    // Chest 2 is the one SetUp gave 8 hours; the video takes half, so 8h becomes 4h.
    EXPECT_EQ(popup->labChestTimeFrom->text(), "8h");
    EXPECT_EQ(popup->labChestTimeTo->text(), "4h");
    EXPECT_EQ(Containers(), (std::vector<bool>{false, false, false, false, true, false}));
    popup->ShowVideo();
    Run(0.5);
    ASSERT_TRUE(videoAnswer);
    EXPECT_EQ(videos.back(), Structs::VideoType::reduceTime);
    videoAnswer(false);
    Run(1.5);
    EXPECT_EQ(rewards, 0) << "a skipped video gives nothing";
    // After a skipped video the popup stays open, so the player can start another one.
    EXPECT_TRUE(popup->isShowing);
    videoAnswer = nullptr;
    popup->ShowVideo();
    Run(0.5);
    ASSERT_TRUE(videoAnswer);
    videoAnswer(true);
    Run(1.5);
    EXPECT_EQ(rewards, 1);
    // A watched video hides the popup by a path that does not run the close action.
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(popup->isShowing);

    // Closing runs the close action and clears the mark.
    popup->ShowGoalChest([&] { ++rewards; }, [&] { ++closes; });
    popup->OnClose();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(director->scheduledPopUp);
}

TEST_F(PanelPopupTest, TheChangeCardOfferShowsDistinctCardsAndIsNotMadeWithTooFew) {
    player->stats_goal_favor = 40;
    const size_t items = popup->listCardChangeChest.size();
    ASSERT_GT(items, 0u);
    player->cardsManager.listCards.clear();
    // Fills ids 0 to items - 1. With 3 places that is 0, 1 and 2, of which only 1 and 2 count, so
    // the offer is refused and the close action runs.
    for (int32_t id = 0; id < static_cast<int32_t>(items); ++id)
        player->cardsManager.listCards.emplace_back(id, 1);
    int closes = 0;
    popup->ShowChangeCardInChest([] {}, [&] { ++closes; });
    EXPECT_EQ(closes, 1) << "card 0 does not count: one card too few";
    EXPECT_FALSE(popup->isShowing);

    // Now ids 1 to items are usable, exactly as many as there are places, so each of them has to
    // appear once.
    player->cardsManager.listCards.emplace_back(static_cast<int32_t>(items), 1);
    popup->ShowChangeCardInChest([] {}, [&] { ++closes; });
    EXPECT_TRUE(popup->isShowing);
    std::vector<int32_t> shown;
    for (const engine::Ref<CardItem>& card : popup->listCardChangeChest) shown.push_back(card->idCard);
    // Sorted because the order of the draw is not part of the rule.
    std::sort(shown.begin(), shown.end());
    std::vector<int32_t> expected;
    for (int32_t id = 1; id <= static_cast<int32_t>(items); ++id) expected.push_back(id);
    EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace menu_test
