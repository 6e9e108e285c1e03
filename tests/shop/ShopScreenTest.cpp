// The shop tab in the menu, on an injected server clock: the daily slots' prices and looks, the chest and
// pack items, the offer rows and their templates, the highlight of the shop tab, the offers model's
// filters and removal, offer items (chosen cards, flash card, countdown), the offer popups of the match
// tab, and the whole screen drawn and compared with a committed PNG.
//
// To regenerate the golden image after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/shop_tests
//   --gtest_filter='ShopScreenGolden*'
// then look at tests/shop/golden/shop_screen.png before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/GameVersionManager.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "engine/window/WindowSystem.h"
#include "menu/PanelMatch.h"
#include "platform/LocalStore.h"
#include "platform/Preferences.h"
#include "rewards/ChestsManager.h"
#include "rewards/RefreshDailyManager.h"
#include "shop/OffersManager.h"
#include "shop/PanelPopupOffer.h"
#include "shop/PanelPopupOfferMultiple.h"
#include "shop/PanelShop.h"
#include "shop/PurchaseDirector.h"
#include "shop/PurchaseListener.h"
#include "shop/PurchaseManager.h"
#include "shop/ShopChestItem.h"
#include "shop/ShopItemContent.h"
#include "shop/ShopOfferItem.h"
#include "shop/ShopOfferMultipleItem.h"
#include "shop/ShopResourceItem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GoldenImage.h"
#include "tests/ui/MenuFixture.h"
#include "ui/UICenterOnChildMOD.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace menu_test {
namespace {

using Type = Structs::OfferType;
using Day = Structs::OfferFixedDay;
using Cost = Structs::ShopCostType;
using Rarity = Structs::CardRarity;
using Content = Structs::ShopContentType;
using Clock = std::chrono::system_clock;

// Tuesday 29 December 2026, noon, on the server clock.
const Clock::time_point kNow = *GameVersionManager::ParseTime("2026-12-29 12:00:00");

// Offers carry their dates as text, so a distance from kNow is formatted back: two seconds give
// 2026-12-29 12:00:02.
std::string Later(std::chrono::seconds by) {
    return GameVersionManager::FormatTime(kNow + by);
}

// A null object counts as not shown, and an active object under an inactive parent does too.
bool Shown(const engine::GameObject* go) {
    return go && go->activeInHierarchy();
}
bool Shown(const engine::Ref<engine::GameObject>& go) {
    return Shown(go.get());
}
// This takes references to widgets and asks their game object. A reference to a game object itself
// picks the plain overload above, which wins over a template when both fit.
template <class T>
bool Shown(const engine::Ref<T>& widget) {
    return widget && widget->gameObject()->activeInHierarchy();
}

// SetUp fills the clock, the chest table, the prices and the cards before any menu exists, so a
// test can still change them or call SetOffers first and then OpenShop. shop stays null until
// OpenShop has run.
class ShopScreenTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        version = gm->gameObject()->AddComponent<GameVersionManager>();
        version->currentTime = kNow;
        chests = gm->gameObject()->AddComponent<ChestsManager>();
        for (int type = 0; type < 9; ++type) {
            ChestsManager::Chest chest;
            chest.idChest = type;
            chest.hours = type == 2 ? 8 : 3;
            for (int arena = 0; arena < 6; ++arena) {
                ChestsManager::ChestData at;
                // No two pairs of chest type and arena share a price, so a label shows which entry
                // was read: type 2 in arena 3 costs 230.
                at.price_shop = 100 * type + 10 * arena;
                chest.arenas.push_back(at);
            }
            chests->chests.push_back(chest);
        }
        data.economyStat.priceCommon = 10;
        data.economyStat.priceRare = 50;
        data.economyStat.priceEpic = 200;
        data.economyStat.priceLegendary = 2000;
        data.economyStat.priceEmoji = 150;
        data.listCards.clear();
        const Rarity rarities[] = {Rarity::Common, Rarity::Common, Rarity::Rare, Rarity::Epic,
                                   Rarity::Legendary};
        // Card ids equal list positions. Ids 0 and 1 are Common, 2 is Rare, 3 is Epic and
        // everything from 4 up is Legendary. Card 12 alone belongs to stadium 5, beyond the
        // highest stadium 3 set below, which makes it the locked card.
        for (int32_t id = 0; id <= 12; ++id) {
            GameInfoManager::CardStats card;
            card.idCard = id;
            card.idType = id;
            card.cardType = Structs::CardType::Character;
            card.cardRarity = rarities[std::min(id, 4)];
            card.idStadiums = id == 12 ? 5 : 0;
            data.listCards.push_back(card);
        }
        GameInfoManager::StadiumStat stadium;
        data.listStadiums = {stadium, stadium};
        player->idplayers = 7;
        player->pStadium(1);
        player->max_stadium = 3;
        // With -1 stored, no offer used in these tests counts as already seen by the shop tab's
        // highlight.
        prefs->SetInt(PanelShop::kKeyLastOffer, -1);
    }
    void OpenShop() {
        OpenMenu();
        shop = screens->panelShop.get();
        ASSERT_NE(shop, nullptr);
    }
    // An offer record as the profile carries it.
    static platform::Json Offer(int32_t idOffer, Type type,
                                std::chrono::seconds left = std::chrono::hours(30), Day day = Day::AllDays) {
        // The record is returned as JSON so that a test can overwrite single fields before it is
        // parsed. The defaults are a price of 40 gems and a content of 500 coins, so a test that
        // wants other contents alone must set coinsAmount to 0.
        OfferPlayer offer;
        offer.idOffer = idOffer;
        offer.type = type;
        offer.fixedDay = day;
        offer.dateFinish = Later(left);
        offer.costType = Cost::Gems;
        offer.cost = 40;
        offer.coinsAmount = 500;
        return platform::ToJson(offer);
    }
    // This replaces the whole list in the profile and tells the shop nothing. An open shop follows
    // after Setup or AddOfferToShop.
    void SetOffers(platform::Json list) { player->offersManager = {{"listOffers", std::move(list)}}; }
    std::vector<std::string> Rows() const {
        // Each entry joins the row's object name and its offer id, as in PackOffer00:15. Empty
        // references are skipped, so the result can be shorter than listSpecialOffers.
        std::vector<std::string> rows;
        for (const engine::Ref<ShopOfferItem>& row : shop->listSpecialOffers)
            if (row)
                rows.push_back(row->gameObject()->name() + ":" + std::to_string(row->offerPlayer_.idOffer));
        return rows;
    }

    GameVersionManager* version = nullptr;
    ChestsManager* chests = nullptr;
    PanelShop* shop = nullptr;
};

TEST_F(ShopScreenTest, ADailySlotIsPricedByItsContentAndCostAndDrawnUntilBought) {
    OpenShop();
    ShopItemContent* slot = dynamic_cast<ShopItemContent*>(shop->refreshDailyManager->shopItems[0].get());
    ASSERT_NE(slot, nullptr);
    // An Epic costs 200 coins, so three cost 600, and 30 gems for the same cards means 20 coins to
    // a gem. A Common at 10 coins would be half a gem and is raised to 1. The emoji's 150 is taken
    // as it stands, without that conversion.
    struct Case {
        const char* what;
        ShopBaseContent::ShopContent content;
        Cost cost;
        std::string price;
        const char* background;
    } cases[] = {
        {"an Epic x3 in gems", {Content::Card, 3, 3}, Cost::Gems, "30", "BuyItem"},
        {"an Epic x3 in coins", {Content::Card, 3, 3}, Cost::Coins, "600", "BuyItem"},
        {"an Epic x3 by video", {Content::Card, 3, 3}, Cost::Video, "Free", "BuyAd"},
        {"a cheap card in gems costs a gem", {Content::Card, 1, 1}, Cost::Gems, "1", "BuyItem"},
        {"an emoji in gems, as priced", {Content::Emoji, 4, 1}, Cost::Gems, "150", "BuyItem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slot->listContent = {c.content};
        slot->costType = c.cost;
        // One slot serves all the rows, so the flag is cleared along with the new content and cost
        // before SetDesign draws it again.
        slot->used = false;
        slot->SetDesign();
        EXPECT_EQ(slot->labCost->text(), c.price);
        EXPECT_EQ(slot->background->spriteName(), c.background);
        EXPECT_TRUE(Shown(slot->labCost));
        EXPECT_FALSE(Shown(slot->labGetIt));
    }
    slot->used = true;
    slot->SetDesign();
    EXPECT_EQ(slot->background->spriteName(), "BuyItem") << "a bought video slot";
    EXPECT_TRUE(Shown(slot->labGetIt));
    EXPECT_FALSE(Shown(slot->labCost));

    // An emoji slot with nothing to sell counts as bought and is coming soon, without a price.
    slot->listContent = {{Content::Emoji, -1, 1}};
    slot->costType = Cost::Coins;
    slot->used = false;
    slot->SetDesign();
    // SetDesign itself turned the flag on, over the false written just above. Both labGetIt and
    // the price stay hidden, which sets this state apart from a slot that was really bought.
    EXPECT_TRUE(slot->used);
    EXPECT_FALSE(Shown(slot->itemSprite));
    EXPECT_TRUE(Shown(slot->labCommingSoon));
    EXPECT_FALSE(Shown(slot->labGetIt));
    EXPECT_FALSE(Shown(slot->labCost));
    EXPECT_FALSE(Shown(slot->costIcon));
}

TEST_F(ShopScreenTest, AChestIsPricedAndNamedByTheStadiumAndAMoneyPackShowsTheStoresPrice) {
    OpenShop();
    ShopChestItem* chest = nullptr;
    ShopResourceItem* gems = nullptr;
    // The first chest and the first pack sold for money are taken. Packs with another cost type
    // are passed over, because their price doesn't come from the store.
    for (const engine::Ref<ShopBaseContent>& item : shop->shopItems) {
        if (!chest) chest = dynamic_cast<ShopChestItem*>(item.get());
        if (auto* pack = dynamic_cast<ShopResourceItem*>(item.get());
            pack && !gems && pack->costType == Cost::Money)
            gems = pack;
    }
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(gems, nullptr);
    for (int32_t stadium : {0, 4}) {
        SCOPED_TRACE(stadium);
        player->pStadium(stadium);
        // The stadium is set before the event goes out, and SetDesign isn't called here, so the
        // chest has to redraw itself on the event. For a chest of type 3 the price would go from
        // 300 in stadium 0 to 340 in stadium 4.
        EventsManager::CastChangeStadium(stadium, -1);
        EXPECT_EQ(chest->labArena->text(), stadium == 0 ? "Tutorial" : "Stadium 4");
        const int32_t type = chest->listContent.front().idType;
        EXPECT_EQ(chest->labCost->text(), std::to_string(100 * type + 10 * stadium));
    }

    // The odd amount would show up in the label if a money pack were priced from costAmount.
    // Without a store it reads Buy.
    gems->costAmount = 12345;
    gems->SetDesign();
    EXPECT_EQ(gems->labCost->text(), "Buy") << "no store yet";
    EXPECT_FALSE(Shown(gems->costIcon));
    testing_support::TempFolder folder;
    // The catalogue comes from the game's data folder, while the store's own file goes to a
    // temporary folder, so a run neither finds earlier state nor leaves any in the source tree.
    engine->AddSystem<platform::LocalStore>(std::string(KICKVALE_DATA_DIR) + "/store/catalogue.json",
                                            folder.path() + "/store.json");
    auto* store = gm->gameObject()->AddComponent<PurchaseManager>();
    gm->gameObject()->AddComponent<PurchaseListener>();
    gm->gameObject()->AddComponent<PurchaseDirector>()->Init();
    // The store needs some frames to connect. The pack isn't redrawn by hand afterwards, so the
    // new price shows that the shop reacts to the store.
    Run(0.5);
    ASSERT_TRUE(store->isConected);
    EXPECT_EQ(gems->labCost->text(), "$0.99");
}

TEST_F(ShopScreenTest, OffersBecomeRowsOnceEachByTemplateUnlessTheirCardIsStillLocked) {
    platform::Json locked = Offer(30, Type::Weekly);
    locked["idCards"] = 12;  // a card of stadium 5; the player reached 3
    locked["amountCards"] = 2;
    platform::Json random = Offer(31, Type::Weekly);
    random["idCards"] = -1;
    random["amountCards"] = 2;
    SetOffers({Offer(15, Type::Mega), Offer(7, Type::Chests), Offer(8, Type::Chests), Offer(9, Type::Flash),
               locked, random});
    OpenShop();
    // Row names count the rows that were made, not the places in the list. The locked offer 30 is
    // dropped without leaving a gap, so offer 31, sixth in the list, becomes PackOffer04.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"PackOffer00:15", "PackOffer01:7", "PackOffer02:8",
                                                "PackOffer03:9", "PackOffer04:31"}));
    // The templates are in row order. Offers 7 and 8 are both of type Chests and differ in nothing
    // but their id, yet get 4 and 3, so the id takes part in the choice.
    const int templates[] = {2, 4, 3, 5, 1};
    for (size_t i = 0; i < shop->listSpecialOffers.size(); ++i)
        EXPECT_EQ(ShopOfferItem::TemplateFor(shop->listSpecialOffers[i]->offerPlayer_), templates[i]);
    EXPECT_FALSE(Shown(shop->header));

    OfferPlayer again;
    // Nothing but the id is filled in, which is enough for the existing row to be found.
    again.idOffer = 7;
    EXPECT_TRUE(shop->AddOffer(again)) << "a row for that id was there";
    EXPECT_EQ(shop->listSpecialOffers.size(), 5u);

    // A group offer fills the block, not a row.
    platform::Json flash = Offer(40, Type::Flash);
    flash["visualGroup"] = 1;
    OfferPlayer grouped;
    ASSERT_TRUE(platform::ReadValue(flash, grouped));
    // False here means that no row with this id existed, and the unchanged count below shows that
    // none was made either.
    EXPECT_FALSE(shop->AddOffer(grouped));
    EXPECT_EQ(shop->listSpecialOffers.size(), 5u);
    EXPECT_TRUE(shop->packOfferMultiple->isSetted);
    EXPECT_TRUE(Shown(shop->packOfferMultiple->gameObject()));
}

TEST_F(ShopScreenTest, AnOfferEndingWhileTheShopIsOpenIsGoneTheNextFrameAndTheTableLaidOutAgain) {
    SetOffers({Offer(15, Type::Mega, std::chrono::seconds(2)), Offer(16, Type::Weekly)});
    OpenShop();
    ASSERT_EQ(shop->listSpecialOffers.size(), 2u);
    // The raw pointer is kept because the row leaves listSpecialOffers, and its object is still
    // looked at afterwards. The other row's height is read now for the same reason: it will have
    // moved.
    ShopOfferItem* ending = shop->listSpecialOffers[0].get();
    const float laterRowY = shop->listSpecialOffers[1]->gameObject()->localPosition().y;
    EXPECT_NE(ending->labFinishTime->text().find("2s"), std::string::npos) << ending->labFinishTime->text();

    // The clock is put exactly on the finish time, so an offer is over at that second and not one
    // second later.
    version->currentTime = kNow + std::chrono::seconds(2);
    Frame(kFrame);
    EXPECT_FALSE(ending->gameObject()->activeSelf());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"PackOffer01:16"}));
    // The profile's JSON is parsed afresh, since taking away the row alone would let the offer
    // return the next time offers are added.
    EXPECT_EQ(OffersManager::FromJson(player->offersManager).listOffers.size(), 1u) << "off the profile";
    // Removal and layout fall in different frames: the row is gone after the first, and the table
    // has moved the remaining one up after the second.
    Frame(kFrame);
    EXPECT_GT(shop->listSpecialOffers[0]->gameObject()->localPosition().y, laterRowY) << "moved up";
}

TEST_F(ShopScreenTest, TheShopTabLightsForANewFirstOfferOrForAWinnerWithAnUnboughtFirstSlot) {
    // Two separate reasons light the tab. One is a first offer whose id isn't the stored one, 15
    // against -1. The other is at least 3 wins with the first daily slot still unused, so 2 wins
    // or a used slot leave the tab dark.
    struct Case {
        const char* what;
        bool offer;
        int32_t lastOffer;
        int32_t wins;
        int32_t firstSlotUsed;
        bool lit;
    } cases[] = {
        {"no offer, 3 wins", false, -1, 3, 0, true},
        {"no offer, 2 wins", false, -1, 2, 0, false},
        {"no offer, first slot bought", false, -1, 9, 1, false},
        {"a new first offer", true, -1, 0, 1, true},
        {"a first offer seen before, 2 wins", true, 15, 2, 0, false},
    };
    OpenShop();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetOffers(c.offer ? platform::Json::array({Offer(15, Type::Mega)}) : platform::Json::array());
        prefs->SetInt(PanelShop::kKeyLastOffer, c.lastOffer);
        player->stats_matchs_wins = c.wins;
        player->shop_card0_used = c.firstSlotUsed;
        // The shop is already open, so Setup is run again for every row to take in the changed
        // profile and preference.
        shop->Setup();
        EXPECT_EQ(shop->WantsHighlight(), c.lit);
    }
}

TEST(OffersManagerTest, TheDayFilterComparesNumbersWithTheServerWeekdayAndEndedOffersRunNowhere) {
    const auto at = [](const char* text) { return *GameVersionManager::ParseTime(text); };
    OffersManager offers;
    // The enum's names don't follow the weekday numbers of the clock, and the filter goes by
    // number. The returned values are positions in listOffers, so Day::Thursday, which is 2, is
    // found at position 0 on a Tuesday.
    const Day days[] = {Day::Thursday, Day::Tuesday, Day::Sunday, Day::AllDays};  // 2, 4, 7, 100
    for (Day day : days) {
        OfferPlayer offer;
        offer.type = Type::Flash;
        offer.fixedDay = day;
        offer.dateFinish = "2027-02-01 00:00:00";
        offers.listOffers.push_back(offer);
    }
    OfferPlayer ended;
    ended.type = Type::Flash;
    ended.dateFinish = "2026-12-29 11:59:59";
    offers.listOffers.push_back(ended);
    // This second ended offer has the day number that matches a Tuesday. If the end date were
    // ignored, position 5 would join position 0 in the first row.
    ended.fixedDay = Day::Thursday;
    offers.listOffers.push_back(ended);
    // This runs once all the offers are in the list and before the first query, because the end
    // dates were entered as text.
    offers.UpdateDateFinish();
    struct Case {
        const char* now;
        std::vector<int32_t> today;
    } cases[] = {
        {"2026-12-29 12:00:00", {0}},  // a Tuesday finds 2, not 4
        {"2026-12-31 12:00:00", {1}},  // a Thursday finds 4
        {"2027-01-03 12:00:00", {}},   // a Sunday finds none, 7 included
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        // The two queries don't overlap. This one returns offers tied to the current weekday and
        // leaves out the one for all days, which GetIDOfferType returns alone, at position 3.
        EXPECT_EQ(offers.GetIDOfferTypeAndToday(Type::Flash, at(c.now)), c.today);
        EXPECT_EQ(offers.GetIDOfferType(Type::Flash, at(c.now)), std::vector<int32_t>{3}) << "100 every day";
        EXPECT_TRUE(offers.GetIDOfferType(Type::Mega, at(c.now)).empty()) << "by type";
    }

    platform::Json json = {
        {"listOffers", {{{"idOffer", 5}, {"keyOffer", "a"}}, {{"idOffer", 5}, {"keyOffer", "b"}}}}};
    // Both records share id 5. Marking and removing each act on the first match, so record b must
    // survive without a purchased field, and removing the absent id 6 must change nothing.
    OffersManager::PurchaseOffer(json, 5);
    OffersManager::RemoveOffer(json, 5);
    OffersManager::RemoveOffer(json, 6);
    ASSERT_EQ(json["listOffers"].size(), 1u) << "only the first goes";
    EXPECT_EQ(json["listOffers"][0]["keyOffer"], "b");
    EXPECT_FALSE(json["listOffers"][0].contains("purchased")) << "the first was marked";
}

TEST_F(ShopScreenTest, AddingTheOffersAgainLaysTheTableOutOnlyWhenSomethingChanged) {
    SetOffers({Offer(15, Type::Mega), Offer(16, Type::Weekly)});
    OpenShop();
    int layouts = 0;
    // The counter runs over the whole test, so the numbers below are totals: 0 after an idle call,
    // 1 after a forced one, 2 after a removal.
    shop->tableShop->onReposition = [&] { ++layouts; };
    OffersManager::AddOfferToShop(false);
    EXPECT_EQ(layouts, 0);
    OffersManager::AddOfferToShop(true);
    EXPECT_EQ(layouts, 1);
    // Offer 16 is taken out of the profile alone. The following call, without forcing, has to
    // notice that its row is stale, drop it and lay the table out.
    OffersManager::RemoveOffer(player->offersManager, 16);
    OffersManager::AddOfferToShop(false);
    EXPECT_EQ(layouts, 2);
    // A profile with no player id hands nothing new to the shop.
    player->idplayers = 0;
    // Offer 17 is new and would become a row for a valid player. With id 0 just the row of offer
    // 15, made earlier, remains.
    SetOffers({Offer(15, Type::Mega), Offer(17, Type::Weekly)});
    OffersManager::AddOfferToShop(false);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"PackOffer00:15"}));
}

TEST_F(ShopScreenTest, AnOfferItemChoosesItsCardSharesTheDaysFlashCardAndShowsOnlyItsContents) {
    OpenShop();
    GameInfoManager::StadiumStat stadium;
    stadium.cards.resize(1);
    // The helper returns the last row of the list, so it suits offers that become rows of their
    // own under an id not used yet. That is why id is raised with every offer below.
    auto item = [&](const platform::Json& json) {
        OfferPlayer offer;
        EXPECT_TRUE(platform::ReadValue(json, offer));
        shop->AddOffer(offer);
        return shop->listSpecialOffers.back().get();
    };
    // A random card of the stadium (-1), 100 copies: fewer for the rarer cards.
    struct Case {
        // The offer asks for 100 copies each time. The Epic card 3 gives 1, the Rare card 2 gives
        // 10 and the Common card 1 gives all 100.
        int32_t card;
        int32_t copies;
    } cases[] = {{3, 1}, {2, 10}, {1, 100}};
    int32_t id = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // The stadium holds a single card and the player owns the same one, so the random choice
        // has one possible outcome.
        stadium.cards[0].idCard = c.card;
        data.listStadiums = {stadium, stadium};
        player->cardsManager.listCards = {CardPlayer(c.card, 1)};
        platform::Json json = Offer(id++, Type::Weekly);
        json["idCards"] = -1;
        json["amountCards"] = 100;
        // Without this the default 500 coins would be a second entry in listContent.
        json["coinsAmount"] = 0;
        ShopOfferItem* row = item(json);
        EXPECT_EQ(row->listContent,
                  (std::vector<ShopBaseContent::ShopContent>{{Content::Card, c.card, c.copies}}));
        EXPECT_EQ(row->labAmountCards->text(), "x" + std::to_string(c.copies));
    }

    // Two flash offers of the day (card code 0) show one card, kept until the day after the offer's end.
    player->cardsManager.listCards = {CardPlayer(1, 1), CardPlayer(2, 1), CardPlayer(3, 1)};
    // The day is the device's, so the offers end a day after the device's now.
    const auto flashEnd = Clock::now() + std::chrono::hours(24);
    // Flooring to days cuts off the time and leaves the calendar day in UTC, the clock's own time
    // scale.
    const std::chrono::year_month_day endDay{std::chrono::floor<std::chrono::days>(flashEnd)};
    // The date is packed into one number as year, month and day: 30 December 2026 gives 20261230.
    // Month and day pass through unsigned because chrono offers no direct conversion to a signed
    // integer.
    const int32_t endDate = static_cast<int32_t>(endDay.year()) * 10000 +
                            static_cast<int32_t>(static_cast<unsigned>(endDay.month())) * 100 +
                            static_cast<int32_t>(static_cast<unsigned>(endDay.day()));
    std::vector<int32_t> flashCards;
    for (int i = 0; i < 2; ++i) {
        platform::Json json = Offer(id++, Type::Flash);
        json["dateFinish"] = GameVersionManager::FormatTime(flashEnd);
        json["idCards"] = 0;
        json["amountCards"] = 1;
        flashCards.push_back(item(json)->offerPlayer_.idCards);
    }
    // Each offer resolves the code 0 to a real card on its own. They agree because the card and
    // its date are kept in the preferences, which the next two checks read.
    EXPECT_EQ(flashCards[0], flashCards[1]);
    EXPECT_EQ(prefs->GetInt(ShopOfferItem::kKeyFlashCard), flashCards[0]);
    EXPECT_EQ(prefs->GetInt(ShopOfferItem::kKeyFlashDate), endDate);

    platform::Json max = Offer(id++, Type::MaxCharacters);
    max["idCards"] = 2;
    max["amountCards"] = 5;
    // For this type the label replaces the count, so the 5 copies don't appear as x5.
    EXPECT_EQ(item(max)->labAmountCards->text(), "MAX");

    platform::Json chestsOffer = Offer(id++, Type::Chests);
    chestsOffer["coinsAmount"] = 0;
    // Places 1 and 3 are filled and place 2 is left out. On screen the containers keep their
    // places, with a gap in the middle, while listContent closes up to two entries.
    chestsOffer["idChests1"] = 2;
    chestsOffer["amountChests1"] = 1;
    chestsOffer["idChests3"] = 4;
    chestsOffer["amountChests3"] = 3;
    ShopOfferItem* row = item(chestsOffer);
    EXPECT_TRUE(Shown(row->chestContainers[0]));
    EXPECT_FALSE(Shown(row->chestContainers[1]));
    EXPECT_TRUE(Shown(row->chestContainers[2]));
    EXPECT_FALSE(Shown(row->labAmountChests[0])) << "a single chest shows no amount";
    EXPECT_EQ(row->labAmountChests[2]->text(), "x3");
    EXPECT_FALSE(Shown(row->containerCoins));
    EXPECT_EQ(row->listContent,
              (std::vector<ShopBaseContent::ShopContent>{{Content::Chest, 2, 1}, {Content::Chest, 4, 3}}));
}

TEST_F(ShopScreenTest, AfterABotMatchTheChainShowsTheOfferChosenByTheRotationInItsPopup) {
    SetOffers({Offer(15, Type::Mega), Offer(16, Type::Weekly),
               Offer(20, Type::Flash, std::chrono::hours(3), Day::Thursday)});
    OpenShop();
    PanelMatch* tab = screens->panelMatch.get();
    ASSERT_TRUE(tab->panelPopupOffer);
    player->stats_matchs_wins = 20;
    player->pStadium(2);
    player->pCups(350);
    struct Case {
        int32_t streakOffer;
        // No offer of type Stadiums or Weekend is in the profile, so in both rows the first choice
        // finds nothing and the next type in turn supplies the popup.
        int32_t shown;
    } cases[] = {{0, 15}, {2, 16}};  // the rotation starts at Stadiums, then Mega; Weekend, then Weekly
    for (const Case& c : cases) {
        SCOPED_TRACE(c.streakOffer);
        player->streak_offer = c.streakOffer;
        ASSERT_TRUE(tab->CheckPopupOffer(true, false, false));
        PanelPopupOffer* popup = tab->panelPopupOffer.get();
        ASSERT_TRUE(popup->isShowing);
        ASSERT_TRUE(popup->shopOffer);
        EXPECT_EQ(popup->shopOffer->offerPlayer_.idOffer, c.shown);
        EXPECT_EQ(popup->shopOffer->gameObject()->parent()->tag(), PanelPopupOffer::kHolderTag);
        popup->OnClose();
        // Closing takes some frames. They have to pass before the next row asks for a popup, or it
        // would meet one that is still showing.
        Run(0.5);
        EXPECT_FALSE(popup->isShowing);
    }
    const std::vector<std::string> posted = Posted();
    EXPECT_EQ(std::count(posted.begin(), posted.end(), "UI_FortuneScreen_Start"), 2);
    EXPECT_EQ(std::count(posted.begin(), posted.end(), "UI_FortuneScreen_Stop"), 2);
}

// The whole shop in one image: the screen as it opens, then the rows the scroll brings in, page by page.
class ShopScreenGoldenTest : public ShopScreenTest {
  protected:
    // The comparison needs real drawing, so this fixture asks for it.
    bool Draws() const override { return true; }
};

TEST_F(ShopScreenGoldenTest, TheShopScreenMatchesTheCommittedImage) {
    platform::Json weekly = Offer(101, Type::Weekly);
    weekly["costType"] = static_cast<int>(Cost::Money);
    weekly["bundleCost"] = "offer_pack_1";
    weekly["value"] = "x3";
    weekly["idChests1"] = 2;
    weekly["amountChests1"] = 1;
    weekly["coinsAmount"] = 2000;
    platform::Json gigantic = Offer(7, Type::Chests, std::chrono::hours(50));
    // Id 7 is used again because, as the template test shows, it picks template 4 where id 8 would
    // get 3.
    gigantic["value"] = "-40%";
    gigantic["coinsAmount"] = 0;
    gigantic["idChests1"] = 5;
    gigantic["amountChests1"] = 2;
    platform::Json list = {weekly, gigantic};
    const char* const contents[] = {"coinsAmount", "gemsAmount", "amountChests1"};
    for (int i = 0; i < 3; ++i) {
        platform::Json flash = Offer(211 + i, Type::Flash, std::chrono::hours(12), Day::Thursday);
        flash["visualGroup"] = 1;
        // The default coins are cleared before the loop's own content is written. The other way
        // round, the first offer would lose its 40 coins. The three end up with 40 coins, 80 gems
        // and one chest, and the chest id has an amount in the last alone.
        flash["coinsAmount"] = 0;
        flash[contents[i]] = i == 2 ? 1 : 40 * (i + 1);
        flash["idChests1"] = 4;
        list.push_back(flash);
    }
    SetOffers(list);
    player->cardsManager.listCards = {CardPlayer(1, 3), CardPlayer(2, 1)};
    player->pCoins(1250);
    player->pGems(36);
    // The refresh time is tied to the fixed clock, so the countdown in the image is the same in
    // every run.
    player->autoRefreshShop = kNow + std::chrono::hours(10);
    data.economyStat.priceAlignment = 300;
    data.economyStat.priceKit = 400;
    OpenShop();
    // The daily slots: cards in coins, gems and by video (one bought), a formation, an emoji and a kit still
    // to come.
    const Content kinds[] = {Content::Card, Content::Card,      Content::Card,  Content::Card, Content::Card,
                             Content::Card, Content::Alignment, Content::Emoji, Content::Kit};
    const int32_t ids[] = {1, 2, 3, 1, 2, 3, 1, 5, -1};
    const Cost costs[] = {Cost::Coins, Cost::Gems,  Cost::Video, Cost::Coins, Cost::Coins,
                          Cost::Gems,  Cost::Coins, Cost::Coins, Cost::Coins};
    // The slots are overwritten after the shop has opened, so its own choice of daily contents
    // doesn't reach the image. Amounts repeat as 1, 2, 3, slot 3 is drawn as bought, and the kit
    // in the last slot has id -1, nothing to sell yet.
    for (size_t n = 0; n < 9; ++n) {
        ShopBaseContent* slot = shop->refreshDailyManager->shopItems[n].get();
        slot->listContent = {{kinds[n], ids[n], 1 + static_cast<int32_t>(n % 3)}};
        slot->costType = costs[n];
        slot->used = n == 3;
        slot->SetDesign();
    }
    screens->centerChild->CenterOn(shop->gameObject());
    // Hard clip edges, so that the pages join without a seam.
    shop->scrollShop->gameObject()->GetComponent<engine::UIPanel>()->clipSoftness({0.0f, 0.0f});
    // A second of frames lets the move to the shop tab come to rest before anything is captured.
    Run(1.0);

    engine::WindowOptions options;
    options.headless = true;
    auto* window = engine->AddSystem<engine::WindowSystem>(options);
    ASSERT_TRUE(window->ok()) << window->error();
    // The scroll's clipped rows on the 540 x 960 screen (0.75 pixels a unit), and a page of scrolling.
    const int clipTop = 188;
    const int clipBottom = 832;
    // The clipped band is 832 - 188 = 644 pixels high, which at 0.75 pixels a unit is about 858.7
    // units of scrolling. Any other distance would repeat or skip rows where two pages meet.
    const float page = static_cast<float>(clipBottom - clipTop) / 0.75f;
    std::vector<uint8_t> image;
    std::vector<uint8_t> frame;
    int w = 0;
    int h = 0;
    for (int n = 0; n < 4; ++n) {
        if (n > 0) {
            shop->scrollShop->MoveRelative({0.0f, page, 0.0f});
            Frame(kFrame);
        }
        ASSERT_TRUE(window->Render(frame, w, h));
        // The first page keeps everything from the top of the screen down to the clip's lower
        // edge, 832 rows. Later pages add the 644 rows of the band, so four pages make 832 + 3 *
        // 644 = 2764 rows. What lies below the band is left out.
        const int from = n == 0 ? 0 : clipTop;
        image.insert(image.end(), frame.begin() + static_cast<std::ptrdiff_t>(from) * w * 4,
                     frame.begin() + static_cast<std::ptrdiff_t>(clipBottom) * w * 4);
    }
    // The height follows from the bytes collected, at four bytes a pixel, so it stays right if the
    // number of pages changes.
    const int height = static_cast<int>(image.size() / (static_cast<size_t>(w) * 4));
    // The surface uses the pixels of image without copying them. The vector must not be resized or
    // destroyed before the surface is freed.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(image.data(), w, height, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    const std::string golden = std::string(KICKVALE_TEST_DIR) + "/shop/golden/shop_screen.png";
    // Nothing but the value 1 rewrites the golden image. GTEST_SKIP returns from the test, so the
    // surface is freed before it, and the run is reported as skipped rather than passed.
    if (const char* update = std::getenv("KICKVALE_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        EXPECT_EQ(IMG_SavePNG(surface, golden.c_str()), 0);
        SDL_FreeSurface(surface);
        GTEST_SKIP() << "golden image written to " << golden;
    }
    std::vector<uint8_t> expected;
    int ew = 0;
    int eh = 0;
    ASSERT_TRUE(testing_support::LoadPng(golden, expected, ew, eh)) << "no golden image at " << golden;
    EXPECT_EQ(ew, w);
    EXPECT_EQ(eh, height);
    // The comparison is exact to the byte, with no tolerance. Images of different size fail as
    // well, since the vectors then differ in length.
    const bool same = expected == image;
    // The image of a failed run is written while the surface still exists. It goes to the
    // temporary folder, so the committed one stays as it was.
    if (!same) IMG_SavePNG(surface, (::testing::TempDir() + "shop_screen_actual.png").c_str());
    SDL_FreeSurface(surface);
    EXPECT_TRUE(same) << "the shop differs from " << golden << "; this run's image is "
                      << ::testing::TempDir() << "shop_screen_actual.png";
}

}  // namespace
}  // namespace menu_test
