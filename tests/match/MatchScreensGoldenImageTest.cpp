// The match screens drawn from the shipped atlases with SDL's dummy driver and the software renderer,
// compared pixel by pixel with committed PNGs: a practice match mid-turn (badges, banner, turns bar, the
// local time bar counting down, the hand and the elixir bar) and the result screen of a won match.
//
// To regenerate the golden images after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/match_tests
//   --gtest_filter='MatchScreensGolden*'
// then look at tests/match/golden/*.png before committing them.
#include <gtest/gtest.h>

#include <string>

#include "core/CorvathUtils.h"
#include "core/DeckSlots.h"
#include "engine/ui/UIResources.h"
#include "match/PanelGameover.h"
#include "match/PanelGameoverTemplate.h"
#include "match/TurnTimeBar.h"
#include "tests/match/HudFixture.h"
#include "tests/support/GoldenImage.h"

namespace match_test {
namespace {

const std::string kGolden = std::string(KICKVALE_TEST_DIR) + "/match/golden/";

class MatchScreensGoldenImageTest : public HudTest {
  protected:
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.screenWidth = 540;
        c.screenHeight = 960;
        return c;
    }
    void SetUp() override {
        HudTest::SetUp();
        // A screen built now draws from the loaded atlases; it replaces the fixture's.
        engine::UIResources::LoadAll(std::string(KICKVALE_DATA_DIR) + "/ui");
        engine::GameObject::Destroy(hud->gameObject());
        Frame();
        hud = PanelGameTemplate::Create(uiRoot->gameObject());
        ASSERT_NE(hud, nullptr);
        badge1 = hud->uiPlayer1.get();
        badge2 = hud->uiPlayer2.get();
        cardBar = hud->uiCardGameManager.get();
        Frame();
        CorvathUtils::SetRandomSeed(3);
        DeckSlots deck;
        deck.listCards = {2, 9, 13, 6, 20, 22, 5, 10};
        deck.listEmojis = {0, 4, 5, 8, 3, 12, 14, 15};
        profile->listCardsSlots = {deck};
        profile->deckselected = 0;
        profile->stats_matchs_wins = 12;
        profile->stats_total_matches = 20;
        profile->idflag = 3;
    }
};

TEST_F(MatchScreensGoldenImageTest, APracticeMatchMidTurnMatchesTheCommittedImage) {
    director->matchOpponentType = Structs::MatchOpponentType::Practice;
    // The practice bot's emote personality is drawn from the wall clock: its bubbles stay muted.
    PanelGame::muteExpressions(true);
    authority.Connect();
    StartMatch(true);
    Side(2)->playerName = "Coach";
    hud->uiCardGameManager->ShowContainerCards();
    hud->ShowInfoUIPlayer();
    Frames(60);
    hud->uiCardGameManager->SetPosInitCard();
    Turn t = TurnOf(3, 1, Structs::ExtendedState::Normal, 12, 8.0);
    authority.SendTurnState(t);
    Side(1)->currentElixir(7.0f);
    Side(1)->goals = 1;
    badge1->ForceScore(1);
    // Into the countdown: the bar is full and draining.
    Frames(75);
    // The scripted turn states carry no snapshot; the picture shows the devices in step.
    hud->UpdateChecksum(true);
    // Only the screen is drawn: the pitch is put away.
    scene->gameObject()->SetActive(false);
    Frame();
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960, kGolden + "practice_match.png");
}

TEST_F(MatchScreensGoldenImageTest, TheResultOfAWonMatchMatchesTheCommittedImage) {
    PanelGameover* screen = PanelGameoverTemplate::Create(uiRoot->gameObject());
    ASSERT_NE(screen, nullptr);
    profile->show_coins = 60;
    profile->chest_slot1_type = 2;
    StartMatch();
    Side(2)->playerName = "Rival";
    Side(1)->goals = 2;
    Side(2)->goals = 1;
    hud->Hide(true, 0.0f);
    scene->gameObject()->SetActive(false);
    screen->Setup(Structs::ResultMatch::WinMe, 1);
    Frames(12 * 30);
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960, kGolden + "result_screen.png");
}

}  // namespace
}  // namespace match_test
