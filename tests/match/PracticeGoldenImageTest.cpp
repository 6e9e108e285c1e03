// A practice match in progress drawn as the game draws it: the shipped atlases loaded before anything is
// built, the pitch, its caps and ball made from their templates by the match director, the match screen
// over them; compared pixel by pixel with a committed PNG (SDL's dummy driver, the software renderer).
//
// To regenerate the golden image after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/match_tests
//   --gtest_filter='PracticeGolden*'
// then look at tests/match/golden/practice_pitch.png before committing it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/CorvathUtils.h"
#include "core/DeckSlots.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/match/HudFixture.h"
#include "tests/support/GoldenImage.h"

namespace match_test {
namespace {

const std::string kGolden = std::string(KICKVALE_TEST_DIR) + "/match/golden/practice_pitch.png";

class PracticeGoldenImageTest : public HudTest {
  protected:
    bool LoadsShippedAtlases() const override { return true; }
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.screenWidth = 540;
        c.screenHeight = 960;
        return c;
    }
};

TEST_F(PracticeGoldenImageTest, APracticeMatchInProgressDrawsItsCapsAndBall) {
    CorvathUtils::SetRandomSeed(3);
    DeckSlots deck;
    deck.listCards = {2, 9, 13, 6, 20, 22, 5, 10};
    deck.listEmojis = {0, 4, 5, 8, 3, 12, 14, 15};
    profile->listCardsSlots = {deck};
    profile->deckselected = 0;
    profile->stats_matchs_wins = 12;
    profile->stats_total_matches = 20;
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
    authority.SendTurnState(TurnOf(1, 1, Structs::ExtendedState::Normal, 19, 15.0));
    // Into the first turn, the kick-off banner still up.
    Frames(150);
    // The scripted turn states carry no snapshot; the picture shows the devices in step.
    hud->UpdateChecksum(true);
    // The auras' particles draw from a shared generator whose state depends on what ran before.
    uint64_t seed = 1;
    for (engine::ParticleSystem* ps : engine::ParticleSystem::ActiveSystems()) {
        ps->Clear();
        ps->SetRandomSeed(seed++);
    }
    Frames(3);
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960, kGolden);
}

}  // namespace
}  // namespace match_test
