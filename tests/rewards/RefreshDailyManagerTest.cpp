// The shop's daily section: the renewal button by the renewals made, manual renewals by video and gems,
// the automatic renewal when its time passes, and the answers of "refreshShop.php" (the local service's
// and scripted ones).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/CryptManager.h"
#include "core/EventsManager.h"
#include "core/PersistentDataObject.h"
#include "core/UpdateManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "menu/MenuDirector.h"
#include "protocol/DateText.h"
#include "protocol/ShopDialy.h"
#include "rewards/RefreshDailyManager.h"
#include "services/webservice/EmbeddedServer.h"
#include "services/webservice/WebService.h"
#include "shop/AdsDirector.h"
#include "shop/ShopBaseContent.h"
#include "tests/core/WebTestSupport.h"
#include "tests/support/HangGuard.h"
#include "tests/support/RewardsFixture.h"
#include "tests/support/ScriptedAds.h"
#include "ui/PanelInfoText.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace rewards_test {
namespace {

using UserFields = PlayerManager::UserFields;

// An item that counts its redraws.
class CountingItem : public ShopBaseContent {
  public:
    void SetDesign() override { ++designs; }
    int designs = 0;
};

// 2027-03-05 10:00:00 UTC.
const GameVersionManager::DateTime kNow =
    std::chrono::sys_days(std::chrono::year(2027) / 3 / 5) + std::chrono::hours(10);

// Builds an enciphered answer like the service's. The values differ from offer to offer, so a
// mixed-up index or field is noticed: offer 8 has id 28, offer 2 has amount 3 and offer 3 has cost
// 3. The default of -1 matches no index and leaves all nine offers unused.
std::string ShopAnswer(const std::string& due, int usedOffer = -1) {
    protocol::ShopDialy shop;
    shop.auto_refresh_shop = due;
    for (int n = 0; n < 9; ++n)
        shop.offers[static_cast<size_t>(n)] = {20 + n, n + 1, n % 4, n == usedOffer ? 1 : 0};
    return CryptManager::EncryptString(platform::DumpJson(shop.ToJson()));
}

// Sets up a shop section of nine items with its timer and button on a fixed clock, and records
// what leaves it: videos asked for, overlays, currency events and disconnection codes. Requests go
// over real HTTP to whichever server a test starts and enters in urlWS. A renewal sets
// waitRefresh, sends the request and clears the flag when the answer has been taken over, so tests
// wait on that flag with PumpUntil.
class RefreshDailyTest : public RewardsTest {
  protected:
    void SetUp() override {
        RewardsTest::SetUp();
        // The third hook receives the error code of a request that was given up, and the tests
        // read the collected codes.
        WebRequestDirector::SetHooks(
            {[] {}, [] {}, [this](const std::string& code) { disconnections.push_back(code); }});
        PlayerManager::hooks.showWaitOverlay = [this] { ++overlayShown; };
        PlayerManager::hooks.hideWaitOverlay = [this] { ++overlayHidden; };
        gameManager->gameObject()->AddComponent<UpdateManager>();
        store = gameManager->gameObject()->AddComponent<PersistentDataObject>();
        store->InitParameters();
        adSdk = engine->AddSystem<testing_support::ScriptedAds>();
        ads = gameManager->gameObject()->AddComponent<AdsDirector>();
        // The scripted video answers inside the call, with or without the reward as watchVideos
        // says.
        adSdk->onShow = [this](Structs::VideoType type, std::function<void(bool)> done) {
            videos.push_back(type);
            done(watchVideos);
        };
        // Registered under this fixture and a name, so that TearDown can remove exactly this
        // handler.
        EventsManager::OnChangePlayerCurrencies.Add(this, "count", [this] { ++currencyEvents; });

        auto* menuObject = engine::GameObject::Create("Menu");
        menu = menuObject->AddComponent<MenuDirector>();
        menu->panelInfoText = PanelInfoText::Create(menuObject, 60);

        version->IsVersionLoaded = true;
        version->currentTime = kNow;
        // Ties kNow to the engine clock's present reading, so that the time counted from here on
        // starts at kNow.
        version->lastRealTimeSinceStartup = engine::Time::realtimeSinceStartup();
        player->idplayers = 7;
        // Five hours ahead, so no automatic renewal gets in the way of tests that do not ask for
        // one.
        player->autoRefreshShop = kNow + std::chrono::hours(5);

        auto* section = engine::GameObject::Create("Daily");
        for (int n = 0; n < 9; ++n) {
            auto* item =
                engine::GameObject::Create("Item" + std::to_string(n), section)->AddComponent<CountingItem>();
            // The renewal writes an offer's id and amount into the first content entry, so each
            // item is given one to begin with.
            item->listContent.emplace_back(Structs::ShopContentType::Card, 0, 0);
            items.push_back(item);
        }
        labTime = engine::GameObject::Create("Time", section)->AddComponent<UILabelMOD>();
        button = engine::GameObject::Create("Button", section)->AddComponent<UISpriteMOD>();
        labGems = engine::GameObject::Create("Gems", section)->AddComponent<UILabelMOD>();
        icon = engine::GameObject::Create("Icon", section)->AddComponent<UISpriteMOD>();
        // The section is inactive while the manager is added and wired, so that it wakes only at
        // SetActive(true), with its items and labels in place.
        section->SetActive(false);
        daily = section->AddComponent<RefreshDailyManager>();
        for (CountingItem* item : items) daily->shopItems.emplace_back(item);
        daily->labTimeRefresh = labTime;
        daily->buttonRefreshShop = button;
        daily->labGemsRefresh = labGems;
        daily->iconRefresh = icon;
        section->SetActive(true);
        Frame();
    }
    void TearDown() override {
        // The event outlives the fixture and the handler holds a pointer to it, so it is removed
        // before the base tears the rest down.
        EventsManager::OnChangePlayerCurrencies.Remove(this, "count");
        RewardsTest::TearDown();
    }

    // Steps frames until cond holds; real time passes only while requests are in flight. The bound only
    // turns a hang into a failure.
    bool PumpUntil(const std::function<bool()>& cond) {
        const auto deadline = std::chrono::steady_clock::now() + testing_support::kHangGuard;
        while (!cond()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // The frame moves the game on by 0.05 s, while the short real sleep below gives the
            // server time to answer.
            Frame(0.05);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    [[nodiscard]] std::string Notice() const { return menu->panelInfoText->labText->text(); }
    // Colour, price and icon are joined into one text, so a single comparison covers the whole
    // button.
    [[nodiscard]] std::string Button() const {
        return button->spriteName() + " " + labGems->text() + " " + icon->spriteName();
    }

    PersistentDataObject* store = nullptr;
    AdsDirector* ads = nullptr;
    testing_support::ScriptedAds* adSdk = nullptr;
    MenuDirector* menu = nullptr;
    RefreshDailyManager* daily = nullptr;
    std::vector<CountingItem*> items;
    UILabelMOD* labTime = nullptr;
    UISpriteMOD* button = nullptr;
    UILabelMOD* labGems = nullptr;
    UISpriteMOD* icon = nullptr;
    std::vector<std::string> disconnections;
    std::vector<Structs::VideoType> videos;
    bool watchVideos = true;
    int overlayShown = 0;
    int overlayHidden = 0;
    int currencyEvents = 0;
};

TEST_F(RefreshDailyTest, TheButtonShowsThePriceOfTheNextRenewal) {
    struct Case {
        int32_t made;
        const char* button;
    } cases[] = {
        {0, "Spr_ButtonYellowSmall FreeText Spr_Video"}, {1, "Spr_ButtonBlueSmall 5 Spr_Gem"},
        {2, "Spr_ButtonBlueSmall 10 Spr_Gem"},           {3, "Spr_ButtonBlueSmall 20 Spr_Gem"},
        {4, "Spr_ButtonGreySmall -- Spr_Gem"},           {9, "Spr_ButtonGreySmall -- Spr_Gem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made);
        // The number of renewals already made picks the price of the next: the first costs a
        // video, then 5, 10 and 20 gems. From four on there is none, and nine shows that larger
        // counts stay in that state.
        player->amount_refresh_shop = c.made;
        daily->RefreshDaily();
        EXPECT_EQ(Button(), c.button);
    }
}

TEST_F(RefreshDailyTest, TheOffersOfTheProfileGoToTheItemsWhichRedrawOnce) {
    // The first, the middle and the last offer are filled, so a shift by one index would show at
    // either end. Cost 3 stands for a video and cost 1 for gems.
    player->shop_card0_id = 3;
    player->shop_card0_amount = 10;
    player->shop_card0_cost = 3;
    player->shop_card4_id = 12;
    player->shop_card4_amount = 2;
    player->shop_card4_cost = 1;
    player->shop_card4_used = 1;
    player->shop_card8_id = 9;
    daily->RefreshDaily();
    EXPECT_EQ(items[0]->listContent[0].idType, 3);
    EXPECT_EQ(items[0]->listContent[0].amount, 10);
    EXPECT_EQ(items[0]->costType, Structs::ShopCostType::Video);
    EXPECT_EQ(items[4]->listContent[0].idType, 12);
    EXPECT_EQ(items[4]->costType, Structs::ShopCostType::Gems);
    EXPECT_EQ(items[8]->listContent[0].idType, 9);
    for (int n = 0; n < 9; ++n) {
        EXPECT_EQ(items[static_cast<size_t>(n)]->used, n == 4) << n;
        // One redraw per item means that all fields of an offer are set before the item draws
        // itself.
        EXPECT_EQ(items[static_cast<size_t>(n)]->designs, 1) << n;
    }
}

TEST_F(RefreshDailyTest, ManualRenewalsByVideoThenGemsAgainstTheLocalService) {
    webservice::ServiceConfig config;
    // Both sides need the same passphrase, or neither could read what the other sends.
    config.passphrase = CryptManager::password();
    config.gameDataFile = std::string(KICKVALE_DATA_DIR) + "/gamedata/Info.json";
    config.chestDataFile = std::string(KICKVALE_DATA_DIR) + "/gamedata/Chests.json";
    auto started = webservice::EmbeddedServer::Start(config);
    ASSERT_TRUE(started.Ok()) << started.Error();
    std::unique_ptr<webservice::EmbeddedServer> server = std::move(started).Value();
    version->urlWS = server->baseUrl();
    // The local service runs on the real clock and not on kNow, so the due time is taken from
    // that. Twenty hours ahead keeps the current period open, and whole seconds let the text
    // survive a round trip unchanged.
    const std::string due = protocol::FormatDateText(
        std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now() + std::chrono::hours(20)));
    auto id =
        server->service().store().CreatePlayer(platform::Json{{"auto_refresh_shop", due}, {"stadium", 0}});
    ASSERT_TRUE(id.Ok()) << id.Error();
    // The request names the player by this id, so it must be the one the service has just stored.
    player->idplayers = static_cast<int32_t>(id.Value());

    // n = 0: a video, then n = 1 and the button asks 5 gems.
    player->amount_refresh_shop = 0;
    daily->RefreshDaily();
    daily->OnRefreshDaily();
    Frame();  // the video's reward arrives at the next frame
    EXPECT_EQ(videos, std::vector<Structs::VideoType>{Structs::VideoType::refreshShop});
    EXPECT_EQ(player->amount_refresh_shop, 1);
    EXPECT_EQ(PoolValue("amount_refresh_shop"), "1");
    // The product cost records what was paid in gems: 0 after a video, and 20 after the purchase
    // further down.
    EXPECT_EQ(store->GetInt(PersistentDataObject::INT_PARAMS::productCost), 0);
    // The count and the saved field change when the reward arrives, before the service has
    // answered; this flag covers the time until then.
    EXPECT_TRUE(daily->waitRefresh);
    EXPECT_EQ(overlayShown, 1);
    ASSERT_TRUE(PumpUntil([&] { return !daily->waitRefresh; }));
    EXPECT_EQ(overlayHidden, 1);
    EXPECT_EQ(Button(), "Spr_ButtonBlueSmall 5 Spr_Gem");
    EXPECT_EQ(player->auto_refresh_shop, due) << "a bought renewal keeps the period";
    // The offers on screen are compared with the service's own record, which shows that both sides
    // hold the same nine.
    auto stored = server->service().store().LoadPlayer(id.Value());
    ASSERT_TRUE(stored.has_value());
    for (int n = 0; n < 9; ++n) {
        EXPECT_EQ(items[static_cast<size_t>(n)]->listContent[0].idType,
                  stored->profile[protocol::ShopDialy::Key(n, "id")].get<int>());
    }

    // n = 3 with 19 gems: refused; with 20 the renewal goes out and the button turns grey.
    player->amount_refresh_shop = 3;
    // The fourth renewal costs 20, so 19 gems must be refused without touching the balance, the
    // count or the service.
    player->pGems(19);
    daily->RefreshDaily();
    daily->OnRefreshDaily();
    EXPECT_EQ(Notice(), "ShopNoGems");
    EXPECT_FALSE(daily->waitRefresh);
    EXPECT_EQ(player->pGems(), 19);
    EXPECT_EQ(player->amount_refresh_shop, 3);

    player->pGems(20);
    // Counted from zero here, so that the purchase alone accounts for the one event.
    currencyEvents = 0;
    daily->OnRefreshDaily();
    EXPECT_EQ(player->pGems(), 0);
    EXPECT_EQ(player->amount_refresh_shop, 4);
    EXPECT_EQ(PoolValue("gems"), "0");
    EXPECT_EQ(PoolValue("amount_refresh_shop"), "4");
    EXPECT_EQ(currencyEvents, 1);
    EXPECT_EQ(store->GetInt(PersistentDataObject::INT_PARAMS::productCost), 20);
    ASSERT_TRUE(PumpUntil([&] { return !daily->waitRefresh; }));
    EXPECT_EQ(Button(), "Spr_ButtonGreySmall -- Spr_Gem");
    // The button is grey after four renewals but still takes a tap, which brings the notice and
    // sends no request.
    daily->OnRefreshDaily();
    EXPECT_EQ(Notice(), "NoMoreRefresh");
    EXPECT_FALSE(daily->waitRefresh);
    EXPECT_TRUE(disconnections.empty());
}

TEST_F(RefreshDailyTest, AVideoNotWatchedChangesNothing) {
    watchVideos = false;
    // The video is shown but gives no reward, so the renewal is neither counted nor queued for
    // saving, and no request starts.
    daily->OnRefreshDaily();
    EXPECT_EQ(videos.size(), 1u);
    EXPECT_EQ(player->amount_refresh_shop, 0);
    EXPECT_FALSE(daily->waitRefresh);
    EXPECT_EQ(PoolValue("amount_refresh_shop"), "<none>");
}

TEST_F(RefreshDailyTest, WhenTheRenewalTimePassesOneRequestGoesOutAndTheCountdownRestarts) {
    web_test::ScriptedServer server([&](const httplib::Request&, int) {
        return web_test::ScriptedServer::Reply{200, ShopAnswer("2027-03-06 00:00:00", 4)};
    });
    version->urlWS = server.Url("");
    // The time is due three seconds on, so the one-second frames below can look at both sides of
    // the limit.
    player->autoRefreshShop = kNow + std::chrono::seconds(3);
    Frame(1.0);
    // A frame was already stepped in SetUp, so a little less than two seconds remain, and the
    // label cuts that down to 1.
    EXPECT_EQ(labTime->text(), "1MainMenuChestSeconds");
    Frame(1.0);
    EXPECT_FALSE(daily->waitRefresh);
    Frame(1.0);
    EXPECT_TRUE(daily->waitRefresh);
    EXPECT_EQ(overlayShown, 1);
    // Many frames pass with the time overdue while this waits, which is what puts the guard
    // against a second request to the test.
    ASSERT_TRUE(PumpUntil([&] { return !daily->waitRefresh; }));
    EXPECT_EQ(server.hits(), 1) << "no second request while the first is on its way";
    EXPECT_EQ(overlayShown, 1);
    EXPECT_EQ(overlayHidden, 1);
    EXPECT_EQ(player->auto_refresh_shop, "2027-03-06 00:00:00");
    EXPECT_EQ(player->shop_card4_used, 1);
    EXPECT_TRUE(items[4]->used);
    EXPECT_FALSE(items[3]->used);
    // By the rule of ShopAnswer the last offer's id is 20 + 8 = 28. Below, offer 2 has amount 2 +
    // 1 = 3 and offer 3 has cost 3.
    EXPECT_EQ(items[8]->listContent[0].idType, 28);
    EXPECT_EQ(player->shop_card2_amount, 3);
    EXPECT_EQ(player->shop_card3_cost, 3);
    EXPECT_EQ(PoolValue("shop_card4_used"), "<none>") << "the answer's offers are not saved by field";
    Frame(1.0 / 30);
    // The new time is 14 hours after kNow and some seconds have gone by, so 13 whole hours remain.
    // The M is the start of the unit's text.
    EXPECT_EQ(labTime->text().substr(0, 3), "13M") << labTime->text();
    EXPECT_EQ(server.hits(), 1);
}

TEST_F(RefreshDailyTest, UnreadableAnswersAreAskedAgainUpToEightRequestsForOneRenewal) {
    // Holds how many bad answers are still to come; once it reaches zero the server gives the good
    // one.
    int bad = 0;
    web_test::ScriptedServer server([&](const httplib::Request&, int) {
        if (bad > 0) {
            // Counted down before the choice, so three bad answers see 2, 1 and 0 and go through
            // all three kinds.
            --bad;
            // Garbage, a text that deciphers to something else, a record with a field missing.
            switch (bad % 3) {
                case 0:
                    return web_test::ScriptedServer::Reply{200, "<html>busy</html>"};
                case 1:
                    return web_test::ScriptedServer::Reply{200, CryptManager::EncryptString("[1,2]")};
                default:
                    return web_test::ScriptedServer::Reply{
                        200, CryptManager::EncryptString(R"({"auto_refresh_shop":"2027-03-06 00:00:00"})")};
            }
        }
        return web_test::ScriptedServer::Reply{200, ShopAnswer("2027-03-06 00:00:00")};
    });
    version->urlWS = server.Url("");

    struct Case {
        int badAnswers;
        int requests;
        // Three bad answers and a good one make four requests. Seven and a good one just fit into
        // eight, while eight bad ones use up all the tries and end in a disconnection.
        bool renewed;
    } cases[] = {{3, 4, true}, {7, 8, true}, {8, 8, false}};
    int before = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badAnswers);
        disconnections.clear();
        // With the id at 0 beforehand, a 20 proves that the good answer was taken over, and a 0
        // that none of the bad ones was.
        player->shop_card0_id = 0;
        bad = c.badAnswers;
        // The server counts over all cases, so each case measures from its own start.
        before = server.hits();
        daily->_RefreshDaily();
        if (c.renewed) {
            ASSERT_TRUE(PumpUntil([&] { return !daily->waitRefresh; }));
            EXPECT_EQ(player->shop_card0_id, 20);
            // The try counter returns to zero on success, so the next renewal has its full eight
            // requests again.
            EXPECT_EQ(daily->numTrys, 0);
            EXPECT_TRUE(disconnections.empty());
        } else {
            // A failed renewal is known by its reported code, so this branch waits for that
            // instead of the flag.
            ASSERT_TRUE(PumpUntil([&] { return !disconnections.empty(); }));
            EXPECT_EQ(disconnections, std::vector<std::string>{"refreshShop:1"});
            EXPECT_EQ(player->shop_card0_id, 0);
        }
        EXPECT_EQ(server.hits() - before, c.requests);
    }
}

}  // namespace
}  // namespace rewards_test
