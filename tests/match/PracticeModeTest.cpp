// Practice on one device: starting it opens the versus screen and connects (not under maintenance), the
// match screen's leave button shows only in practice, the cancel answer keeps
// the match going, and leaving sends the leave-practice event, after which the authority's final score
// ends the match.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/Log.h"
#include "match/PanelMatchmaking.h"
#include "match/PracticeMode.h"
#include "tests/match/HudFixture.h"

namespace match_test {
namespace {

class PracticeModeTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        practice = gameManager->gameObject()->AddComponent<PracticeMode>();
        Frame();
    }
    PracticeMode* practice = nullptr;
};

TEST_F(PracticeModeTest, TheLeaveButtonShowsOnlyInPractice) {
    for (auto type : {Structs::MatchOpponentType::Practice, Structs::MatchOpponentType::Normal}) {
        director->matchOpponentType = type;
        StartMatch(type == Structs::MatchOpponentType::Practice);
        EXPECT_EQ(hud->buttonEndPractice->activeSelf(), type == Structs::MatchOpponentType::Practice);
    }
    EXPECT_EQ(gameManager->practiceMode.get(), practice);
}

TEST_F(PracticeModeTest, StartingPracticeOpensTheVersusScreenAndConnects) {
    PanelMatchmaking* screen = PanelMatchmaking::Create(uiRoot->gameObject());
    engine::LogCapture log;
    practice->InitMatch();
    EXPECT_EQ(director->matchOpponentType, Structs::MatchOpponentType::Practice);
    EXPECT_TRUE(screen->isShowing);
    // There is no room service here: the connection is tried and fails.
    EXPECT_TRUE(log.Contains("NetworkDirector.Connect"));

    gameManager->isInMaintenance = true;
    director->matchOpponentType = Structs::MatchOpponentType::Normal;
    screen->Hide(true, 0.0f);
    practice->InitMatch();
    EXPECT_EQ(director->matchOpponentType, Structs::MatchOpponentType::Normal);
    EXPECT_FALSE(screen->isShowing);
}

TEST_F(PracticeModeTest, CancelKeepsPlayingAndLeavingSendsTheLeaveThatTheFinalScoreEnds) {
    director->matchOpponentType = Structs::MatchOpponentType::Practice;
    authority.Connect();
    StartMatch(true);
    authority.SendTurnState(authority.FirstTurn(1));
    const size_t before = authority.Sent().EventCodes().size();
    practice->ExitNot();
    Frames(3);
    EXPECT_EQ(authority.Sent().EventCodes().size(), before);
    EXPECT_EQ(director->gameState, Structs::GameState::StrategyPhase);

    practice->ExitYes();
    const std::vector<uint8_t> codes = authority.Sent().EventCodes();
    ASSERT_EQ(codes.size(), before + 1);
    EXPECT_EQ(codes.back(), 15);
    authority.SendFinalScore(0, 0);
    Frames(3);
    EXPECT_EQ(director->gameState, Structs::GameState::FinishGame);
}

}  // namespace
}  // namespace match_test
