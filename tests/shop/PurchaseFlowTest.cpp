// The buy flow against the local store: payments in coins and money, the grant of an offer with its chest
// shows and its rescue list, and the store's own cases (a payment reported while loading, failures, the
// connection retried, payments delivered twice, after a restart or for another product).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/StartupHooks.h"
#include "platform/LocalStore.h"
#include "shop/OffersManager.h"
#include "shop/PanelConfirm.h"
#include "shop/PanelConvertGemsDirector.h"
#include "shop/PurchaseDirector.h"
#include "shop/PurchaseListener.h"
#include "shop/PurchaseManager.h"
#include "shop/RescuePurchase.h"
#include "shop/ShopItemContent.h"
#include "tests/rewards/ChestShowFixture.h"

namespace {

using Type = Structs::ShopContentType;
using Cost = Structs::ShopCostType;
using Section = Structs::ShopOffers;
using State = Structs::ChestOpenState;
using Outcome = platform::LocalStore::Outcome;

// A shop item that sells a special offer.
class OfferItem : public ShopBaseContent {
  public:
    OfferPlayer deal;
    OfferPlayer* offerPlayer() override { return &deal; }
};

// Three parties meet here: the game's shop components, which can be destroyed and made again; the
// local store, which keeps its transactions across that; and the items, which a test creates for a
// product. A payment for money is delivered by the store, recorded as pending, granted through an
// item of its product and confirmed once the grant has begun.
class PurchaseFlowTest : public rewards_test::ChestShowTest {
  protected:
    void SetUp() override {
        ChestShowTest::SetUp();
        contents.gold = {true, 100, 100};
        SetAllChests(contents);
        // One store object and one file serve the whole test, so an unconfirmed payment outlives
        // the restarted components.
        storeSdk = engine->AddSystem<platform::LocalStore>(
            std::string(KICKVALE_DATA_DIR) + "/store/catalogue.json", memory.path() + "/store.json");
        StartGame();
        PlayerManager::hooks.showWaitOverlay = [this] { ++overlayShown; };
        PlayerManager::hooks.hideWaitOverlay = [this] { ++overlayHidden; };
        // Shows nothing: it keeps the title for the checks and the button's action, so a test
        // presses the button by calling messageButton.
        core::Messages().showMessage1Button = [this](const std::string& title, const std::string&,
                                                     const std::string&, std::function<void()> onclick) {
            messages.push_back(title);
            messageButton = std::move(onclick);
            return true;
        };
    }
    void TearDown() override {
        // The hook holds this fixture, so it is taken out of the global table before the fixture
        // goes.
        core::Messages() = {};
        ChestShowTest::TearDown();
    }

    // The shop's components of a (re)started game on the same data folder.
    void StartGame() {
        engine::GameObject* go = gameManager->gameObject();
        // Empty on the first call, so nothing is destroyed then. On a restart the old components
        // go and a frame passes before new ones are added, so that two sets do not work side by
        // side.
        for (engine::Component* c : parts) engine::GameObject::Destroy(c);
        Frame();
        rescue = go->AddComponent<RescuePurchase>();
        manager = go->AddComponent<PurchaseManager>();
        go->AddComponent<PurchaseListener>();
        director = go->AddComponent<PurchaseDirector>();
        parts = {rescue, manager, go->GetComponent<PurchaseListener>(), director};
        // The product maps sit on the game manager, which stays, so they are emptied here and
        // filled again by the next connection.
        gameManager->productsBuy.clear();
        gameManager->productsBuyID.clear();
        Frame();
    }
    // The loading routine's store step, and the store's answer a frame later.
    void Connect(bool listenersReady = true) {
        director->Init();
        Frame();
        // ReadyListeners marks the menu as set up. Without it payments are only recorded, which is
        // how Connect(false) plays a game still loading.
        if (listenersReady) manager->ReadyListeners();
    }
    // A game restarted on the same data folder, its store connected during loading.
    void Restart() {
        storeSdk->Restart();
        StartGame();
        Connect(false);
    }

    // Builds an item but calls neither Setup nor ClickBuy: Setup lets it pick up a payment already
    // made, ClickBuy starts a new one. The product is the catalogue's name, such as gems_pack_1,
    // not the store's kickvale.gems.80.
    template <class T = ShopBaseContent>
    T* Item(Section section, Cost cost, const std::string& product,
            std::vector<ShopBaseContent::ShopContent> list, int32_t price = 0) {
        auto* item = engine::GameObject::Create("Item", uiRoot)->AddComponent<T>();
        item->offerType = section;
        item->costType = cost;
        item->costAmount = price;
        item->purchaseItemID = product;
        item->listContent = std::move(list);
        return item;
    }
    OfferItem* Offer(std::vector<ShopBaseContent::ShopContent> list) {
        auto* item = Item<OfferItem>(Section::Offers, Cost::Money, "offer_pack_1", std::move(list));
        // The same number as in the player's list below, which ties the item to the entry that has
        // to go once it is bought; the finish date lies far ahead so the offer is still running.
        item->deal.idOffer = 3;
        item->deal.dateFinish = "2099-01-01 00:00:00";
        player->offersManager["listOffers"] = platform::Json::array({{{"idOffer", 3}}});
        return item;
    }

    // The default means the key is absent, unlike an empty data array, which is a list whose
    // entries have all been granted.
    [[nodiscard]] std::string Rescue() const { return prefs->GetString("RescueContent_dat", "<none>"); }
    [[nodiscard]] std::vector<std::string> Pending() const { return PurchaseManager::ReadPendingProducts(); }
    // Ends the chest show on screen as the player's last tap does.
    void FinishShow() { PanelOpenChest::Instance()->chestOpenState(State::FinishResume); }

    ChestsManager::ChestData contents;
    platform::LocalStore* storeSdk = nullptr;
    std::vector<engine::Component*> parts;
    RescuePurchase* rescue = nullptr;
    PurchaseManager* manager = nullptr;
    PurchaseDirector* director = nullptr;
    int overlayShown = 0;
    int overlayHidden = 0;
    std::vector<std::string> messages;
    std::function<void()> messageButton;
};

TEST_F(PurchaseFlowTest, ADailyCardForCoinsPaysAtOnceAndSavesCoinsThenTheSlotsUsedFlag) {
    player->pCoins(250);
    const int32_t before = Count(1);
    auto* slot = Item<ShopItemContent>(Section::Daily, Cost::Coins, "", {{Type::Card, 1, 3}}, 100);
    // The slot's number picks the flag to set: 2 gives shop_card2_used.
    slot->idOrder = 2;
    slot->OnClick();
    ASSERT_TRUE(PanelConfirm::isValid()) << "a daily slot asks first";
    EXPECT_EQ(player->pCoins(), 250);
    PanelConfirm::Instance()->OnBuy();
    // Paid only on OnBuy: 250 - 100 = 150, and the card's count grows by the 3 in its content.
    EXPECT_EQ(player->pCoins(), 150);
    EXPECT_EQ(Count(1), before + 3);
    EXPECT_TRUE(slot->used);
    EXPECT_EQ(player->shop_card2_used, 1);
    std::vector<std::string> keys;
    // The pool keeps fields in the order they were saved, so positions in keys show which was
    // written first.
    for (const FieldValue& pair : player->poolSaveData->listFieldsValues) keys.push_back(pair.key);
    const auto coins = std::find(keys.begin(), keys.end(), "coins");
    const auto usedFlag = std::find(keys.begin(), keys.end(), "shop_card2_used");
    ASSERT_NE(coins, keys.end());
    ASSERT_NE(usedFlag, keys.end());
    EXPECT_LT(coins, usedFlag) << "the payment is saved before the slot's flag";
    EXPECT_EQ(Rescue(), "<none>") << "a purchase for coins is no rescue";

    player->pCoins(50);
    auto* dear = Item<ShopItemContent>(Section::Daily, Cost::Coins, "", {{Type::Card, 1, 3}}, 100);
    dear->ClickBuy();
    EXPECT_EQ(player->pCoins(), 50) << "too few coins pay nothing";
    EXPECT_FALSE(dear->used);
}

TEST_F(PurchaseFlowTest, AnOfferForMoneyKeepsItsContentsInTheRescueListUntilEachIsGranted) {
    Connect();
    player->pCoins(0);
    OfferItem* offer = Offer({{Type::Chest, 2, 2}, {Type::Coins, 0, 500}});
    offer->ClickBuy();
    EXPECT_EQ(overlayShown, 1) << "the overlay is up from the tap";
    Frame();  // the store reports the payment
    // Kept before anything is granted, in the item's order; in the JSON 2 is a chest and 3 is
    // coins.
    EXPECT_EQ(
        Rescue(),
        R"({"data":[{"contentType":2,"idType":2,"amount":2},{"contentType":3,"idType":0,"amount":500}]})");
    EXPECT_EQ(player->pCoins(), 0) << "nothing is granted before the list is kept";
    EXPECT_EQ(player->sales, 1);
    EXPECT_TRUE(storeSdk->Unconfirmed().empty()) << "confirmed once the grant has started";
    EXPECT_TRUE(Pending().empty());

    // The first chest 0.3 s later, the second 1 s after the first show's summary.
    ASSERT_TRUE(RunUntil([&] { return Rescue().find(R"("amount":1)") != std::string::npos; }, 1.0));
    const int32_t coinsAfterFirst = player->pCoins();
    EXPECT_GT(coinsAfterFirst, 0) << "the chest's own coins";
    // Longer than the 1 s gap on purpose: with the count still at 1, the wait is tied to the first
    // show's end and not to time alone.
    Run(2.0);
    EXPECT_NE(Rescue().find(R"("amount":1)"), std::string::npos) << "the second waits for the first show";
    FinishShow();
    int frames = 0;
    // Counts frames from the summary to the moment the last chest leaves the list; times kFrame
    // that must be 1 s, give or take two frames.
    ASSERT_TRUE(RunUntil(
        [&] {
            ++frames;
            return Rescue().find(R"("contentType":2)") == std::string::npos;
        },
        2.0));
    EXPECT_NEAR(frames * kFrame, 1.0, 2 * kFrame);
    FinishShow();
    ASSERT_TRUE(RunUntil([&] { return overlayHidden > 0 && offer->BuyWasCompleted(); }, 3.0));
    EXPECT_EQ(Rescue(), R"({"data":[]})");
    // At least, because the second chest adds coins of its own to the 500.
    EXPECT_GE(player->pCoins(), coinsAfterFirst + 500);
    EXPECT_TRUE(player->offersManager["listOffers"].empty()) << "a single offer goes once bought";
    EXPECT_FALSE(offer->gameObject()->activeSelf());
}

TEST_F(PurchaseFlowTest, AChestOfAmountZeroOpensNothingAndLeavesNoEntry) {
    Connect();
    player->pCoins(0);
    OfferItem* offer = Offer({{Type::Chest, 2, 0}, {Type::Coins, 0, 500}});
    offer->ClickBuy();
    Frame();
    // No FinishShow is needed: with no chest there is no show to wait for, and exactly 500 coins
    // means none opened.
    ASSERT_TRUE(RunUntil([&] { return offer->BuyWasCompleted(); }, 2.0));
    EXPECT_EQ(player->pCoins(), 500) << "no chest opened";
    EXPECT_EQ(Rescue(), R"({"data":[]})");
}

TEST_F(PurchaseFlowTest, OlderRescueEntriesStayFirstAndInPlaceWhenANewPurchaseIsGranted) {
    Connect();
    // An entry left from before, of another chest kind and first in the list. Removing the granted
    // entry by position would drop this one in place of the gems.
    rescue->SaveListContent({{Type::Chest, 6, 1}});
    player->pGems(0);
    auto* pack = Item(Section::Gems, Cost::Money, "gems_pack_1", {{Type::Gems, 0, 80}});
    pack->ClickBuy();
    Frame();
    EXPECT_EQ(player->pGems(), 80);
    EXPECT_EQ(Rescue(), R"({"data":[{"contentType":2,"idType":6,"amount":1}]})")
        << "the level chest waiting first is not the entry granted";
}

TEST_F(PurchaseFlowTest, APaymentReportedWhileLoadingIsOnlyRecordedUntilTheRestoreMessage) {
    Connect(false);
    player->pGems(0);
    // Started at the store directly and with the store's own id, so the manager has no item
    // waiting for it.
    storeSdk->InitiatePurchase("kickvale.gems.80");  // a payment the store brings in during loading
    Frame();
    EXPECT_EQ(Pending(), std::vector<std::string>{"gems_pack_1"});
    EXPECT_EQ(player->pGems(), 0);
    // Left unconfirmed until it is granted, so the store would deliver it again after a restart.
    EXPECT_EQ(storeSdk->Unconfirmed().size(), 1u);

    auto* pack = Item(Section::Gems, Cost::Money, "gems_pack_1", {{Type::Gems, 0, 80}});
    pack->Setup();
    // Longer than the 0.6 s that suffice further down, so it is ReadyListeners that lets the
    // message out.
    Run(1.0);
    EXPECT_TRUE(messages.empty()) << "no message before the menu is set up";
    manager->ReadyListeners();
    Run(0.6);
    ASSERT_EQ(messages, std::vector<std::string>{"RestorePurchaseTitle"});
    messageButton();
    Frame();
    EXPECT_EQ(player->pGems(), 80);
    EXPECT_EQ(storeSdk->Started().size(), 1u) << "no second payment";
    EXPECT_TRUE(storeSdk->Unconfirmed().empty());
    EXPECT_TRUE(Pending().empty());
}

TEST_F(PurchaseFlowTest, AStoreFailureShowsTheErrorAndLeavesNothingPending) {
    for (Outcome outcome : {Outcome::Cancelled, Outcome::Declined}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        messages.clear();
        Connect();
        storeSdk->SetOutcome(outcome);
        player->pGems(0);
        auto* pack = Item(Section::Gems, Cost::Money, "gems_pack_1", {{Type::Gems, 0, 80}});
        pack->ClickBuy();
        Frame();
        EXPECT_TRUE(messages.empty()) << "the message comes 0.3 s later";
        Run(0.4);
        EXPECT_EQ(messages, std::vector<std::string>{"TiendaErrorTitulo"});
        // The counters run on over both passes; equal totals mean each overlay shown was taken
        // down again.
        EXPECT_EQ(overlayShown, overlayHidden);
        EXPECT_EQ(player->pGems(), 0);
        EXPECT_TRUE(Pending().empty());
        EXPECT_FALSE(director->isPurchasing);
    }
}

TEST_F(PurchaseFlowTest, TheConnectionIsTriedAgainEveryTwoSeconds) {
    int connected = 0;
    EventsManager::OnPurchaseConnected.Add(this, "connected", [&] { ++connected; });
    // Tries 1 and 2 fail. The second comes between 1.9 s and 2.1 s, the third by 4.2 s and
    // succeeds, and the connected event is raised that once.
    storeSdk->FailInitializations(2);
    director->Init();
    Frame();
    EXPECT_EQ(storeSdk->Initializations(), 1);
    EXPECT_FALSE(director->IsConnected());
    Run(1.9);
    EXPECT_EQ(storeSdk->Initializations(), 1);
    Run(0.2);
    EXPECT_EQ(storeSdk->Initializations(), 2);
    Run(2.1);
    EXPECT_EQ(storeSdk->Initializations(), 3);
    EXPECT_TRUE(director->IsConnected());
    EXPECT_EQ(connected, 1);
    EXPECT_EQ(gameManager->productsBuy.at("gems_pack_1"), "kickvale.gems.80");
    EXPECT_EQ(gameManager->productsBuyID.at("kickvale.gems.80"), "gems_pack_1");
    // The handler refers to a local of this test, so it must not outlive it.
    EventsManager::OnPurchaseConnected.Remove(this, "connected");
}

TEST_F(PurchaseFlowTest, APaymentDeliveredTwiceIsGrantedOnce) {
    Connect();
    player->pGems(0);
    // Paid with no item waiting: kept unconfirmed and pending.
    manager->Purchase("kickvale.gems.80");
    Frame();
    EXPECT_EQ(player->pGems(), 0);
    EXPECT_EQ(storeSdk->Unconfirmed().size(), 1u);
    manager->RestorePurchases();  // the store delivers the same transaction again
    Frame();
    // The second delivery adds no second entry, and with no item of the product nothing is granted
    // yet.
    EXPECT_EQ(Pending(), std::vector<std::string>{"gems_pack_1"});
    auto* pack = Item(Section::Gems, Cost::Money, "gems_pack_1", {{Type::Gems, 0, 80}});
    // The listeners are ready here, so Setup leads to the grant without a message, in contrast to
    // a payment recorded while loading.
    pack->Setup();
    Run(0.1);
    EXPECT_EQ(player->pGems(), 80);
    // A second more, so a grant from the repeated delivery would show as 160.
    Run(1.0);
    EXPECT_EQ(player->pGems(), 80);
    EXPECT_TRUE(storeSdk->Unconfirmed().empty());
    EXPECT_TRUE(Pending().empty());
    EXPECT_TRUE(messages.empty()) << "nothing is left to restore";
}

TEST_F(PurchaseFlowTest, APaymentThatFoundNoItemIsGrantedByTheNextItemOfItsProductAfterARestart) {
    Connect();
    player->pGems(0);
    manager->Purchase("kickvale.gems.80");
    Frame();
    ASSERT_EQ(storeSdk->Unconfirmed().size(), 1u);

    Restart();
    Frame();
    EXPECT_EQ(Pending(), std::vector<std::string>{"gems_pack_1"});
    auto* other = Item(Section::Gems, Cost::Money, "gems_pack_2", {{Type::Gems, 0, 500}});
    auto* pack = Item(Section::Gems, Cost::Money, "gems_pack_1", {{Type::Gems, 0, 80}});
    // Set up first although its product was not paid for: it must neither ask nor take the
    // payment.
    other->Setup();
    pack->Setup();
    manager->ReadyListeners();
    Run(0.6);
    ASSERT_EQ(messages, std::vector<std::string>{"RestorePurchaseTitle"})
        << "only the item of that product asks";
    messageButton();
    Frame();
    EXPECT_EQ(player->pGems(), 80);
    EXPECT_TRUE(storeSdk->Unconfirmed().empty());
    EXPECT_TRUE(Pending().empty());

    Restart();
    Frame();
    EXPECT_EQ(player->pGems(), 80) << "a confirmed payment comes no more";
}

TEST_F(PurchaseFlowTest, ADeferredPaymentForOneProductIsNeverGrantedAsAnother) {
    Connect();
    player->pGems(0);
    auto* later = Item(Section::Gems, Cost::Money, "gems_pack_2", {{Type::Gems, 0, 500}});
    auto* now = Item(Section::Gems, Cost::Money, "gems_pack_1", {{Type::Gems, 0, 80}});
    // Payments now wait in the store, and each CompleteDeferred brings in the oldest one: first
    // gems_pack_2, then gems_pack_1.
    storeSdk->SetOutcome(Outcome::PaidLater);
    later->ClickBuy();
    Frame();
    now->ClickBuy();  // the item waiting when the first payment comes in
    Frame();
    ASSERT_TRUE(storeSdk->CompleteDeferred());
    Frame();
    EXPECT_EQ(player->pGems(), 0) << "the payment for the other pack is not granted as the last one tapped";
    EXPECT_EQ(Pending(), std::vector<std::string>{"gems_pack_2"});
    ASSERT_TRUE(storeSdk->CompleteDeferred());
    Frame();
    EXPECT_EQ(player->pGems(), 80) << "the waiting item takes its own payment";
    EXPECT_EQ(storeSdk->Unconfirmed().size(), 1u) << "the other stays unconfirmed";
    later->Setup();
    Run(0.1);
    // 80 from the waiting item and 500 from the payment kept for the other pack.
    EXPECT_EQ(player->pGems(), 580);
    EXPECT_TRUE(storeSdk->Unconfirmed().empty());
    EXPECT_TRUE(Pending().empty());
}

}  // namespace
