// The menu shell in a scripted session: its set-up, the tab bar and the paged screens, the badge of
// upgradable cards and the kit the menu dresses the player's caps with.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/DeckSlots.h"
#include "engine/GameObject.h"
#include "engine/ui/Shader.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "menu/BottomButtons.h"
#include "menu/ButtonMainBottom.h"
#include "menu/PanelMatch.h"
#include "pitch/TeamColorsSetter.h"
#include "rewards/PanelDeck.h"
#include "tests/ui/MenuFixture.h"
#include "ui/ButtonSelectOptionTeam.h"
#include "ui/UICenterOnChildMOD.h"

namespace menu_test {
namespace {

using MS = Structs::MainScreens;

// The accessors follow the live menu's pointers, so OpenMenu has to run before Bar, Tab or
// PageOnScreen is used. Data that the set-up itself reads, such as decks and cards, goes into the
// player before OpenMenu, while offers can be replaced later because the shop tab reads them when
// it is selected.
class MenuShellTest : public MenuTest {
  protected:
    BottomButtons* Bar() const { return menu->panelMenu->bottomButtons.get(); }
    // The switch has no default, which lets a compiler warn about a screen without a case; the
    // null pointer after it covers values outside the enum.
    ButtonMainBottom* Tab(MS screen) const {
        switch (screen) {
            case MS::tienda:
                return Bar()->buttonShop.get();
            case MS::cartas:
                return Bar()->buttonDeck.get();
            case MS::partidas:
                return Bar()->buttonMatch.get();
            case MS::chat:
                return Bar()->buttonSocial.get();
            case MS::eventos:
                return Bar()->buttonEvents.get();
        }
        return nullptr;
    }
    // The page whose centre sits at the centre of the screen.
    std::string PageOnScreen() const {
        // This reads the pages' actual positions rather than the selected panel, so the two can be
        // checked against each other. While the pages are moving, no centre may lie within one
        // unit of the middle, and the result is "none".
        for (engine::GameObject* page : screens->centerChild->gameObject()->children()) {
            if (std::abs(page->position().x) < 1.0f) return page->name();
        }
        return "none";
    }
    // The whole offers object is replaced, not just its list, so nothing from an earlier case
    // stays behind.
    void SetOffers(const platform::Json& offers) { player->offersManager = {{"listOffers", offers}}; }
    // A card needs two entries joined by its id: the game data supplies the rarity, and the
    // player's list supplies the level and the copies.
    void AddCard(int32_t id, Structs::CardRarity rarity, int32_t level, int32_t copies) {
        GameInfoManager::CardStats stats;
        stats.idCard = id;
        stats.cardRarity = rarity;
        data.listCards.push_back(stats);
        CardPlayer card(id, copies);
        card.level = level;
        card.owner = true;
        player->cardsManager.listCards.push_back(card);
    }
};

TEST_F(MenuShellTest, SetUpStartsOnTheMatchScreenWithItsMusicAndThePlayersKit) {
    // The deck must be in place before OpenMenu, as the kit is applied during the set-up and the
    // checks at the end expect this deck's pattern and colour.
    DeckSlots deck;
    deck.idKits = 2;
    deck.idKitColor = 5;
    player->listCardsSlots = {deck};
    player->deckselected = 0;
    OpenMenu();

    EXPECT_EQ(screens->GetCurrentPanel(), MS::partidas);
    EXPECT_EQ(screens->centeredPanel()->name(), "ContainerMatch");
    EXPECT_EQ(screens->centeredPanelLast()->name(), "ContainerMatch");
    EXPECT_EQ(PageOnScreen(), "ContainerMatch");
    EXPECT_EQ(Bar()->buttonSelected.get(), Tab(MS::partidas));
    for (MS s : {MS::tienda, MS::cartas, MS::partidas, MS::chat, MS::eventos}) {
        const bool match = s == MS::partidas;
        EXPECT_EQ(Tab(s)->isActive(), match) << Structs::ToString(s);
        EXPECT_FLOAT_EQ(Tab(s)->labButton->alpha(), match ? 1.0f : 0.0f) << Structs::ToString(s);
    }
    // The analytics screen is still the match screen, though the deck screen set its first section up.
    EXPECT_EQ(AnalyticsScreen(), "partidas");
    EXPECT_EQ(menu->panelMenu->panelScreens->panelDeck->buttonSelectSelected->typeButton,
              Structs::ButtonSelectDeck::cartas_mazo);

    // The event is searched for by name, so other sounds posted during the set-up, before or after
    // it, do not matter.
    const auto music =
        std::find_if(audio->recorder()->posted().begin(), audio->recorder()->posted().end(),
                     [](const engine::PostedAudioEvent& e) { return e.eventName == "UI_Intro_MusicMenu"; });
    ASSERT_NE(music, audio->recorder()->posted().end());
    EXPECT_EQ(music->emitterName, "MenuDirector");
    EXPECT_EQ(music->kind, engine::AudioEventKind::Music);

    // The selected deck's kit: colour 5 of the shipped kit colours (#11d4b2), pattern 2.
    const auto colours = engine::Shader::GetGlobalTexture(TeamColorsSetter::kPlayerColors);
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(colours->GetPixel(0, 0), engine::Color::FromBytes(0x11, 0xd4, 0xb2));
    EXPECT_EQ(engine::Shader::GetGlobalTexture(TeamColorsSetter::kPlayerMask)->name(), "KitPattern02");
    EXPECT_EQ(engine::Shader::GetGlobalVector("_LightPosition"), engine::Vector4(-0.1f, 0.6f, -1.0f, 1.0f));
}

TEST_F(MenuShellTest, ATabTapSelectsItsScreenCentresItsPageAndNamesIt) {
    OpenMenu();
    struct Case {
        MS screen;
        const char* page;
        const char* analytics;
    };
    // The match screen comes last because the menu opens on it. Each tap thus goes to a tab that
    // is not yet selected; a tap on the selected one would change nothing.
    const Case cases[] = {{MS::tienda, "ContainerShop", "tienda"},
                          {MS::chat, "ContainerSocial", "club"},
                          {MS::cartas, "ContainerDeck", "cartas"},
                          {MS::eventos, "ContainerEvents", "eventos"},
                          {MS::partidas, "ContainerMatch", "partidas"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ButtonMainBottom* tab = Tab(c.screen);
        // Clearing the recorder first makes front() the first sound of this tap and not one of an
        // earlier pass.
        audio->recorder()->Clear();
        Tap(tab->gameObject());
        EXPECT_EQ(screens->GetCurrentPanel(), c.screen);
        EXPECT_EQ(Bar()->buttonSelected.get(), tab);
        EXPECT_EQ(AnalyticsScreen(), c.analytics);
        ASSERT_FALSE(audio->recorder()->posted().empty());
        EXPECT_EQ(audio->recorder()->posted().front().eventName, "UI_Tap_Basic");
        EXPECT_EQ(audio->recorder()->posted().front().emitterName, tab->gameObject()->name());
        // The selection, the analytics name and the sound are checked right after the tap, but the
        // page itself needs time to slide in, and centeredPanelLast follows only when the movement
        // ends.
        Run(1.5);
        EXPECT_EQ(PageOnScreen(), c.page);
        EXPECT_EQ(screens->centeredPanelLast()->name(), c.page);
        // The separators stand at this tab's places, and only this tab shows its label.
        EXPECT_FLOAT_EQ(Bar()->line1->gameObject()->localPosition().x, static_cast<float>(tab->posLine1));
        EXPECT_FLOAT_EQ(Bar()->line4->gameObject()->localPosition().x, static_cast<float>(tab->posLine4));
        for (MS other : {MS::tienda, MS::cartas, MS::partidas, MS::chat, MS::eventos}) {
            EXPECT_EQ(Tab(other)->isActive(), other == c.screen);
            EXPECT_FLOAT_EQ(Tab(other)->labButton->alpha(), other == c.screen ? 1.0f : 0.0f);
        }
    }
}

TEST_F(MenuShellTest, TheSeparatorsSlideForHalfASecond) {
    OpenMenu();
    ButtonMainBottom* shop = Tab(MS::tienda);
    const float from = Bar()->line1->gameObject()->localPosition().x;
    // If both tabs had the separator at the same place, there would be no slide to observe and the
    // midway checks would mean nothing.
    ASSERT_NE(from, static_cast<float>(shop->posLine1));
    Tap(shop->gameObject());
    Run(0.2);
    const float midway = Bar()->line1->gameObject()->localPosition().x;
    EXPECT_NE(midway, from);
    EXPECT_NE(midway, static_cast<float>(shop->posLine1));
    // 0.2 + 0.35 s gives 0.55 s, just past the half second, so the separator must now stand
    // exactly at its goal.
    Run(0.35);
    EXPECT_FLOAT_EQ(Bar()->line1->gameObject()->localPosition().x, static_cast<float>(shop->posLine1));
}

TEST_F(MenuShellTest, TheShopTabRemembersTheFirstOfferOnlyWhenThereIsOne) {
    OpenMenu();
    struct Case {
        const char* name;
        platform::Json offers;
        int32_t stored;  // -1: nothing stored before
        int32_t expected;
    };
    // The first entry of the list counts: offers 7 and 3 store 7. An empty list leaves the stored
    // value alone, whether that is 7 or no value at all.
    const Case cases[] = {
        {"a new first offer", platform::Json::array({{{"idOffer", 7}}, {{"idOffer", 3}}}), -1, 7},
        {"another first offer", platform::Json::array({{{"idOffer", 4}}}), 7, 4},
        {"no offers", platform::Json::array(), 7, 7},
        {"no offers, nothing stored", platform::Json::array(), -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored >= 0) {
            prefs->SetInt("LAST_OFFER", c.stored);
        } else {
            // The key is removed rather than set to -1; the read below then falls back to its
            // default of -1.
            prefs->DeleteKey("LAST_OFFER");
        }
        SetOffers(c.offers);
        // Going through the match tab makes the shop's selection a real change in every pass, also
        // after an earlier pass has left the shop selected.
        Tab(MS::partidas)->Select();
        Tab(MS::tienda)->Select();
        EXPECT_EQ(prefs->GetInt("LAST_OFFER", -1), c.expected);
    }
}

TEST_F(MenuShellTest, ASecondTapOnTheSelectedTabChangesNothing) {
    OpenMenu();
    SetOffers(platform::Json::array({{{"idOffer", 9}}}));
    Tap(Tab(MS::tienda)->gameObject());
    Run(1.0);
    // The first tap has stored offer 9. Overwriting it with 2 leaves a trace: a second selection
    // would write 9 again.
    prefs->SetInt("LAST_OFFER", 2);
    Tap(Tab(MS::tienda)->gameObject());
    Run(1.0);
    EXPECT_EQ(prefs->GetInt("LAST_OFFER", -1), 2) << "the shop tab was selected again";
    EXPECT_TRUE(Tab(MS::tienda)->isActive());
    EXPECT_FLOAT_EQ(Tab(MS::tienda)->labButton->alpha(), 1.0f);
    EXPECT_EQ(PageOnScreen(), "ContainerShop");
}

TEST_F(MenuShellTest, DraggingPagesTheScreensAndTheScreenLeftBehindIsReset) {
    OpenMenu();
    PanelDeck* deck = screens->panelDeck.get();
    Tap(Tab(MS::cartas)->gameObject());
    Run(1.5);
    // The deck screen is moved off its first section, and the match page is given an arrow below,
    // so that their later resets can be seen.
    Tap(deck->buttonSelectKit->gameObject());
    ASSERT_EQ(deck->buttonSelectSelected.get(), deck->buttonSelectKit.get());
    EXPECT_EQ(AnalyticsScreen(), "cartas_equipacion");
    screens->panelMatch->SetChangePositionIcon(PanelMatch::Directions::up);

    // A finger drags the deck page to the right: the shop comes in.
    Drag({80.0f, 500.0f}, {470.0f, 500.0f});
    // The current panel and the selected tab change with the drag, while centeredPanelLast keeps
    // the old page until the movement has ended. The reset of the page left behind is checked only
    // after that point.
    EXPECT_EQ(screens->GetCurrentPanel(), MS::tienda);
    EXPECT_EQ(Bar()->buttonSelected.get(), Tab(MS::tienda));
    EXPECT_EQ(AnalyticsScreen(), "tienda");
    EXPECT_EQ(screens->centeredPanelLast()->name(), "ContainerDeck") << "the movement has not ended yet";
    Run(2.0);
    EXPECT_EQ(PageOnScreen(), "ContainerShop");
    EXPECT_EQ(screens->centeredPanelLast()->name(), "ContainerShop");
    EXPECT_EQ(deck->buttonSelectSelected.get(), deck->buttonSelectDeck.get()) << "back on its first section";
    EXPECT_EQ(AnalyticsScreen(), "tienda") << "resetting the deck screen does not rename the screen";

    // Further to the events page by its tab; the match page's league arrow is cleared on the way.
    Tap(Tab(MS::eventos)->gameObject());
    Run(2.0);
    EXPECT_EQ(AnalyticsScreen(), "eventos");
    EXPECT_FALSE(screens->panelMatch->iconChangePositionLeagueUp->activeSelf());

    // A short drag springs back onto the same page, which changes nothing.
    store->SetString(PersistentDataObject::STRING_PARAMS::commonScreen, "marker");
    // 30 pixels, against the 390 of the drag that changed the page above, are too few to leave the
    // page.
    Drag({300.0f, 500.0f}, {270.0f, 500.0f}, 2);
    Run(2.0);
    EXPECT_EQ(PageOnScreen(), "ContainerEvents");
    EXPECT_EQ(AnalyticsScreen(), "marker");
    EXPECT_EQ(screens->GetCurrentPanel(), MS::eventos);
}

TEST_F(MenuShellTest, TheDeckScrollPassesSidewaysDragsOnToThePages) {
    OpenMenu();
    Tap(Tab(MS::cartas)->gameObject());
    Run(1.5);
    // This makes sure that the scroll area, and not the page behind it, receives the touch at this
    // point; otherwise the drags below could page the screens without passing through it.
    ASSERT_EQ(ui->HitTest({270.0f, 400.0f})->name(), "DeckScrollArea");
    // The vertical drag must stay with the deck's own scrolling and leave the page in place. The
    // sideways one further down moves 390 pixels to the left and brings in the match page, the
    // right-hand neighbour of the deck.
    Drag({270.0f, 300.0f}, {270.0f, 500.0f});
    Run(1.5);
    EXPECT_EQ(PageOnScreen(), "ContainerDeck");
    Drag({470.0f, 400.0f}, {80.0f, 400.0f});
    Run(1.5);
    EXPECT_EQ(PageOnScreen(), "ContainerMatch");
    EXPECT_EQ(AnalyticsScreen(), "partidas");
}

TEST_F(MenuShellTest, APageOfAnotherNameLeavesTheScreenAsItIs) {
    OpenMenu();
    engine::GameObject* stranger = engine::GameObject::Create("ContainerNews");
    // The callback is called directly with an object that is not one of the pages. Its name
    // matches no screen, so the panel, the tab and the analytics name must all keep their values.
    screens->OnCenter(stranger);
    EXPECT_EQ(screens->GetCurrentPanel(), MS::partidas);
    EXPECT_EQ(Bar()->buttonSelected.get(), Tab(MS::partidas));
    EXPECT_EQ(AnalyticsScreen(), "partidas");
}

// A card counts when its copies reach the number needed and its level is below the maximum of its
// rarity. Cards 1 and 4 have exactly enough copies, which shows that equality suffices. Cards 3, 5
// and 6 have plenty of copies, so their level is what rules them out.
TEST_F(MenuShellTest, TheBadgeCountsUpgradableCardsBelowTheirRaritysMaximum) {
    using R = Structs::CardRarity;
    AddCard(1, R::Common, 1, 2);       // needs 2: counts
    AddCard(2, R::Common, 1, 1);       // one copy short
    AddCard(3, R::Common, 13, 100);    // the common maximum
    AddCard(4, R::Rare, 10, 20);       // needs 20: counts
    AddCard(5, R::Legendary, 5, 999);  // the legendary maximum
    AddCard(6, R::Epic, 8, 50);        // the epic maximum
    OpenMenu();
    EXPECT_EQ(Bar()->labUpgradeCards->text(), "2");
    EXPECT_TRUE(Bar()->panelUpgradeCards->activeSelf());

    // A card change reaches the badge through the hub.
    for (CardPlayer& card : player->cardsManager.listCards) card.amountCards = 0;
    // The event names just the first card although all were emptied. The badge must fall from 2 to
    // 0, which shows that the whole list is counted again; adjusting for the one card would leave
    // 1.
    EventsManager::CastChangeCardPlayer(&player->cardsManager.listCards.front());
    EXPECT_EQ(Bar()->labUpgradeCards->text(), "0");
    EXPECT_FALSE(Bar()->panelUpgradeCards->activeSelf());
}

// The phone shape is 720 by 1280, a ratio of 0.5625. A 540 by 960 window has exactly that ratio
// and still fits the height. At 500 by 1000 the ratio is 0.5, so the width stays 720 and the
// height becomes 720 * 1000 / 500 = 1440. At 1280 by 720 the height stays 1280 and the width
// becomes 1280 * 1280 / 720, about 2275.56.
TEST_F(MenuShellTest, TheRootFitsTheWidthOnlyWhileTheWindowIsTallerThanThePhoneShape) {
    OpenMenu();
    const engine::UIRoot* root = menu->rootMenu.get();
    struct Case {
        int w, h;
        bool fitWidth;
        float virtualWidth, virtualHeight;
    };
    const Case cases[] = {{540, 960, false, 720.0f, 1280.0f},
                          {500, 1000, true, 720.0f, 1440.0f},
                          {1280, 720, false, 2275.5556f, 1280.0f}};
    for (const Case& c : cases) {
        // No frame runs between the resize and the checks, so the ratio flag and the root must be
        // up to date when this call returns.
        engine->SetScreenSize(c.w, c.h);
        EXPECT_EQ(gm->isNormalRatio, !c.fitWidth) << c.w << "x" << c.h;
        EXPECT_EQ(root->fitWidth, c.fitWidth) << c.w << "x" << c.h;
        EXPECT_EQ(root->fitHeight, !c.fitWidth) << c.w << "x" << c.h;
        EXPECT_NEAR(root->virtualSize().x, c.virtualWidth, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(root->virtualSize().y, c.virtualHeight, 0.01f) << c.w << "x" << c.h;
    }
}

// The number is year * 10000 + month * 100 + day, so comparing two numbers compares their dates:
// 20231231 is below 20240101 although its month and day are larger.
TEST(BottomButtonsDate, DateToNumOrdersDaysAcrossYears) {
    using namespace std::chrono;
    const auto at = [](int y, unsigned m, unsigned d) {
        // The time is set to 23:00 to show that the hour does not enter the number and that a late
        // hour does not spill into the next day.
        return sys_days(year(y) / month(m) / std::chrono::day(d)) + hours(23);
    };
    EXPECT_EQ(BottomButtons::DateToNum(at(2023, 12, 31)), 20231231);
    EXPECT_EQ(BottomButtons::DateToNum(at(2024, 1, 1)), 20240101);
    EXPECT_EQ(BottomButtons::DateToNum(at(2024, 2, 29)), 20240229);
}

}  // namespace
}  // namespace menu_test
