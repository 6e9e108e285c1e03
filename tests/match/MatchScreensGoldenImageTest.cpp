// The match screens drawn from the shipped atlases (loaded before anything is built, as the game does) with
// SDL's dummy driver and the software renderer, compared pixel by pixel with committed PNGs: a practice
// match mid-turn (badges, banner, turns bar, the local time bar counting down, the hand and the elixir bar),
// the same match in its first turn over the pitch with its caps and ball made from their templates by the
// match director, the result screen of a won match, and the recover-cups offer over a lost one.
//
// To regenerate the golden images after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/match_tests
//   --gtest_filter='MatchScreensGolden*'
// then look at tests/match/golden/*.png before committing them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/CorvathUtils.h"
#include "core/DeckSlots.h"
#include "engine/particles/ParticleSystem.h"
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
    bool LoadsShippedAtlases() const override { return true; }
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.screenWidth = 540;
        c.screenHeight = 960;
        return c;
    }
    void SetUp() override {
        HudTest::SetUp();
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

    // A practice match against the bot, its screen up with the hand dealt.
    void StartPractice() {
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
    }

    // The result screen of a finished match with that score, alone on the screen; false without one.
    bool ShowResult(Structs::ResultMatch result, int32_t idSlot, int32_t goalsMe, int32_t goalsOpp) {
        PanelGameover* screen = PanelGameoverTemplate::Create(uiRoot->gameObject());
        if (!screen) return false;
        StartMatch();
        Side(2)->playerName = "Rival";
        Side(1)->goals = goalsMe;
        Side(2)->goals = goalsOpp;
        hud->Hide(true, 0.0f);
        scene->gameObject()->SetActive(false);
        screen->Setup(result, idSlot);
        return true;
    }
};

TEST_F(MatchScreensGoldenImageTest, APracticeMatchMidTurnMatchesTheCommittedImage) {
    StartPractice();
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

TEST_F(MatchScreensGoldenImageTest, APracticeMatchInItsFirstTurnDrawsItsCapsAndBall) {
    StartPractice();
    authority.SendTurnState(TurnOf(1, 1, Structs::ExtendedState::Normal, 19, 15.0));
    // Into the first turn, the kick-off banner still up.
    Frames(150);
    hud->UpdateChecksum(true);
    // The auras' particles draw from a shared generator whose state depends on what ran before.
    uint64_t seed = 1;
    for (engine::ParticleSystem* ps : engine::ParticleSystem::ActiveSystems()) {
        ps->Clear();
        ps->SetRandomSeed(seed++);
    }
    Frames(3);
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960, kGolden + "practice_pitch.png");
}

TEST_F(MatchScreensGoldenImageTest, TheResultOfAWonMatchMatchesTheCommittedImage) {
    profile->show_coins = 60;
    profile->chest_slot1_type = 2;
    ASSERT_TRUE(ShowResult(Structs::ResultMatch::WinMe, 1, 2, 1));
    Frames(12 * 30);
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960, kGolden + "result_screen.png");
}

TEST_F(MatchScreensGoldenImageTest, TheRecoverCupsOfferOverALostMatchMatchesTheCommittedImage) {
    data->gameplayStat.popupCups = 100;
    profile->stats_goal_favor = 40;
    ASSERT_TRUE(ShowResult(Structs::ResultMatch::WinOpp, 0, 0, 2));
    // The offer comes once the goals are counted up.
    director->cupsToLose(25);
    Frames(12 * 30);
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960, kGolden + "result_recover_cups.png");
}

}  // namespace
}  // namespace match_test
