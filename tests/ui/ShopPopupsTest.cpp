// The purchase confirmation and the gem conversion popups in the menu: the conversion's prices, the
// confirmation's looks by cost, a video slot bought only after its video, a purchase paid through the
// conversion, and both popups drawn and compared with committed PNGs.
//
// To regenerate the golden images after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/ui_tests
//   --gtest_filter='ShopPopups*Golden*'
// then look at tests/ui/golden/shop_*.png before committing them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "shop/AdsDirector.h"
#include "shop/PanelConfirm.h"
#include "shop/PanelConvertGems.h"
#include "shop/PanelConvertGemsDirector.h"
#include "shop/ShopItemContent.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/ScriptedAds.h"
#include "tests/ui/MenuFixture.h"
#include "ui/PanelInfoText.h"

namespace menu_test {
namespace {

using Type = Structs::ShopContentType;
using Cost = Structs::ShopCostType;
// The trailing slash matters, because the golden tests append the bare file name to this string.
const std::string kGoldenFolder = std::string(KICKVALE_TEST_DIR) + "/ui/golden/";

// Builds a menu in which a whole purchase can be driven by hand. A test sets the player's coins
// and gems, makes a shop slot with Slot, and clicks it to bring up the shared PanelConfirm. OnBuy
// there then buys at once, waits for a video answer, or hands over to the gem conversion. Frame
// and Run advance the engine between those steps.
class ShopPopupsTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        adSdk = engine->AddSystem<testing_support::ScriptedAds>();
        // The answer is stored rather than called, so a video stays pending until the test calls
        // videoAnswer with true (watched) or false (skipped).
        adSdk->onShow = [this](Structs::VideoType, std::function<void(bool)> answer) {
            videoAnswer = answer;
        };
        // Both directors and the card data are in place before OpenMenu runs, so the menu opens
        // with them available.
        gm->gameObject()->AddComponent<AdsDirector>();
        gm->gameObject()->AddComponent<PanelConvertGemsDirector>();
        GameInfoManager::CardStats card;
        card.idCard = 1;
        card.idType = 4;
        card.cardType = Structs::CardType::Character;
        card.cardRarity = Structs::CardRarity::Rare;
        // The default entry fills index 0, so the card with idCard 1 sits at index 1. Its idType 4
        // is what later yields the name key Character04Name.
        data.listCards = {GameInfoManager::CardStats{}, card};
        OpenMenu();
    }
    // The offer, cost and content are filled in before the frame runs, so the slot's first frame
    // already sees them. The content triple reads as type, id and amount: {Card, 1, 2} grants two
    // copies of card 1.
    ShopItemContent* Slot(Cost cost, int32_t price, ShopBaseContent::ShopContent content) {
        auto* item = engine::GameObject::Create("Slot", menu->gameObject())->AddComponent<ShopItemContent>();
        item->offerType = Structs::ShopOffers::Daily;
        item->costType = cost;
        item->costAmount = price;
        item->listContent = {content};
        Frame(kFrame);
        return item;
    }
    // May return null, so callers check the pointer before using it.
    PanelConvertGems* Conversion() { return PanelConvertGemsDirector::Instance()->panelConvertGems.get(); }

    testing_support::ScriptedAds* adSdk = nullptr;
    std::function<void(bool)> videoAnswer;
};

TEST_F(ShopPopupsTest, TheConversionAsksAGemForEverySixteenMissingCoinsRoundedUp) {
    // First row: 100 - 90 leaves 10 coins missing, which rounds up to 1 gem worth 16 coins, and 90
    // + 16 - 100 leaves 6. The 96 row divides exactly into 6 gems, so nothing is left over.
    struct Case {
        int32_t price, coins, gems, coinsLeft;
    } cases[] = {{100, 90, 1, 6}, {500, 0, 32, 12}, {96, 0, 6, 0}, {20, 19, 1, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        player->pCoins(c.coins);
        player->pGems(40);
        PanelConvertGemsDirector::ConversionResult result(c.price, nullptr);
        EXPECT_EQ(result.priceInGems, c.gems);
        EXPECT_EQ(result.coinsToBuy, c.gems * 16);
        // One call takes the gems, adds the bought coins and pays the price, which is why the
        // coins left are the rounding surplus.
        ASSERT_TRUE(result.SpendResources());
        EXPECT_EQ(player->pGems(), 40 - c.gems);
        EXPECT_EQ(player->pCoins(), c.coinsLeft);
    }
    player->pGems(0);
    player->pCoins(0);
    EXPECT_FALSE(PanelConvertGemsDirector::ConversionResult(100, nullptr).SpendResources());
    EXPECT_EQ(player->pCoins(), 0) << "too few gems pay nothing";
}

TEST_F(ShopPopupsTest, ACoinSlotShortOfCoinsIsPaidThroughTheConversionPopup) {
    player->pCoins(90);
    player->pGems(3);
    ShopItemContent* slot = Slot(Cost::Coins, 100, {Type::Card, 1, 2});
    slot->OnClick();
    PanelConfirm* confirm = PanelConfirm::Instance();
    ASSERT_TRUE(confirm && confirm->isShowing);
    EXPECT_FALSE(confirm->canBuy());
    EXPECT_EQ(confirm->buttonPrice->spriteName(), "Spr_ButtonGreySmall");
    // With canBuy false on a coin price, OnBuy opens the conversion instead of buying; the coins
    // stay at 90 until ButtonBuy.
    confirm->OnBuy();
    PanelConvertGems* popup = Conversion();
    ASSERT_TRUE(popup && popup->isEnabled);
    EXPECT_EQ(popup->labButton->text(), "1");
    EXPECT_NE(popup->labMessage->text().find("[FFDA2DFF]16[-]"), std::string::npos)
        << popup->labMessage->text();
    EXPECT_EQ(player->pCoins(), 90);
    popup->ButtonBuy();
    // One gem of 3 is spent and 90 + 16 - 100 leaves 6 coins; the card is granted in the same
    // call, before another frame runs.
    EXPECT_EQ(player->pGems(), 2);
    EXPECT_EQ(player->pCoins(), 6);
    EXPECT_EQ(player->cardsManager.GetCardPlayer(1).amountCards, 2);
    EXPECT_TRUE(slot->used);
    Run(1.0);
    EXPECT_FALSE(confirm->isShowing) << "the confirmation closes after a paid conversion";
}

TEST_F(ShopPopupsTest, AVideoSlotIsBoughtOnlyAfterItsVideo) {
    ShopItemContent* slot = Slot(Cost::Video, 0, {Type::Card, 1, 1});
    slot->OnClick();
    PanelConfirm* confirm = PanelConfirm::Instance();
    EXPECT_EQ(confirm->buttonPrice->spriteName(), "Spr_ButtonYellow");
    EXPECT_EQ(confirm->iconCost->spriteName(), "Spr_Video");
    EXPECT_EQ(confirm->labPrice->text(), CorvathUtils::GetTextFromSmartLoc("FreeText"));
    confirm->OnBuy();
    Run(0.5);
    ASSERT_TRUE(videoAnswer);
    EXPECT_EQ(player->cardsManager.GetCardPlayer(1).amountCards, 0) << "nothing before the video";
    videoAnswer(false);
    Run(1.5);
    EXPECT_EQ(player->cardsManager.GetCardPlayer(1).amountCards, 0) << "a skipped video buys nothing";
    EXPECT_TRUE(confirm->isShowing);
    // Emptied so that the next check proves the second OnBuy asked for a new video, rather than
    // finding the old callback.
    videoAnswer = nullptr;
    confirm->OnBuy();
    Run(0.5);
    ASSERT_TRUE(videoAnswer);
    videoAnswer(true);
    Run(1.5);
    EXPECT_EQ(player->cardsManager.GetCardPlayer(1).amountCards, 1);
    EXPECT_TRUE(slot->used);
    EXPECT_FALSE(confirm->isShowing);
}

TEST_F(ShopPopupsTest, TheConfirmationShowsWhatIsBought) {
    player->pGems(5);
    Slot(Cost::Gems, 10, {Type::Emoji, 7, 1})->OnClick();
    PanelConfirm* confirm = PanelConfirm::Instance();
    EXPECT_EQ(confirm->labTitle->text(), CorvathUtils::GetTextFromSmartLoc("BuyEmote"));
    // The emoji id is padded to three digits in the sprite name, so 7 gives Emoji007.
    EXPECT_EQ(confirm->emojiItem->spriteName(), "Emoji007");
    EXPECT_FALSE(confirm->labAmount->gameObject()->activeSelf()) << "an emoji has no amount line";
    EXPECT_EQ(confirm->iconCost->spriteName(), "Spr_Gem");
    // Holding 5 gems against a price of 10 leads to an info text; the conversion only covers
    // missing coins.
    confirm->OnBuy();
    EXPECT_EQ(menu->panelInfoText->labText->text(), CorvathUtils::GetTextFromSmartLoc("ShopNoGems"));
    EXPECT_TRUE(confirm->isShowing) << "a gem price short of gems keeps the popup open";
    confirm->OnClose();

    // The same popup instance is filled again, so the amount line hidden for the emoji has to be
    // switched back on for the card.
    Slot(Cost::Coins, 200, {Type::Card, 1, 3})->OnClick();
    EXPECT_EQ(confirm->labName->text(), CorvathUtils::GetTextFromSmartLoc("Character04Name"));
    EXPECT_EQ(confirm->labAmount->text(), "x3");
    EXPECT_TRUE(confirm->labAmount->gameObject()->activeSelf());
}

// Adds nothing to the fixture; its own suite name lets the ShopPopups*Golden* filter select just
// the image tests.
class ShopPopupsGoldenImageTest : public ShopPopupsTest {};

TEST_F(ShopPopupsGoldenImageTest, TheConfirmationOfADailyCardMatchesTheCommittedImage) {
    // 500 coins cover the price of 200, so the image shows the affordable look and not the grey
    // button.
    player->pCoins(500);
    Slot(Cost::Coins, 200, {Type::Card, 1, 3})->OnClick();
    Run(1.0);
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960, kGoldenFolder + "shop_confirm.png");
}

TEST_F(ShopPopupsGoldenImageTest, TheGemConversionMatchesTheCommittedImage) {
    player->pCoins(0);
    player->pGems(50);
    // Opened directly, without a slot or confirmation behind it. With no coins, 500 missing coins
    // cost 32 gems, which the 50 held can pay.
    PanelConvertGemsDirector::Instance()->ShowConvert(500, nullptr);
    Run(1.0);
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960, kGoldenFolder + "shop_convert.png");
}

}  // namespace
}  // namespace menu_test
