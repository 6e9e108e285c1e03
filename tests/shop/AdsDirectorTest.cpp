// Rewarded videos on the manual clock: the wait for a video, the reward notice before the close or up to
// 1 s after it, skips, show failures, and a late reward of one video never paying the next.
#include "shop/AdsDirector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StartupHooks.h"
#include "platform/LocalAdSdk.h"
#include "tests/core/AnalyticsFixture.h"

namespace {

using Video = Structs::VideoType;
using Script = platform::LocalAdSdk::Script;

// Drives the director through a local ad SDK whose notices the tests send themselves, and observes
// it from outside: rewards paid, message titles, and the ad views sent to analytics.
class AdsDirectorTest : public AnalyticsTest {
  protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        engine::Settings::Global().Set("adsAppKey", "0a1b2c3d");
        ads = engine->AddSystem<platform::LocalAdSdk>();
        // With the manual ending a shown video stays open until the test sends a reward, a close
        // or a failure.
        ads->SetScript({Script::Ending::Manual});
        StartService();
        store->InitParameters();
        // Added after the app key is in the settings and the SDK is in the engine, since the start
        // test expects the SDK to be initialised with that key.
        director = manager->AddComponent<AdsDirector>();
        core::Messages().showMessage1Button = [this](const std::string& title, const std::string&,
                                                     const std::string&, std::function<void()>) {
            messages.push_back(title);
            return true;
        };
        // Texts come back as their keys, so message titles can be compared without any language
        // data.
        CorvathUtils::SetTextLookup([](std::string_view key) { return std::string(key); });
        Frame();
        // Events sent during the start are left out of AdViews() by counting from here.
        sentBefore = sdk->Events().size();
    }

    void Show(Video type = Video::factorCoins) {
        director->ShowAd(type, [this] { ++rewards; });
    }
    // Frames covering that much game time.
    void Run(double seconds) {
        // The small margin absorbs rounding in the summed steps. Without it, Run(0.5) could make a
        // 16th frame when the sum of 15 steps falls just below 0.5.
        for (double t = 0.0; t < seconds - 1e-6; t += 1.0 / 30.0) Frame();
    }
    // The ad_state of every ad view sent by the test.
    [[nodiscard]] std::vector<std::string> AdViews() const {
        // In these tests "1" marks a rewarded video, "-1" a skipped one and "0" that no video
        // could be shown.
        std::vector<std::string> states;
        for (size_t i = sentBefore; i < sdk->Events().size(); ++i) {
            const auto& e = sdk->Events()[i];
            if (e.name != "ad_view") continue;
            for (const auto& p : e.parameters)
                if (p.name == "ad_state") states.push_back(platform::ToText(p.value));
        }
        return states;
    }
    [[nodiscard]] std::string Screen() const { return store->GetString(STRING_PARAMS::customADScreen); }

    platform::LocalAdSdk* ads = nullptr;
    AdsDirector* director = nullptr;
    std::vector<std::string> messages;
    int rewards = 0;
    size_t sentBefore = 0;
};

TEST_F(AdsDirectorTest, StartInitialisesTheSdkAndRegisters) {
    EXPECT_TRUE(ads->Initialised());
    EXPECT_EQ(ads->AppKey(), "0a1b2c3d");
    EXPECT_TRUE(ads->TracksNetwork());
    EXPECT_EQ(gm->adsDirector.get(), director);
    EXPECT_EQ(ads->Listeners(), 1u);
    director->SetEnabled(false);
    EXPECT_EQ(ads->Listeners(), 0u);
}

TEST_F(AdsDirectorTest, AReadyVideoIsShownInTheFrameOfTheCall) {
    Show(Video::refreshShop);
    // No frame runs between the call and this check, so the show has to start inside ShowAd()
    // itself.
    EXPECT_EQ(ads->Shown(), std::vector<std::string>{"refreshShop"});
    EXPECT_TRUE(director->isShowingAd);
    EXPECT_EQ(Screen(), "tienda");
    EXPECT_EQ(store->GetString(STRING_PARAMS::customADName), "refreshShop");
}

TEST_F(AdsDirectorTest, NoVideoForFiveSecondsGivesOneEmptyViewAndTheMessage) {
    ads->SetAvailable(false);
    Show();
    // 4.9 s and then 5.2 s in total enclose the five-second limit from both sides.
    Run(4.9);
    EXPECT_TRUE(messages.empty()) << "still waiting";
    Run(0.3);
    EXPECT_EQ(messages, std::vector<std::string>{"NoAdsTitle"});
    EXPECT_EQ(AdViews(), std::vector<std::string>{"0"});
    EXPECT_TRUE(ads->Shown().empty());
    EXPECT_FALSE(director->isShowingAd);
    // More time passes to show that giving up is final: no second view and no reward follow.
    Run(3.0);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(AdViews().size(), 1u);
}

TEST_F(AdsDirectorTest, AVideoReadyWithinTheWaitIsShown) {
    ads->SetAvailableAfter(2.0);
    Show();
    Run(1.9);
    EXPECT_TRUE(ads->Shown().empty());
    Run(0.3);
    EXPECT_EQ(ads->Shown().size(), 1u);
    EXPECT_TRUE(messages.empty());
}

TEST_F(AdsDirectorTest, AFailedShowIsNoVideo) {
    Show();
    ads->SendShowFailed(509, "no fill");
    // Checked without a frame in between, so the failure is handled within the notice itself.
    EXPECT_EQ(messages, std::vector<std::string>{"NoAdsTitle"});
    EXPECT_EQ(AdViews(), std::vector<std::string>{"0"});
    Run(2.0);
    EXPECT_EQ(rewards, 0);
}

// Notices sent at times after the show; the outcome after 3 s.
struct Timeline {
    const char* name;
    double rewardAt;  // < 0: no reward notice
    double closeAt;
    int rewards;
    const char* view;
};

TEST_F(AdsDirectorTest, TheRewardCountsBeforeTheCloseOrUpToASecondAfterIt) {
    const Timeline cases[] = {
        {"reward then close", 0.5, 1.0, 1, "1"},
        {"close, reward 0.5 s later", 1.5, 1.0, 1, "1"},
        {"close, no reward", -1.0, 1.0, 0, "-1"},
        {"close, reward 1.5 s later", 2.5, 1.0, 0, "-1"},
    };
    for (const Timeline& c : cases) {
        SCOPED_TRACE(c.name);
        // Rewards and the event baseline are reset for each row, so every outcome is counted from
        // zero.
        rewards = 0;
        sentBefore = sdk->Events().size();
        Show();
        bool rewarded = false, closed = false;
        // Three seconds cover the latest notice, at 2.5 s, and the one-second wait after a close
        // at 1.0 s.
        for (double t = 0.0; t < 3.0; t += 1.0 / 30.0) {
            if (!rewarded && c.rewardAt >= 0.0 && t >= c.rewardAt) {
                ads->SendRewarded("factorCoins");
                rewarded = true;
            }
            if (!closed && t >= c.closeAt) {
                ads->SendClosed();
                closed = true;
                // In the first row the reward notice came half a second before this close and
                // still has paid nothing.
                EXPECT_EQ(rewards, 0) << "the callback runs in a later frame";
            }
            Frame();
            if (closed) EXPECT_FALSE(director->isShowingAd) << "the close is handled at the next frame";
        }
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(AdViews(), std::vector<std::string>{c.view});
    }
}

TEST_F(AdsDirectorTest, ALateRewardDoesNotReachTheNextVideo) {
    Show();
    Run(0.5);
    ads->SendClosed();
    // Longer than the one-second wait, so the first video is already settled as skipped when its
    // reward arrives.
    Run(1.5);
    ads->SendRewarded("factorCoins");  // 1.5 s after the close: the video was skipped
    Frame();
    EXPECT_EQ(AdViews(), std::vector<std::string>{"-1"});
    Show(Video::refreshGoalSafe);
    Run(0.5);
    ads->SendClosed();  // skipped too
    // Still inside the second video's own wait for a late reward, which is when a reward kept from
    // the first one would be paid.
    Run(0.5);
    EXPECT_EQ(rewards, 0) << "the late reward of the first video paid the second";
    Run(1.0);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(AdViews(), (std::vector<std::string>{"-1", "-1"}));
}

TEST_F(AdsDirectorTest, TheScreenParameterByPlacement) {
    // The order of the rows matters: recoverCups does not set the screen, so it expects the value
    // that changeCard left. Placed after cardShop it would read "tienda".
    const std::pair<Video, const char*> cases[] = {
        {Video::cardShop, "tienda"},      {Video::changeCard, "partidas"},
        {Video::recoverCups, "partidas"},  // left as the one before
        {Video::refreshShop, "tienda"},   {Video::openSilver, "tienda"},
    };
    for (const auto& [type, screen] : cases) {
        Show(type);
        EXPECT_EQ(Screen(), screen) << AdsDirector::Placement(type);
        ads->SendClosed();
        // Lets the one-second wait after the close run out before the next row shows its video.
        Run(1.2);
    }
}

TEST_F(AdsDirectorTest, TheLocalSdkPlaysAWatchedVideoToItsReward) {
    // The default script makes the SDK send its notices on its own, so the test only runs time.
    ads->SetScript({});
    Show();
    Run(3.0);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(AdViews(), std::vector<std::string>{"1"});
    ads->SetScript({Script::Ending::Skipped});
    Show();
    Run(4.0);
    // The total stays at 1 because the skipped video pays nothing, while its view is added to the
    // first one.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(AdViews(), (std::vector<std::string>{"1", "-1"}));
}

}  // namespace
