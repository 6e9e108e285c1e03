// The daily reward calendar on day 3, days 1 and 2 claimed, drawn with SDL's dummy driver and the software
// renderer and compared pixel by pixel with a committed PNG.
//
// To regenerate the golden image after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/rewards_tests
//   --gtest_filter='DailyRewardGolden*'
// then look at tests/rewards/golden/daily_calendar.png before committing it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/CorvathUtils.h"
#include "menu/MenuDirector.h"
#include "rewards/DailyRewardManager.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/RewardsFixture.h"

namespace rewards_test {
namespace {

const std::string kGolden = std::string(KICKVALE_TEST_DIR) + "/rewards/golden/daily_calendar.png";

class DailyRewardGoldenImageTest : public RewardsTest {
  protected:
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.screenWidth = 360;
        c.screenHeight = 640;
        return c;
    }
};

TEST_F(DailyRewardGoldenImageTest, DayThreeWaitingAfterTwoClaimedDaysMatchesTheCommittedImage) {
    MakeMenuUi(720, 1280);
    auto* menu = engine::GameObject::Create("Menu", uiRoot)->AddComponent<MenuDirector>();
    menu->cameraUI = engine::GameObject::Create("CameraUI", uiRoot);
    CorvathUtils::SetTextLookup([](std::string_view key) {
        if (key == "DailyRewardDay") return std::string("Day #");
        if (key == "DailyRewardTitle") return std::string("Daily rewards");
        return std::string();
    });
    using namespace std::chrono;
    version->currentTime = sys_days(year(2027) / 3 / 5) + hours(12);
    prefs->SetInt(DailyRewardManager::kKeyDiscover, 2);
    prefs->SetInt(DailyRewardManager::kKeyClaimed, 2);
    prefs->SetInt(DailyRewardManager::kKeyLastDayDiscover, 20270304);
    DailyRewardManager* daily = DailyRewardManager::Instance();
    ASSERT_NE(daily, nullptr);
    daily->CheckReward();
    ASSERT_TRUE(daily->isShowing);
    // Past the show's punch, between two pulses of the claimable day.
    for (int i = 0; i < 27; ++i) Frame(1.0 / 30.0);
    testing_support::ExpectScreenMatchesGolden(*engine, 360, 640, kGolden);
}

}  // namespace
}  // namespace rewards_test
