// The chest info popup: what it shows and sells for a slot's chest, the unlock (the Free chest's 5 seconds,
// the walkthrough's Magic chest), the halving video (once per chest, on the slot as it is when the reward
// arrives), the shop mode, and a chest that can be opened or bought only once.
#include <gtest/gtest.h>

#include "rewards/PanelOpenChest.h"
#include "tests/support/MatchTabFixture.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace match_tab_test {
namespace {

using Video = Structs::VideoType;

// Drives the chest info popup against the profile of the shared match-tab fixture. A test puts
// chests into slots, calls one of the setup methods (slot, shop or arena), reads the labels and
// buttons, then taps by calling the handlers directly. What a tap did is read from the profile,
// from the pool of fields waiting to be saved and from the pending reminder. A video stays open
// until the test answers it, so profile and clock can change in between.
class PanelInfoChestTest : public MatchTabTest {};

TEST_F(PanelInfoChestTest, ALockedChestWhileAnotherCountsDownIsOnlySoldForSixGemsAnHour) {
    PutChest(0, State::Opening, Type::Silver, Noon() + 1h);
    PutChest(1, State::Locked, Type::Gold);
    infoChest->Setup(1);
    EXPECT_TRUE(Shown(infoChest->containerOtherChest));
    EXPECT_TRUE(Shown(infoChest->containerTimerButtonBuy));
    EXPECT_FALSE(Shown(infoChest->buttonUnlock));
    EXPECT_FALSE(Shown(infoChest->containerTimer));
    // The price follows the unlock time: eight hours at six gems each make 48.
    EXPECT_EQ(infoChest->labGems->text(), "48");
    EXPECT_EQ(infoChest->labHourToUnlock->text(), "8H");
    EXPECT_EQ(infoChest->labChest->text(), "TiendaCaja02");
    EXPECT_EQ(infoChest->labCoins->text(), "40-60");
    EXPECT_EQ(infoChest->labCards->text(), "x8");
}

TEST_F(PanelInfoChestTest, AFreeChestUnlocksInFiveSecondsWithoutAReminder) {
    PutChest(0, State::Locked, Type::Free);
    infoChest->Setup(0);
    EXPECT_EQ(infoChest->labHourToUnlock->text(), "5S");
    EXPECT_TRUE(Shown(infoChest->buttonUnlock));
    // A fresh pool drops what the setup wrote, so the fields checked below come from the unlock
    // alone.
    player->poolSaveData = PoolSaveData(0);
    infoChest->OnButtonUnlock();
    EXPECT_EQ(player->chest_slot0_state, static_cast<int32_t>(State::Opening));
    EXPECT_EQ(player->chestSlot0Time, Noon() + 5s);
    EXPECT_EQ(PoolValue("chest_slot0_time"), "2026-03-02 10:00:05");
    EXPECT_EQ(PoolValue("chest_slot0_state"), "2");
    EXPECT_EQ(PoolValue("chest_slot0_arena"), "0");
    // Unlocking leaves the chest's type as it was, so that field is not queued for saving.
    EXPECT_FALSE(Pooled("chest_slot0_type"));
    EXPECT_EQ(Pending(), nullptr);
    // Fifteen frames, about half a second, give the popup time to close after the unlock.
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_FALSE(infoChest->isShowing);
    EXPECT_EQ(Slot(0).background->spriteName(), "chestBase_yellow");
}

TEST_F(PanelInfoChestTest, WithExactlyTwoWinsAMagicChestUnlocksAtOnceAndCostsNothing) {
    struct Case {
        int32_t wins;
        const char* price;
        DateTime end;
        bool reminder;
    };
    // With two wins the chest is free and its end is the present moment, so no reminder is due.
    // With three wins the usual rule applies: 12 hours at six gems make 72, and the reminder waits
    // 12 x 3600 = 43200 seconds.
    const Case cases[] = {{2, "0", Noon(), false}, {3, "72", Noon() + 12h, true}};
    for (const Case& c : cases) {
        // A reminder left by an earlier case would otherwise be taken for this one's.
        platform::LocalNotifications::Current().CancelAll();
        player->stats_matchs_wins = c.wins;
        PutChest(0, State::Locked, Type::Magic);
        infoChest->Setup(0);
        EXPECT_EQ(infoChest->labGems->text(), c.price) << c.wins << " wins";
        infoChest->OnButtonUnlock();
        EXPECT_EQ(player->chestSlot0Time, c.end) << c.wins << " wins";
        const platform::LocalNotification* reminder = Pending();
        ASSERT_EQ(reminder != nullptr, c.reminder) << c.wins << " wins";
        if (reminder) {
            EXPECT_EQ(reminder->delaySeconds, 43200);
            EXPECT_EQ(reminder->text, "NOTIFICATION_CHEST_UNLOCKED");
        }
    }
}

TEST_F(PanelInfoChestTest, OneVideoHalvesSixtyOneMinutesToThirtyAndAHalfAndThereIsNoSecond) {
    PutChest(0, State::Opening, Type::Gold, Noon() + 61min);
    infoChest->Setup(0);
    EXPECT_EQ(infoChest->buttonVideo->spriteName(), "Spr_ButtonYellowSmall");
    // Part of an hour is charged upward: 61 minutes at six gems an hour are 6.1, so 7. After the
    // halving, 30.5 minutes are 3.05, so 4.
    EXPECT_EQ(infoChest->labGems->text(), "7");
    player->poolSaveData = PoolSaveData(0);
    infoChest->OnVideo();
    // The request must be open before AnswerVideo can answer it, hence an assertion that stops the
    // test.
    ASSERT_EQ(videos, std::vector<Video>{Video::reduceTime});
    AnswerVideo(true);
    EXPECT_EQ(player->chestSlot0Time, Noon() + 30min + 30s);
    // The field is 1 while the chest's video is still to be had and 0 once it is spent.
    EXPECT_EQ(player->chest_slot0_ad, 0);
    EXPECT_EQ(PoolValue("chest_slot0_time"), "2026-03-02 10:30:30");
    EXPECT_EQ(PoolValue("chest_slot0_ad"), "0");
    // Price and button are read again only after a frame has redrawn them.
    Frame();
    EXPECT_EQ(infoChest->labGems->text(), "4");
    EXPECT_EQ(infoChest->buttonVideo->spriteName(), "Spr_ButtonGreySmall");
    ASSERT_NE(Pending(), nullptr);
    // The reminder follows the new end: 30 minutes and 30 seconds are 1830 seconds.
    EXPECT_EQ(Pending()->delaySeconds, 1830);

    infoChest->OnVideo();
    EXPECT_EQ(videos.size(), 1u) << "no second video";
    EXPECT_EQ(NoticeText(), "OnlyOneAd");
}

TEST_F(PanelInfoChestTest, TheHalvingRewardLandsOnTheSlotAsTheProfileHoldsItWhenItArrives) {
    PutChest(0, State::Opening, Type::Gold, Noon() + 61min);
    infoChest->Setup(0);
    infoChest->OnVideo();
    // Meanwhile the slot's time was changed elsewhere, and ten minutes passed.
    player->SetChestSlotTime(0, Noon() + 30min);
    Advance(10min);
    AnswerVideo(true);
    // The slot ends at Noon + 30 min and the clock stands at Noon + 10 min, so 20 minutes are
    // left. Half of them, counted from now, ends at Noon + 20 min. Halving the 61 minutes seen
    // when the video began would give another time.
    EXPECT_EQ(player->chestSlot0Time, Noon() + 20min) << "half of the 20 minutes the profile had left";
    // The popup's own copy of the end time has to follow the profile, or its countdown would
    // disagree with the slot.
    EXPECT_EQ(infoChest->timeToOpen, Noon() + 20min);

    // A chest opened before its video's reward arrives is left alone.
    PutChest(1, State::Opening, Type::Gold, Noon() + 2h);
    infoChest->Setup(1);
    infoChest->OnVideo();
    *player->ChestSlotAt(1).state = static_cast<int32_t>(State::Empty);
    // Cleared after the slot was emptied, so an empty pool at the end proves that the late reward
    // wrote nothing.
    player->poolSaveData = PoolSaveData(0);
    AnswerVideo(true);
    EXPECT_EQ(player->chestSlot1Time, Noon() + 2h);
    EXPECT_EQ(player->chest_slot1_ad, 1);
    EXPECT_TRUE(player->poolSaveData->IsEmpty());
}

TEST_F(PanelInfoChestTest, AVideoWatchedOnlyInPartChangesNothing) {
    PutChest(0, State::Opening, Type::Gold, Noon() + 61min);
    infoChest->Setup(0);
    infoChest->OnVideo();
    AnswerVideo(false);
    EXPECT_EQ(player->chestSlot0Time, Noon() + 61min);
    EXPECT_EQ(player->chest_slot0_ad, 1);
}

TEST_F(PanelInfoChestTest, TheShopModeWithoutEnoughGemsShowsShopNoGems) {
    player->pGems(10);
    infoChest->SetupFromShop(Type::Gold, 20);
    EXPECT_EQ(infoChest->buttonBuyShop->spriteName(), "Spr_ButtonGreySmall");
    // Grey is only a look: the button stays active, and a tap on it answers with the notice
    // instead of a sale.
    EXPECT_TRUE(infoChest->buttonBuyShop->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(infoChest->buttonUnlock));
    const int32_t coins = player->pCoins();
    infoChest->OnBuyShop();
    EXPECT_EQ(NoticeText(), "ShopNoGems");
    EXPECT_EQ(player->pGems(), 10);
    EXPECT_EQ(player->pCoins(), coins);

    player->pGems(30);
    // The setup runs again after the balance changed, and the button turns green for 30 gems
    // against a price of 20.
    infoChest->SetupFromShop(Type::Gold, 20);
    EXPECT_EQ(infoChest->buttonBuyShop->spriteName(), "Spr_ButtonGreen");
    infoChest->OnBuyShop();
    infoChest->OnBuyShop();
    EXPECT_EQ(player->pGems(), 10) << "sold once";
    // The chest's coins are drawn from 40 to 60, so the test can only bound the sum.
    EXPECT_GE(player->pCoins(), coins + 40);
    EXPECT_LE(player->pCoins(), coins + 60);
}

TEST_F(PanelInfoChestTest, AReadyChestIsOpenedOnceAndABoughtOneChargedOnce) {
    // The end lies a second in the past, so the chest is ready and the unlock button opens it
    // instead of starting a countdown.
    PutChest(0, State::Opening, Type::Gold, Noon() - 1s);
    infoChest->Setup(0);
    EXPECT_TRUE(Shown(infoChest->buttonUnlock));
    const int32_t coins = player->pCoins();
    infoChest->OnButtonUnlock();
    const int32_t opened = player->pCoins();
    EXPECT_GE(opened, coins + 40);
    EXPECT_EQ(player->chest_slot0_state, static_cast<int32_t>(State::Empty));
    infoChest->OnButtonUnlock();
    EXPECT_EQ(player->pCoins(), opened);

    player->pGems(100);
    PutChest(1, State::Locked, Type::Gold);
    infoChest->Setup(1);
    infoChest->OnButtonBuyGems();
    infoChest->OnButtonBuyGems();
    // One purchase takes 48 of 100 gems. The 52 left would pay for a second, so only the emptied
    // slot keeps the second tap from charging again.
    EXPECT_EQ(player->pGems(), 52);
    EXPECT_EQ(player->chest_slot1_state, static_cast<int32_t>(State::Empty));
}

TEST_F(PanelInfoChestTest, TheArenaModeShowsOnlyWhatTheChestHolds) {
    data.listStadiums[2].name = "Harbour";
    infoChest->SetupFromArena(2, Type::Gold);
    EXPECT_EQ(infoChest->labArena->text(), "Harbour");
    EXPECT_EQ(infoChest->labCoins->text(), "40-60");
    EXPECT_TRUE(infoChest->fromArena);
}

}  // namespace
}  // namespace match_tab_test
