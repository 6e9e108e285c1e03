// The daily reward calendar on the server clock: discovery on new dates, claims, the wrap after day 7,
// the reminder's time, the slots' looks and the seven rewards.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/UpdateManager.h"
#include "engine/Log.h"
#include "engine/ui/UIEventListener.h"
#include "platform/LocalNotifications.h"
#include "rewards/DailyRewardManager.h"
#include "rewards/DailyRewardSlot.h"
#include "rewards/PanelShowResources.h"
#include "rewards/ShowResourceItem.h"
#include "shop/MobileNotificationsManager.h"
#include "tests/rewards/ChestShowFixture.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace rewards_test {
namespace {

using Rarity = Structs::CardRarity;
using namespace std::chrono;

class DailyRewardTest : public ChestShowTest {
  protected:
    void SetUp() override {
        ChestShowTest::SetUp();
        gameManager->gameObject()->AddComponent<UpdateManager>();
        gameManager->gameObject()->AddComponent<MobileNotificationsManager>();
        menu->cameraUI = engine::GameObject::Create("CameraUI", uiRoot);
        SetAllChests({0, {true, 5, 5}, {}, {}});
        At(2027, 3, 5, 18, 45);
        daily = DailyRewardManager::Instance();
        ASSERT_NE(daily, nullptr);
    }

    // The server clock at that date and time (seconds 0).
    void At(int y, unsigned m, unsigned d, int hh, int mm) {
        version->currentTime = sys_days(year(y) / month(m) / day(d)) + hours(hh) + minutes(mm);
    }
    // Checks, and claims the day the check left claimable; true when a day was claimable.
    bool CheckAndClaim() {
        daily->CheckReward();
        if (!daily->isShowing) return false;
        daily->slots[static_cast<size_t>(daily->currentRewardDiscover() - 1)]->OnClick();
        return true;
    }
    [[nodiscard]] std::string State() const {
        return std::to_string(daily->currentRewardDiscover()) + "/" +
               std::to_string(daily->currentRewardClaimed()) + " " + std::to_string(daily->lastDayDiscover());
    }
    [[nodiscard]] std::string Looks() const {
        std::string out;
        for (const auto& slot : daily->slots) {
            const std::string& sprite = slot->slot->spriteName();
            out += sprite == "DailySlotClaiming" ? 'C' : sprite == "DailySlotClaimed" ? 'v' : '-';
        }
        return out;
    }

    DailyRewardManager* daily = nullptr;
};

TEST_F(DailyRewardTest, TheFirstCheckDiscoversDayOneAndTheReminderComesTheNextDayAtThatTime) {
    EXPECT_EQ(State(), "0/0 0");
    daily->CheckReward();
    EXPECT_EQ(State(), "1/0 20270305");
    EXPECT_EQ(daily->firstHour(), 18);
    EXPECT_EQ(daily->firstMins(), 45);
    EXPECT_TRUE(daily->isShowing);
    EXPECT_EQ(Looks(), "C------");
    EXPECT_EQ(prefs->GetInt("dailyReward_discover"), 1) << "kept under its key";

    // Claimed at once: tomorrow 18:45 is 24 hours away; claimed five minutes later, 23 h 55 min.
    EXPECT_EQ(daily->ReminderDelay(), hours(24));
    At(2027, 3, 5, 18, 50);
    EXPECT_EQ(daily->ReminderDelay(), hours(23) + minutes(55));
    daily->slots[0]->OnClick();
    EXPECT_EQ(State(), "1/1 20270305");
    const auto& pending = platform::LocalNotifications::Current().pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].title, "Kickvale");
    EXPECT_EQ(pending[0].text, "NOTIFICATION_DAILY_REWARDS");
    EXPECT_EQ(pending[0].delaySeconds, 23 * 3600 + 55 * 60) << "tomorrow at 18:45";
    EXPECT_EQ(daily->lastDayClaimed(), 20270305);
    EXPECT_FALSE(daily->isShowing);
    // The claim is on the disk at once: the game killed now cannot grant the day twice.
    platform::Preferences reopened(memory.path() + "/prefs.db");
    EXPECT_EQ(reopened.GetInt("dailyReward_claimed"), 1);
}

TEST_F(DailyRewardTest, DaysAdvanceOnePerDateOfReturnAndAnUnclaimedDayWaits) {
    // Days 1 to 3 on the 3rd, 4th and 5th; away on the 6th and 7th; back on the 8th: day 4, not day 6.
    for (unsigned d = 3; d <= 5; ++d) {
        At(2027, 3, d, 9, 0);
        ASSERT_TRUE(CheckAndClaim()) << d;
    }
    EXPECT_EQ(State(), "3/3 20270305");
    At(2027, 3, 8, 9, 0);
    daily->CheckReward();
    EXPECT_EQ(State(), "4/3 20270308");
    EXPECT_EQ(Looks(), "vvvC---");

    // Day 5 discovered on the 9th and left; on the 10th it shows again and nothing is discovered.
    daily->slots[3]->OnClick();
    At(2027, 3, 9, 9, 0);
    daily->CheckReward();
    EXPECT_EQ(State(), "5/4 20270309");
    daily->Hide(true, 0.0f);
    At(2027, 3, 10, 9, 0);
    daily->CheckReward();
    EXPECT_TRUE(daily->isShowing);
    EXPECT_EQ(State(), "5/4 20270309");
    EXPECT_EQ(Looks(), "vvvvC--");
    // Claimed on the 10th, the next check that day discovers day 6: the last discovery was the 9th.
    daily->slots[4]->OnClick();
    daily->CheckReward();
    EXPECT_EQ(State(), "6/5 20270310");
    EXPECT_TRUE(daily->isShowing);

    // Once claimed, a further check that day neither discovers nor shows.
    daily->slots[5]->OnClick();
    daily->CheckReward();
    EXPECT_EQ(State(), "6/6 20270310");
    EXPECT_FALSE(daily->isShowing);
}

TEST_F(DailyRewardTest, AfterDaySevenTheNextDateStartsAgainAtDayOneWithANewFirstTime) {
    for (unsigned d = 1; d <= 7; ++d) {
        At(2027, 3, d, 8, 10);
        ASSERT_TRUE(CheckAndClaim()) << d;
    }
    EXPECT_EQ(State(), "7/7 20270307");
    EXPECT_EQ(daily->firstHour(), 8);
    At(2027, 3, 8, 21, 5);
    daily->CheckReward();
    EXPECT_EQ(State(), "1/0 20270308");
    EXPECT_EQ(daily->firstHour(), 21);
    EXPECT_EQ(daily->firstMins(), 5);
    EXPECT_EQ(Looks(), "C------");
}

TEST_F(DailyRewardTest, OnlyTheClaimableSlotTakesTapsAndPulses) {
    At(2027, 3, 1, 9, 0);
    ASSERT_TRUE(CheckAndClaim());
    At(2027, 3, 2, 9, 0);
    daily->CheckReward();
    Frame(0.2);
    for (size_t i = 0; i < daily->slots.size(); ++i) {
        SCOPED_TRACE(i);
        DailyRewardSlot* slot = daily->slots[i].get();
        EXPECT_EQ(slot->claimCollider->enabled(), i == 1);
        EXPECT_EQ(slot->isPulsing(), i == 1);
        EXPECT_EQ(slot->iconClaimed->activeSelf(), i == 0);
        EXPECT_EQ(slot->dayLab->text(), "DailyRewardDay");
    }
    EXPECT_NE(daily->slots[1]->gameObject()->localScale().x, 1.0f) << "the claimable slot is punching";
    // A second tap on the day just claimed gives nothing more.
    daily->slots[1]->OnClick();
    const int32_t coinsAfter = player->pCoins();
    daily->ClaimReward(1);
    EXPECT_EQ(player->pCoins(), coinsAfter);
    EXPECT_EQ(State(), "2/2 20270302");
    // Opened again from the menu, the day shows claimed and still.
    daily->OpenPanel();
    EXPECT_EQ(Looks(), "vv-----");
    EXPECT_FALSE(daily->slots[1]->isPulsing());
    EXPECT_EQ(daily->slots[1]->gameObject()->localScale().x, 1.0f);
}

TEST_F(DailyRewardTest, EachDayGrantsItsReward) {
    Own({1, 2, 6, 9});
    const int32_t coins0 = player->pCoins();
    std::vector<int32_t> commons, rares, epics;
    for (unsigned d = 1; d <= 7; ++d) {
        SCOPED_TRACE(d);
        const int32_t common = Count(1) + Count(2), rare = Count(6), epic = Count(9);
        const int32_t coins = player->pCoins();
        At(2027, 3, d, 9, 0);
        ASSERT_TRUE(CheckAndClaim());
        switch (d) {
            case 1:
                EXPECT_EQ(Count(1) + Count(2) - common, 40);
                break;
            case 2:
            case 5:
                // The chest's coins are in the profile before its show has begun.
                EXPECT_EQ(player->pCoins() - coins, 5);
                EXPECT_EQ(PanelOpenChest::Instance()->chestType,
                          d == 2 ? Structs::ChestType::Silver : Structs::ChestType::Gold);
                PanelOpenChest::Instance()->Hide(true, 0.0f);
                break;
            case 3:
            case 6:
                EXPECT_EQ(player->pCoins() - coins, d == 3 ? 400 : 900);
                EXPECT_EQ(PoolValue("coins"), std::to_string(player->pCoins()));
                break;
            case 4:
                EXPECT_EQ(Count(6) - rare, 7);
                break;
            case 7:
                EXPECT_EQ(Count(9) - epic, 1);
                break;
        }
    }
    EXPECT_EQ(player->pCoins() - coins0, 1310);
}

TEST_F(DailyRewardTest, CardAndCoinDaysFlyInTheirReward) {
    using Kind = PanelShowResources::Kind;
    PanelShowResources* flyIn = PanelShowResources::Build(menu->cameraUI.get(), 50);
    menu->panelShowResources = flyIn;
    // The most icons of the kind in flight at once over the next second.
    auto mostFlying = [&](Kind kind) {
        int most = 0;
        for (int i = 0; i < 30; ++i) {
            Frame();
            most = std::max(most, flyIn->FlyingIcons(kind));
        }
        return most;
    };
    Own({2});
    At(2027, 3, 1, 9, 0);
    ASSERT_TRUE(CheckAndClaim());
    EXPECT_EQ(mostFlying(Kind::Cards), 10) << "row 0 for an icon named by its card";
    ASSERT_FALSE(flyIn->Flying(Kind::Cards).empty());
    for (ShowResourceItem* icon : flyIn->Flying(Kind::Cards))
        EXPECT_EQ(icon->spriteAnim->spriteName(), "Card2");

    At(2027, 3, 2, 9, 0);
    ASSERT_TRUE(CheckAndClaim());
    PanelOpenChest::Instance()->Hide(true, 0.0f);
    EXPECT_EQ(mostFlying(Kind::Coins), 0) << "a chest day flies no coins";
    At(2027, 3, 3, 9, 0);
    ASSERT_TRUE(CheckAndClaim());
    EXPECT_EQ(mostFlying(Kind::Coins), 25) << "the big burst row";
}

TEST_F(DailyRewardTest, ACardDayWithoutAnOwnedCardOfItsRarityTakesOneOpenAtTheStadium) {
    // Day 4 (7 Rare cards): no Rare owned; the Rares open at stadium 0 are 6, 7 and 8 (22 is stadium 4).
    Own({1});
    for (unsigned d = 1; d <= 3; ++d) {
        At(2027, 3, d, 9, 0);
        ASSERT_TRUE(CheckAndClaim());
        if (PanelOpenChest::isValid()) PanelOpenChest::Instance()->Hide(true, 0.0f);
    }
    At(2027, 3, 4, 9, 0);
    ASSERT_TRUE(CheckAndClaim());
    EXPECT_EQ(Count(6) + Count(7) + Count(8), 7);
    EXPECT_EQ(Count(22), 0);

    // Day 7 (1 Epic) when the game data holds no Epic at all: nothing is given, the day still counts.
    FillGameData(data, {{0, Rarity::Common, 0}, {1, Rarity::Common, 0}, {6, Rarity::Rare, 0}});
    for (unsigned d = 5; d <= 6; ++d) {
        At(2027, 3, d, 9, 0);
        ASSERT_TRUE(CheckAndClaim());
        if (PanelOpenChest::isValid()) PanelOpenChest::Instance()->Hide(true, 0.0f);
    }
    const size_t owned = player->cardsManager.listCards.size();
    engine::LogCapture log;
    At(2027, 3, 7, 9, 0);
    ASSERT_TRUE(CheckAndClaim());
    EXPECT_EQ(player->cardsManager.listCards.size(), owned);
    EXPECT_EQ(State(), "7/7 20270307");
    EXPECT_TRUE(log.Contains("no card")) << "logged";
}

}  // namespace
}  // namespace rewards_test
