// The rate-us prompt's rules on an injected device clock: the first request, the second, "rate later" and
// the day of the month, the answers that settle the running version, and the one-time gems; and the
// cross-promotion popup that shows on every third request until its page was opened.
#include "shop/PanelRateUs.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "platform/Preferences.h"
#include "platform/UrlOpener.h"
#include "shop/PanelBrimletAd.h"
#include "tests/support/GameCoreFixture.h"

namespace {

// tm counts years from 1900 and months from 0, so 5 March 2026 is 126, 2, 5. Noon keeps the date
// clear of midnight when summer time shifts the hour, and -1 leaves it to mktime to find out
// whether summer time applies.
GameManager::DateTime Day(int year, int month, int day) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// What the prompt goes by lives in separate places: the preference store holds the request count
// and the "later" day, the settings hold the running version, and the player holds the mark for
// the gems.
class PanelRateUsTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        auto* object = engine::GameObject::Create("GameManager");
        gm = object->AddComponent<GameManager>();
        player = object->AddComponent<PlayerManager>();
        // Date and version are set before the first frame and before the prompt is fetched, so it
        // starts with known values.
        SetDay(2026, 3, 5);
        engine::Settings::Global().Set("gameVersion", "1.0.0");
        Frame();
        prompt = PanelRateUs::Instance();
        ASSERT_NE(prompt, nullptr);
    }
    void TearDown() override {
        // The clock is static and would carry this test's day into the next one.
        GameManager::deviceClock = nullptr;
        GameCoreTest::TearDown();
    }
    static void SetDay(int year, int month, int day) {
        // The lambda keeps its own copy of the moment, so the date stands still however many
        // frames a test steps.
        const GameManager::DateTime at = Day(year, month, day);
        GameManager::deviceClock = [at] { return at; };
    }
    // One request; whether the prompt was shown by it. The prompt is hidden again afterwards.
    bool Request() {
        // Hidden first, with half a second to finish, so isShowing afterwards tells about this
        // request and not the previous one.
        prompt->Hide(true, 0.0f);
        Frame(0.5);
        prompt->Show(0.0f);
        Frame();
        return prompt->isShowing;
    }
    static int32_t Count() { return platform::Preferences::Current().GetInt(PanelRateUs::kKeyCount, -1); }

    GameManager* gm = nullptr;
    PlayerManager* player = nullptr;
    PanelRateUs* prompt = nullptr;
};

TEST_F(PanelRateUsTest, TheFirstRequestShowsTheLikeWindowAndTheSecondIsOnlyCounted) {
    EXPECT_TRUE(Request());
    EXPECT_EQ(Count(), 1);
    EXPECT_TRUE(prompt->windowLike->activeSelf());
    EXPECT_FALSE(prompt->windowRate->activeSelf());
    EXPECT_FALSE(prompt->windowFeedback->activeSelf());
    EXPECT_FALSE(prompt->windowReward->activeSelf());
    // Refused, yet the count goes to 2: an unsettled version also counts a request that shows
    // nothing.
    EXPECT_FALSE(Request());
    EXPECT_EQ(Count(), 2);
}

TEST_F(PanelRateUsTest, RateLaterOnTheFifthShowsOnTheSixthAndNotOnTheFifthOfTheNextMonth) {
    struct Case {
        int month;
        int day;
        bool shown;
    };
    // Only the day of the month is compared, here 5. On 6 March the numbers differ and the prompt
    // shows; on 5 April they are equal, so it stays away although a month has passed.
    const Case cases[] = {{3, 6, true}, {4, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
        // Clears the count and the "later" day, so each case begins with a first request.
        platform::Preferences::Current().DeleteAll();
        SetDay(2026, 3, 5);
        ASSERT_TRUE(Request());
        prompt->LikeYes();
        prompt->OnRateLater();
        EXPECT_EQ(platform::Preferences::Current().GetInt(PanelRateUs::kKeyLaterDay), 5);
        SetDay(2026, c.month, c.day);
        EXPECT_EQ(Request(), c.shown);
    }
}

TEST_F(PanelRateUsTest, AnAnswerSettlesTheRunningVersionUntilAnUpdate) {
    using Answer = void (PanelRateUs::*)();
    struct Case {
        const char* name;
        bool like;
        Answer answer;
    };
    const Case cases[] = {{"do not like", false, &PanelRateUs::CloseFeedback},
                          {"rate now", true, &PanelRateUs::OnRateOk},
                          {"never", true, &PanelRateUs::OnRateNo}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Preferences::Current().DeleteAll();
        // The previous pass ended with 1.1.0, so the version is put back.
        engine::Settings::Global().Set("gameVersion", "1.0.0");
        // A "rate later" on the 5th brings the prompt back on the 6th, where the player answers.
        SetDay(2026, 3, 5);
        ASSERT_TRUE(Request());
        prompt->LikeYes();
        prompt->OnRateLater();
        SetDay(2026, 3, 6);
        ASSERT_TRUE(Request());
        if (c.like) {
            prompt->LikeYes();
        } else {
            prompt->LikeNo();
        }
        (prompt->*c.answer)();
        const int32_t counted = Count();
        // The 9th differs from the stored 5, so only the settled version can hold the prompt back.
        SetDay(2026, 3, 9);
        EXPECT_FALSE(Request());
        EXPECT_EQ(Count(), counted) << "a settled version does not count requests";
        engine::Settings::Global().Set("gameVersion", "1.1.0");
        EXPECT_TRUE(Request()) << "an update brings it back on another day than the last \"later\"";
    }
}

TEST_F(PanelRateUsTest, TheGemsAreGivenOncePerProfile) {
    const int32_t gems = player->pGems();
    ASSERT_TRUE(Request());
    prompt->LikeYes();
    EXPECT_TRUE(prompt->windowReward->activeSelf());
    EXPECT_FALSE(prompt->windowRate->activeSelf());
    prompt->ButtonReward();
    EXPECT_EQ(player->pGems(), gems + PanelRateUs::kRewardGems);
    EXPECT_EQ(player->rate_reward, 1);
    EXPECT_TRUE(prompt->windowRate->activeSelf());
    prompt->OnRateLater();

    // Another day than the 5th kept by OnRateLater, or the request would be refused.
    SetDay(2026, 3, 6);
    ASSERT_TRUE(Request());
    // With rate_reward at 1 the answer skips the reward window and leads straight to the rating.
    prompt->LikeYes();
    EXPECT_TRUE(prompt->windowRate->activeSelf());
    EXPECT_FALSE(prompt->windowReward->activeSelf());
    EXPECT_EQ(player->pGems(), gems + PanelRateUs::kRewardGems);
}

TEST_F(PanelRateUsTest, TheStoreAndTheFeedbackMailGoToTheirAddresses) {
    engine::Settings::Global().Set(PanelRateUs::kStorePageSetting, "https://store.example/kickvale");
    engine::Settings::Global().Set(PanelRateUs::kSupportAddressSetting, "help@example.org");
    ASSERT_TRUE(Request());
    prompt->LikeNo();
    // LastOpened holds just the latest address, so each check follows its call directly. In the
    // expected text %20 is a space and %0d%0a a line break.
    prompt->SendFeedback();
    EXPECT_EQ(platform::UrlOpener::LastOpened(),
              "mailto:help@example.org?subject=Support%20from%20Kickvale&body=Hello!!%0d%0a");
    prompt->OnRateOk();
    EXPECT_EQ(platform::UrlOpener::LastOpened(), "https://store.example/kickvale");
}

TEST_F(PanelRateUsTest, TheCrossPromotionShowsOnEveryThirdRequestUntilItsPageWasOpened) {
    engine::Settings::Global().Set(PanelBrimletAd::kStorePageSetting, "https://store.example/brimlet");
    PanelBrimletAd* popup = PanelBrimletAd::Instance();
    ASSERT_NE(popup, nullptr);
    auto request = [&] {
        popup->Hide(true, 0.0f);
        Frame(0.5);
        popup->Show(0.0f);
        Frame();
        return popup->isShowing;
    };
    EXPECT_FALSE(request());
    EXPECT_FALSE(request());
    EXPECT_TRUE(request());
    EXPECT_FALSE(request());
    EXPECT_FALSE(request());
    EXPECT_TRUE(request());
    popup->OpenBrimlet();
    EXPECT_EQ(platform::UrlOpener::LastOpened(), "https://store.example/brimlet");
    // Six more requests cover the 9th and the 12th, the next two that would be due, so the silence
    // is not a matter of counting.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(request()) << "request " << i + 1 << " after the page";
}

}  // namespace
