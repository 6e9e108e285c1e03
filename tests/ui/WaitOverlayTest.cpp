// The menu's wait overlay as the game installs it: shown while a renewal of the daily shop is on its way
// to the web service, and hidden once its answer is in.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "core/CryptManager.h"
#include "core/GameVersionManager.h"
#include "protocol/ShopDialy.h"
#include "rewards/RefreshDailyManager.h"
#include "shop/PanelShop.h"
#include "tests/core/WebTestSupport.h"
#include "tests/ui/MenuFixture.h"
#include "ui/InstallUiHooks.h"

namespace menu_test {
namespace {

class WaitOverlayTest : public MenuTest {};

TEST_F(WaitOverlayTest, ADailyShopRenewalShowsTheOverlayUntilItsAnswer) {
    InstallUiHooks();
    protocol::ShopDialy shop;
    shop.auto_refresh_shop = "2099-01-01 00:00:00";
    for (int n = 0; n < 9; ++n) shop.offers[static_cast<size_t>(n)] = {1, 1, 0, 0};
    const std::string answer = CryptManager::EncryptString(platform::DumpJson(shop.ToJson()));
    // Atomic because the server's handler may count on another thread while the test reads.
    std::atomic<int> renewals{0};
    // Each path gets the same enciphered shop as its answer, but requests other than refreshShop
    // are not counted.
    web_test::ScriptedServer server([&](const httplib::Request& request, int) {
        if (request.path.find("refreshShop") != std::string::npos) ++renewals;
        return web_test::ScriptedServer::Reply{200, answer};
    });
    auto* version = gm->gameObject()->AddComponent<GameVersionManager>();
    version->urlWS = server.Url("");
    // The shop's own renewal time lies five hours ahead, so the one renewal counted at the end is
    // the one asked for through OnRefreshDaily.
    player->autoRefreshShop = std::chrono::system_clock::now() + std::chrono::hours(5);
    OpenMenu();
    player->idplayers = 7;
    player->pGems(20);
    player->amount_refresh_shop = 1;  // the next renewal costs 5 gems
    RefreshDailyManager* daily = screens->panelShop->refreshDailyManager.get();
    ASSERT_NE(daily, nullptr);
    Frame(kFrame);

    PanelTransitions* overlay = menu->panelWaitAdsMenu.get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->isShowing);
    daily->OnRefreshDaily();
    // No frame has run since the call, so the overlay must show and the gems must go (20 - 5 = 15)
    // before the answer arrives.
    EXPECT_TRUE(overlay->isShowing);
    EXPECT_EQ(player->pGems(), 15);
    const auto deadline = std::chrono::steady_clock::now() + testing_support::kHangGuard;
    // The answer comes over a real connection, so the loop runs frames and sleeps briefly in
    // between. The deadline turns a lost answer into a failure instead of a hang.
    while (daily->waitRefresh && std::chrono::steady_clock::now() < deadline) {
        Frame(kFrame);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_FALSE(daily->waitRefresh) << "the renewal's answer never came";
    // The end of the wait need not hide the overlay in the same frame; one more second lets it
    // close.
    Run(1.0);
    EXPECT_FALSE(overlay->isShowing);
    EXPECT_EQ(renewals.load(), 1);
}

}  // namespace
}  // namespace menu_test
