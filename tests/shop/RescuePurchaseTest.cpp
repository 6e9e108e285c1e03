// The rescue list in the preference store: its stored text, appends across a restart, taking one content
// off, and the rescue at menu start that grants what is left once and then lets the menu go on.
#include "shop/RescuePurchase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "menu/MenuDirector.h"
#include "platform/Preferences.h"
#include "rewards/PanelShowResources.h"
#include "tests/support/GameCoreFixture.h"
#include "tests/ui/MenuFixture.h"

namespace {

using Type = Structs::ShopContentType;
using Content = ShopBaseContent::ShopContent;

// One game object carries all three components, and the pointers here are plain handles that
// Restart may replace. ends receives one entry of three flags for each end event, so its length
// tells how often a rescue finished and its content tells with which flags.
class RescuePurchaseTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        auto* object = engine::GameObject::Create("GameManager");
        gm = object->AddComponent<GameManager>();
        player = object->AddComponent<PlayerManager>();
        rescue = object->AddComponent<RescuePurchase>();
        Frame();
        EventsManager::OnEndRescuePurchase.Add(this, "ends", [this](bool a, bool b, bool c) {
            ends.push_back({a, b, c});
        });
    }
    // The fallback text tells a key that was never written from one that holds an empty list.
    [[nodiscard]] static std::string Stored() {
        return platform::Preferences::Current().GetString("RescueContent_dat", "<none>");
    }
    // The component a restarted game makes.
    RescuePurchase* Restart() {
        // The old component goes first, so the new one has just the preference store to learn
        // from. The member is reassigned as well as returned, because a pointer taken before the
        // call no longer names a live component.
        engine::GameObject::Destroy(rescue);
        rescue = gm->gameObject()->AddComponent<RescuePurchase>();
        Frame();
        return rescue;
    }
    void Run(double seconds) {
        // Time passes in whole frames of 0.05, so Run(0.2) plays about four of them.
        for (double t = 0.0; t < seconds; t += 0.05) Frame(0.05);
    }

    GameManager* gm = nullptr;
    PlayerManager* player = nullptr;
    RescuePurchase* rescue = nullptr;
    std::vector<std::vector<bool>> ends;
};

TEST_F(RescuePurchaseTest, TheListIsStoredAsItsRecordsAndAppendsToWhatARestartFinds) {
    EXPECT_EQ(gm->rescuePurchase.get(), rescue);
    EXPECT_TRUE(rescue->currentListIsEmpty());
    rescue->SaveListContent({{Type::Chest, 6, 1}});
    // The exact text pins the numbers behind the types, Chest as 2 and Coins as 3. Renumbering
    // them would change the meaning of lists that players have already stored.
    EXPECT_EQ(Stored(), R"({"data":[{"contentType":2,"idType":6,"amount":1}]})");

    Restart()->SaveListContent({{Type::Coins, 0, 50}});
    EXPECT_EQ(
        Stored(),
        R"({"data":[{"contentType":2,"idType":6,"amount":1},{"contentType":3,"idType":0,"amount":50}]})");
    EXPECT_FALSE(Restart()->currentListIsEmpty());

    // The text is swapped under a component that has just reported a non-empty list, so the answer
    // has to come from the store and not from a list held in memory.
    platform::Preferences::Current().SetString("RescueContent_dat", "{not json");
    EXPECT_TRUE(rescue->currentListIsEmpty()) << "an unreadable list reads as empty";
}

TEST_F(RescuePurchaseTest, TakingOneOffLowersAChestEntryAndRemovesAnyOther) {
    // In each row the first entry is the one taken off. A chest goes from 2 to 1 and disappears at
    // 1, while 50 coins leave as a whole instead of dropping to 49.
    struct Case {
        std::vector<Content> before;
        std::vector<Content> after;
    } cases[] = {
        {{{Type::Chest, 3, 2}, {Type::Gems, 0, 5}}, {{Type::Chest, 3, 1}, {Type::Gems, 0, 5}}},
        {{{Type::Chest, 3, 1}, {Type::Gems, 0, 5}}, {{Type::Gems, 0, 5}}},
        {{{Type::Coins, 0, 50}, {Type::Chest, 3, 1}}, {{Type::Chest, 3, 1}}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.size());
        rescue->currentListContent = c.before;
        rescue->RemoveItem();
        EXPECT_EQ(rescue->currentListContent, c.after);
        // The list was set in memory without being saved, so reading it back shows whether
        // RemoveItem wrote its result. The empty row is left out of that check, as the store may
        // still hold the previous row's list.
        rescue->ReadListContent();
        if (!c.before.empty()) EXPECT_EQ(rescue->currentListContent, c.after) << "the shorter list is stored";
    }
}

TEST_F(RescuePurchaseTest, TheRescueGrantsWhatIsLeftOnceThenEmptiesTheListAndLetsTheMenuGoOn) {
    player->pCoins(100);
    player->pGems(10);
    rescue->SaveListContent({{Type::Coins, 0, 50}, {Type::Gems, 0, 5}, {Type::Card, 4, 3}});
    ASSERT_FALSE(Restart()->currentListIsEmpty());
    rescue->ExecuteListContent();
    // A second run started here would give 200 coins and 20 gems, and would add a second entry to
    // ends.
    rescue->ExecuteListContent();  // the menu's chain asking again while it runs
    Run(0.2);
    EXPECT_EQ(player->pCoins(), 100) << "nothing is granted before the wait";
    // The wait stops at the end event and gives up after 40 frames, two seconds, so a rescue that
    // never ends fails the checks below instead of hanging the test.
    for (int i = 0; i < 40 && ends.empty(); ++i) Frame(0.05);
    EXPECT_EQ(player->pCoins(), 150);
    EXPECT_EQ(player->pGems(), 15);
    EXPECT_EQ(player->cardsManager.GetCardPlayer(4).amountCards, 3);
    EXPECT_TRUE(rescue->currentListIsEmpty());
    EXPECT_EQ(ends, (std::vector<std::vector<bool>>{{false, false, false}}));
    ASSERT_TRUE(player->poolSaveData);
    std::vector<std::string> keys;
    // The keys are gathered and searched by name, so neither their order nor further staged fields
    // matter.
    for (const auto& pair : player->poolSaveData->listFieldsValues) keys.push_back(pair.key);
    EXPECT_NE(std::find(keys.begin(), keys.end(), "coins"), keys.end());
    EXPECT_NE(std::find(keys.begin(), keys.end(), "gems"), keys.end());
}

// In the menu: each rescued content flies to its counter, coins and gems with their sounds, and the
// analytics values are staged as for an offer bought with money.
class RescueInTheMenuTest : public menu_test::MenuTest {};

TEST_F(RescueInTheMenuTest, RescuedContentsFlyToTheirCountersWithTheirSoundsAndAnalytics) {
    GameInfoManager::CardStats card;
    card.idCard = 1;
    card.cardName = "Chip";
    card.cardRarity = Structs::CardRarity::Common;
    // The blank first record puts the card with id 1 at position 1 of the list.
    data.listCards = {GameInfoManager::CardStats{}, card};
    auto* rescue = gm->gameObject()->AddComponent<RescuePurchase>();
    OpenMenu();
    bool ended = false;
    EventsManager::OnEndRescuePurchase.Add(this, "ends", [&](bool, bool, bool) { ended = true; });
    rescue->SaveListContent({{Type::Coins, 0, 50}, {Type::Gems, 0, 5}, {Type::Card, 1, 2}});
    rescue->ExecuteListContent();
    using Kind = PanelShowResources::Kind;
    PanelShowResources& flyIn = *menu->panelShowResources;
    int coins = 0, gems = 0, cards = 0;
    // The contents are granted in one frame; their bursts start a frame later.
    for (int i = 0; i < 40; ++i) {
        Frame(menu_test::kFrame);
        // The peak is kept because the count drops again as icons land. All 40 frames are played
        // even after the end event, since the bursts start later than the grant.
        coins = std::max(coins, flyIn.FlyingIcons(Kind::Coins));
        gems = std::max(gems, flyIn.FlyingIcons(Kind::Gems));
        cards = std::max(cards, flyIn.FlyingIcons(Kind::Cards));
    }
    ASSERT_TRUE(ended);
    EXPECT_GT(coins, 0);
    EXPECT_GT(gems, 0);
    EXPECT_GT(cards, 0);
    const std::vector<std::string> posted = Posted();
    // One sound per resource is expected, however many icons fly.
    EXPECT_EQ(std::count(posted.begin(), posted.end(), "UI_Coin_Buy"), 1);
    EXPECT_EQ(std::count(posted.begin(), posted.end(), "UI_Gems_Buy"), 1);
    using S = PersistentDataObject::STRING_PARAMS;
    EXPECT_EQ(store->GetString(S::specialOfferName), "Offer_0");
    EXPECT_EQ(store->GetString(S::productID), "Void");
    // Name and amount come from the card, the last of the three contents: Chip, Common, 2 copies.
    EXPECT_EQ(store->GetString(S::productName), "Chip_Common") << "the card's name and rarity";
    EXPECT_EQ(store->GetInt(PersistentDataObject::INT_PARAMS::productAmount), 2);
}

}  // namespace
