// The arena ladder as the match tab's stadium button opens it: which row it scrolls to and highlights,
// which rows it greys, the rows' texts, the season countdown on the server clock, and the stadium icon.
#include <gtest/gtest.h>

#include <cmath>

#include "core/EventsManager.h"
#include "engine/ui/UIScrollView.h"
#include "leagues/DivisionItem.h"
#include "leagues/PanelArenaScroll.h"
#include "leagues/PanelFinishSeason.h"
#include "leagues/PanelInfoArena.h"
#include "leagues/StadiumIcon.h"
#include "leagues/StadiumItem.h"
#include "menu/PanelMatch.h"
#include "rewards/ChestsManager.h"
#include "rewards/PanelInfoChest.h"
#include "tests/leagues/ArenaFixture.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace arena_test {
namespace {

bool Grey(const UISpriteMOD* icon) {
    return icon->color().r < 0.9f;
}

class ArenaLadderTest : public ArenaTest {
  protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // Set after the base set-up, which provides gm, and before a test opens the menu.
        gm->standardMemory = true;
    }
    // Goes through the match tab's button, so the menu must be open already. The two seconds let
    // the screen appear and its scrolling settle. Returns null when no screen was made, which is
    // why callers assert on the result before using it.
    PanelArenaScroll* Open() {
        PanelMatch::Instance()->OnStadium();
        Run(2.0);
        return PanelArenaScroll::isValid() ? PanelArenaScroll::Instance() : nullptr;
    }
    // Where the row sits in the clipped list, 0 being its middle.
    static float ShownAt(const PanelArenaScroll& screen, const engine::GameObject& row) {
        // Scrolling moves the list's object while the rows keep their places in it, so the sum is
        // the row's place on show: a row at -300 in a list moved up by 300 gives 0.
        return screen.scrollView->gameObject()->localPosition().y + row.localPosition().y;
    }
};

TEST_F(ArenaLadderTest, ScrollsToThePlayersRowHighlightsItAndGreysTheRowsAbove) {
    // The first grey index is a bound: rows from it upwards are grey, so a value one past the last
    // row means that none is. For stadium 3 without a division, stadiums 4 and 5 and all four
    // divisions are grey.
    struct Case {
        int32_t stadium;
        int32_t division;
        int32_t firstGreyStadium;   // 6: none
        int32_t firstGreyDivision;  // 4: none
    };
    OpenMenu();
    // Each show of the one screen refreshes it for the player's place.
    for (const Case c : {Case{3, -1, 4, 0}, Case{5, 2, 6, 3}, Case{0, -1, 1, 0}}) {
        SCOPED_TRACE("stadium " + std::to_string(c.stadium) + ", division " + std::to_string(c.division));
        // The place is set before the screen opens, because showing is what refreshes the rows.
        // The cases go up and then down the ladder, so rows must both lose their grey and get it
        // back on the same screen.
        PlaceAt(c.stadium, c.division);
        PanelArenaScroll* screen = Open();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->isShowing);
        // The sizes are asserted first because the loops below index both lists.
        ASSERT_EQ(screen->listStadiums.size(), 6u);
        ASSERT_EQ(screen->listDivisions.size(), 4u);
        for (int32_t i = 0; i < 6; ++i) {
            const StadiumItem& row = *screen->listStadiums[static_cast<size_t>(i)];
            // A player in a division has two highlighted rows: for stadium 5 and division 2, both
            // stadium row 5 and division row 2 are marked.
            EXPECT_EQ(row.backPanel->activeSelf(), i == c.stadium) << "stadium row " << i;
            EXPECT_EQ(Grey(row.iconStadium.get()), i >= c.firstGreyStadium) << "stadium row " << i;
        }
        for (int32_t j = 0; j < 4; ++j) {
            const DivisionItem& row = *screen->listDivisions[static_cast<size_t>(j)];
            EXPECT_EQ(row.backPanel->activeSelf(), j == c.division) << "division row " << j;
            EXPECT_EQ(Grey(row.iconDivision.get()), j >= c.firstGreyDivision) << "division row " << j;
        }
        // The list scrolls to the division row when there is one, otherwise to the stadium row.
        const engine::GameObject* target =
            c.division < 0 ? screen->listStadiums[static_cast<size_t>(c.stadium)]->gameObject()
                           : screen->listDivisions[static_cast<size_t>(c.division)]->gameObject();
        EXPECT_EQ(screen->ScrollTarget(), target);
        // The bottom row cannot come to the middle: the list stops at its end, with the row in view.
        const float limit = c.stadium == 0 && c.division < 0 ? 480.0f : 2.0f;
        EXPECT_LT(std::abs(ShownAt(*screen, *target)), limit);
        // The screen has to be closed fully before the next case, so that opening it again counts
        // as a new show.
        screen->OnClose();
        Run(1.0);
        EXPECT_FALSE(screen->isShowing);
    }
}

// The fixture calls this stadium "Stadium 2", yet its name label reads "Harbour Park", so the name
// does not come from the stadium's stats. Row 0 shows "Tutorial" in place of a number.
TEST_F(ArenaLadderTest, RowTextsNameTheStadiumsAndDivisionsAndFollowTheLanguage) {
    PlaceAt(1, -1);
    OpenMenu();
    PanelArenaScroll* screen = Open();
    ASSERT_NE(screen, nullptr);
    const StadiumItem& tutorial = *screen->listStadiums[0];
    const StadiumItem& second = *screen->listStadiums[2];
    const DivisionItem& division = *screen->listDivisions[1];
    EXPECT_EQ(tutorial.labStadiumNumber->text(), "Tutorial");
    EXPECT_EQ(second.labStadiumNumber->text(), "Stadium 2");
    EXPECT_EQ(second.labName->text(), "Harbour Park");
    EXPECT_EQ(second.labCups->text(), "+400");
    // Stadium 2 unlocks cards 5 and 6 in the fixture.
    EXPECT_EQ(second.listCardsUnlocks.size(), 2u);
    // Four divisions: the lowest is number 4.
    EXPECT_EQ(division.labDivisionNumber->text(), "Division 3");
    EXPECT_EQ(division.labName->text(), "Bronze");
    // Division j starts at 2500 + 300 * j cups, so index 1 shows 2800.
    EXPECT_EQ(division.labCups->text(), "+2800");

    // The language is stored, made active and then announced, in that order. The checks after it
    // use the same row references, so the open rows must change their texts in place, without a
    // new show.
    prefs->SetString(GameManager::kKeyCurrentLanguage, "es");
    gm->ActiveLanguage();
    EventsManager::CastChangeLanguage();
    EXPECT_EQ(second.labStadiumNumber->text(), "Estadio 2");
    EXPECT_EQ(division.labDivisionNumber->text(), "División 3");
    EXPECT_EQ(division.labName->text(), "Bronce");
}

// The player is in division 0 of a running season that ends 90 seconds after the fixture's clock.
// Reaching that moment must close the ladder and leave the end-of-season popup in its place.
TEST_F(ArenaLadderTest, TheCountdownReachingZeroClosesTheScreenAndOpensTheEndOfTheSeason) {
    // Registered before the menu opens, so the popup can be created from this path when the season
    // ends. The test only checks that it exists, not what it shows.
    PanelTransitions::RegisterEmptyTemplate<PanelFinishSeason>(PanelFinishSeason::kTemplatePath,
                                                               PanelTransitions::TypeTransitions::None);
    PlaceAt(5, 0);
    player->pSeason(3);
    player->max_cups_season = 2600;
    player->seasonFinishDate = kNow + std::chrono::seconds(90);
    OpenMenu();
    PanelArenaScroll* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->containerInfoSeason->activeSelf());
    EXPECT_EQ(screen->labBestScore->text(), "2600");
    EXPECT_EQ(screen->labReset->text(), CorvathUtils::FormatTime(std::chrono::seconds(90)));
    // The clock hand ticks once a second while the screen shows.
    const float hand = screen->clockTime->localRotation();
    Run(2.0);
    EXPECT_NE(screen->clockTime->localRotation(), hand);
    // Two seconds of frames have run, but the server clock has not been moved, so the season still
    // has its 90 seconds left.
    EXPECT_FALSE(PanelFinishSeason::isValid());

    // Moves the clock exactly to the finish date: zero seconds left already counts as ended.
    version->currentTime = kNow + std::chrono::seconds(90);
    Run(0.5);
    EXPECT_FALSE(screen->isShowing);
    EXPECT_TRUE(PanelFinishSeason::isValid()) << "the match tab's end-of-season check opened the popup";
}

// The season ended five seconds ago, but the best score of 2400 is below the first division's 2500
// and the player has no division, so neither the box nor the closing applies.
TEST_F(ArenaLadderTest, BelowTheFirstDivisionTheSeasonBoxIsHidden) {
    PlaceAt(2, -1);
    player->pSeason(3);
    player->max_cups_season = 2400;
    player->seasonFinishDate = kNow - std::chrono::seconds(5);
    OpenMenu();
    PanelArenaScroll* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->containerInfoSeason->activeSelf());
    Run(0.5);
    EXPECT_TRUE(screen->isShowing) << "an ended season the player never reached closes nothing";
}

// A row passes its own index on: stadium row 3 leads to stadium info 3, while a division row opens
// the chest info with the division's index and the season chest.
TEST_F(ArenaLadderTest, RowButtonsOpenTheStadiumsInfoAndTheChestInfoOfTheirStadiumOrDivision) {
    auto* chests = gm->gameObject()->AddComponent<ChestsManager>();
    Frame(menu_test::kFrame);
    // Chest type k gives k commons, 1 rare and k % 2 epics (and a legendary, which is not counted) at
    // stadium 3; nothing elsewhere.
    chests->chests.resize(ChestsManager::kChestTypes);
    for (int32_t k = 0; k < ChestsManager::kChestTypes; ++k) {
        chests->chests[static_cast<size_t>(k)].idChest = k;
        // One arena entry per stadium. Only index 3 gets amounts, so reading the wrong stadium
        // would show up in the labels.
        chests->chests[static_cast<size_t>(k)].arenas.resize(6);
        ChestsManager::CardsItem& cards = chests->chests[static_cast<size_t>(k)].arenas[3].cards;
        cards.commons.amount = k;
        cards.rares.amount = 1;
        cards.epics.amount = k % 2;
        // Deliberately not zero: if legendaries were counted, each label would be 5 too high.
        cards.legendary.amount = 5;
    }
    // The row in the middle of the list takes the finger's tap.
    PlaceAt(3, -1);
    OpenMenu();
    PanelArenaScroll* screen = Open();
    ASSERT_NE(screen, nullptr);
    Tap(screen->listStadiums[3]->gameObject());
    Run(0.5);
    PanelInfoArena& info = *screen->panelInfoArena;
    ASSERT_TRUE(info.isShowing);
    EXPECT_EQ(info.stadiumId, 3);
    EXPECT_EQ(info.labArena->text(), "Desert Bowl");
    // The fixture pays 5 * (i + 1) coins for a win, which is 20 at stadium 3.
    EXPECT_EQ(info.labVictoryGold->text(), "20");
    ASSERT_EQ(info.labChestCardAmount.size(), 9u);
    // Commons, one rare and the odd types' epic are added up: type 2 shows x3 and type 3 shows x5.
    for (int32_t k = 0; k < ChestsManager::kChestTypes; ++k)
        EXPECT_EQ(info.labChestCardAmount[static_cast<size_t>(k)]->text(),
                  "x" + std::to_string(k + 1 + k % 2));

    info.ShowInfoChest(Structs::ChestType::Gold);
    Run(0.5);
    PanelInfoChest& chest = *screen->panelInfoChest;
    EXPECT_TRUE(chest.isShowing);
    EXPECT_TRUE(chest.fromArena);
    EXPECT_EQ(chest.arena, 3);
    EXPECT_EQ(chest.chestType, Structs::ChestType::Gold);
    // The chest info was opened from the arena info, so it is closed first.
    chest.OnClose();
    info.OnClose();
    Run(0.5);

    screen->listDivisions[1]->ShowInfoChest();
    Run(0.5);
    EXPECT_TRUE(chest.isShowing);
    // Here arena holds the division index 1, not a stadium, so it has to be read together with the
    // chest type.
    EXPECT_EQ(chest.arena, 1);
    EXPECT_EQ(chest.chestType, Structs::ChestType::Season);
}

// Checks the three ways the icon gets its place: from the player when it is created, from the
// stadium event, and from a direct call. A division of -1 hides the badge.
TEST_F(ArenaLadderTest, TheStadiumIconFollowsTheStadiumAndShowsTheDivisionBadgeOnlyInADivision) {
    OpenMenu();
    PlaceAt(3, -1);
    StadiumIcon* icon = StadiumIcon::Create(menu->panelMenu->gameObject(), 120, 5);
    EXPECT_EQ(icon->iconStadium->spriteName(), "stadium03_icon");
    EXPECT_FALSE(icon->iconDivision->gameObject()->activeSelf());
    // The player's own place stays at stadium 3, so the new sprites can only come from the event's
    // arguments.
    EventsManager::CastChangeStadium(5, 2);
    EXPECT_EQ(icon->iconStadium->spriteName(), "stadium05_icon");
    EXPECT_TRUE(icon->iconDivision->gameObject()->activeSelf());
    EXPECT_EQ(icon->iconDivision->spriteName(), "SeasonIcon02");
    icon->ChangeStadium(4, -1);
    EXPECT_FALSE(icon->iconDivision->gameObject()->activeSelf());
}

}  // namespace
}  // namespace arena_test
