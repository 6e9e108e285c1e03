// The chest slots on the server clock: one chest counts down at a time, the badge and hint hand, the
// price of the wait, a chest turning ready while the menu is open, taps, and what a slot saves.
#include <gtest/gtest.h>

#include "rewards/PanelOpenChest.h"
#include "shop/NotificationsManager.h"
#include "tests/support/MatchTabFixture.h"
#include "tutorial/HandTutorial.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace match_tab_test {
namespace {

class ChestSlotTest : public MatchTabTest {
  protected:
    void DrawSlots() { tab->CheckSlotToShowChest(true); }
    [[nodiscard]] bool Badge(int32_t i) { return Slot(i).containerTapUnlock->activeSelf(); }
    // Both conditions are needed: the hand's object has to be active and its clicking has to be
    // running.
    [[nodiscard]] bool HandShown(int32_t i) {
        HandTutorial* hand = Slot(i).handTutorial.get();
        return hand->gameObject()->activeSelf() && hand->isClicking();
    }
};

TEST_F(ChestSlotTest, OnlyALockedSlotWithNothingCountingDownInvitesAnUnlock) {
    player->stats_matchs_wins = 5;
    // Slot 0 holds the one countdown, which is what keeps the three Locked slots from inviting an
    // unlock.
    PutChest(0, State::Opening, Type::Gold, Noon() + 1h);
    for (int32_t i = 1; i < 4; ++i) PutChest(i, State::Locked, Type::Silver);
    DrawSlots();
    for (int32_t i = 1; i < 4; ++i) EXPECT_FALSE(Badge(i)) << "slot " << i;
    tab->CheckChestSlotHand();
    // Eleven seconds outlast the ten the hint hand waits, so a hand that is merely late would be
    // caught.
    for (int i = 0; i < 330; ++i) Frame();  // 11 s
    for (int32_t i = 0; i < 4; ++i) EXPECT_FALSE(HandShown(i)) << "slot " << i;

    // Slot 0's time is reached but it is not opened: it no longer blocks an unlock, and the Locked slots
    // invite one as soon as it turns ready.
    SetNow(Noon() + 1h + 1s);
    Frame();
    EXPECT_TRUE(Slot(0).isToOpen);
    // The slot has not been opened or emptied, so the answer depends on the end time and not on
    // the stored state alone.
    EXPECT_FALSE(player->HasChestSlotOpening());
    for (int32_t i = 1; i < 4; ++i) EXPECT_TRUE(Badge(i)) << "slot " << i;
    // The info panel has to agree with the badge: it offers the unlock and no longer shows the
    // container for another chest.
    infoChest->Setup(1);
    EXPECT_TRUE(Shown(infoChest->buttonUnlock));
    EXPECT_FALSE(Shown(infoChest->containerOtherChest));
}

TEST_F(ChestSlotTest, TheHintHandPointsAtTheFirstLockedChestTenSecondsLater) {
    player->stats_matchs_wins = 4;
    // The Empty slot in front shows that the hand looks for the first Locked slot, not simply the
    // first slot.
    PutChest(0, State::Empty, Type::Free);
    PutChest(1, State::Locked, Type::Silver);
    PutChest(2, State::Locked, Type::Gold);
    DrawSlots();
    tab->CheckChestSlotHand();
    for (int i = 0; i < 297; ++i) Frame();  // 9.9 s
    EXPECT_FALSE(HandShown(1));
    // Six more frames bring the total to 303, or 10.1 s, just past the delay. The two checks
    // together fix it between 9.9 and 10.1 s.
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_TRUE(HandShown(1));
    EXPECT_FALSE(HandShown(2));
}

TEST_F(ChestSlotTest, TheWaitCostsAGemPerStartedTenMinutesAndOffersTheVideoAboveOneGem) {
    struct Case {
        std::chrono::seconds left;
        int32_t ad;
        int32_t gems;
        bool video;
    };
    // The gems are the minutes divided by ten and rounded up: 25 min cost 3, exactly 10 min cost
    // 1, and one second more costs 2. The video needs both an ad left (the second column) and a
    // price above 1, so 25 min without an ad shows none.
    const Case cases[] = {{3min, 1, 1, false},
                          {25min, 1, 3, true},
                          {25min, 0, 3, false},
                          {10min, 1, 1, false},
                          {10min + 1s, 1, 2, true}};
    for (const Case& c : cases) {
        PutChest(0, State::Opening, Type::Gold, Noon() + c.left, c.ad);
        // Setup makes the slot read the chest just put there, otherwise it would keep the price of
        // the case before.
        Slot(0).Setup(0);
        EXPECT_EQ(Slot(0).gemsCost, c.gems) << c.left.count() << " s";
        EXPECT_EQ(Slot(0).labOpenForGems->text(), std::to_string(c.gems));
        EXPECT_EQ(Slot(0).iconVideo->activeSelf(), c.video) << c.left.count() << " s, ad " << c.ad;
    }
}

TEST_F(ChestSlotTest, AChestWhoseTimeRunsOutWhileTheMenuIsOpenTurnsGreenWithinAFrame) {
    PutChest(0, State::Opening, Type::Gold, Noon() + 10s);
    NotificationsManager::CreateNotification(NotificationsManager::NOTIFICATION_IDS::CHEST_UNLOCKED,
                                             "Kickvale", "ready", 10s);
    ASSERT_NE(Pending(), nullptr);
    DrawSlots();
    Frame();
    EXPECT_EQ(Slot(0).background->spriteName(), "chestBase_yellow");
    // The expected text is the number followed by the text key itself, not by a translated word.
    EXPECT_EQ(Slot(0).labTimeLeft->text(), "10MainMenuChestSeconds");
    Advance(10s);
    // The slots are not drawn again by hand: this frame alone has to notice that the time is up.
    Frame();
    EXPECT_TRUE(Slot(0).isToOpen);
    EXPECT_EQ(Slot(0).background->spriteName(), "chestBase_green");
    EXPECT_TRUE(Slot(0).labOpen->gameObject()->activeSelf());
    EXPECT_EQ(Pending(), nullptr) << "the unlock reminder is cancelled";
}

TEST_F(ChestSlotTest, TheUnlockReminderStaysWhileItsChestCountsDown) {
    // Slot 0 counts down with its reminder; slot 1 holds a ready chest, slot 2 a Locked one.
    player->pGems(100);
    PutChest(0, State::Opening, Type::Gold, Noon() + 1h);
    PutChest(1, State::Opening, Type::Silver, Noon() - 1min);
    PutChest(2, State::Locked, Type::Silver);
    // The reminder is stored under one id that names no slot, so opening or buying another chest
    // must not cancel it for the chest still counting down.
    NotificationsManager::CreateNotification(NotificationsManager::NOTIFICATION_IDS::CHEST_UNLOCKED,
                                             "Kickvale", "ready", 1h);
    DrawSlots();
    EXPECT_NE(Pending(), nullptr) << "a ready chest drawn";
    Slot(1).OnClick();
    EXPECT_EQ(player->chest_slot1_state, 0);
    EXPECT_NE(Pending(), nullptr) << "a ready chest opened";
    infoChest->Setup(2);
    // A Locked chest can be bought without ever counting down, so no reminder belongs to it.
    infoChest->OnButtonBuyGems();
    EXPECT_EQ(player->chest_slot2_state, 0);
    EXPECT_NE(Pending(), nullptr) << "a Locked chest bought";

    // The chest it belongs to is bought: the reminder goes.
    infoChest->Setup(0);
    // An hour left costs 6 gems at one per started ten minutes, which the 100 gems cover along
    // with the purchase before.
    infoChest->OnButtonBuyGems();
    EXPECT_EQ(player->chest_slot0_state, 0);
    EXPECT_EQ(Pending(), nullptr);
}

TEST_F(ChestSlotTest, ATapActsByTheSlotsState) {
    player->pGems(5);
    PutChest(0, State::Empty, Type::Gold);
    PutChest(1, State::Locked, Type::Gold);
    PutChest(2, State::Opening, Type::Gold, Noon() + 4s);
    PutChest(3, State::Opening, Type::Gold, Noon() + 1h);
    DrawSlots();

    Slot(0).OnClick();
    EXPECT_FALSE(infoChest->isShowing);
    Slot(1).OnClick();
    EXPECT_TRUE(infoChest->isShowing);
    EXPECT_EQ(infoChest->idSlot, 1);
    // The panel is closed between taps, so the next isShowing is the work of the next tap and not
    // a leftover.
    infoChest->OnClose();
    Slot(3).OnClick();
    EXPECT_TRUE(infoChest->isShowing);
    EXPECT_EQ(infoChest->idSlot, 3);
    infoChest->OnClose();

    // Less than 5 seconds left: bought at once for its one gem.
    Slot(2).OnClick();
    // Four seconds fall within the first ten minutes, so the price is 1 of the 5 gems, and the
    // chest opens without the info panel in between.
    EXPECT_EQ(player->pGems(), 4);
    EXPECT_EQ(player->chest_slot2_state, 0);
    EXPECT_TRUE(PanelOpenChest::Instance()->isShowing);
}

TEST_F(ChestSlotTest, OpeningTheReadyChestOfSlotTwoSavesOnlyItsState) {
    PutChest(2, State::Opening, Type::Gold, Noon() - 1s, 0, 3);
    DrawSlots();
    // A fresh pool drops what the setup may have written, so the keys found below come from the
    // tap alone.
    player->poolSaveData = PoolSaveData(0);
    const int32_t coins = player->pCoins();
    Slot(2).OnClick();
    EXPECT_EQ(PoolValue("chest_slot2_state"), "0");
    for (const char* key : {"chest_slot2_type", "chest_slot2_time", "chest_slot2_arena", "chest_slot2_ad"})
        EXPECT_FALSE(Pooled(key)) << key;
    // The old type, arena and ad stay in the player's data. State 0 is enough to mark the slot
    // Empty, so whoever reads the other fields must look at the state first.
    EXPECT_EQ(player->chest_slot2_type, static_cast<int32_t>(Type::Gold));
    EXPECT_EQ(player->chest_slot2_arena, 3);
    EXPECT_EQ(player->chest_slot2_ad, 0);
    EXPECT_GE(player->pCoins(), coins + 40) << "the Gold chest was opened";
    EXPECT_EQ(Slot(2).background->spriteName(), "chestBase_lock");
    // Tapped again, the slot is Empty: nothing more is opened.
    const int32_t after = player->pCoins();
    Slot(2).OnClick();
    EXPECT_EQ(player->pCoins(), after);
}

TEST_F(ChestSlotTest, AFifthChestWithFourSlotsTakenEntersNowhere) {
    for (int32_t i = 0; i < 4; ++i) PutChest(i, State::Locked, Type::Silver);
    // A value chosen to be recognised: it must still be 2 after the refused chest, as no slot was
    // filled that could be shown.
    player->show_chest_slot = 2;
    player->poolSaveData = PoolSaveData(0);
    // With no Empty slot the result is -1, so a caller has to check it before using it as a slot
    // index.
    EXPECT_EQ(player->AddChest(Type::Gold), -1);
    EXPECT_EQ(player->show_chest_slot, 2);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(*player->ChestSlotAt(i).type, static_cast<int32_t>(Type::Silver));
    // A refused chest must not write to the save either, not even unchanged values.
    EXPECT_TRUE(player->poolSaveData->IsEmpty());
}

}  // namespace
}  // namespace match_tab_test
