// The versus screen on the manual clock: who may cancel, the one leave however many cancels arrive and its
// bounded wait, the reel that never shows the same picture twice in a row, and the match begun that stops
// the reel on the opponent (on the opponent's social-network picture when it comes within 4 s) and starts
// the preparation.
#include <gtest/gtest.h>

#include <string>

#include "core/EventsManager.h"
#include "core/ServiceHooks.h"
#include "engine/Log.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "match/PanelMatchmaking.h"
#include "social/CrestCustomizer.h"
#include "tests/support/MatchFixture.h"

namespace match_test {
namespace {

using State = Structs::GameState;

// Drives one versus screen through Show, a cancel or a scripted match start, and reads the result
// back from its labels, sprites and crests. The screen, the profile, the director and the scripted
// room are shared through the fixture, so a test sets profile fields before Show, which reads
// them. The opponent's properties are set after Connect and before StartMatch, so they are in
// place when the reel stops and the opponent is revealed.
class MatchmakingScreenTest : public testing_support::MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        // The base SetUp has to run first: uiRoot and director come from it.
        screen = PanelMatchmaking::Create(uiRoot->gameObject());
        director->gameState = State::Matchmaking;
    }
    // Counts lines, not occurrences: a line holding the fragment twice still adds one.
    int Count(const engine::LogCapture& log, const std::string& fragment) const {
        int n = 0;
        for (const auto& line : log.Lines()) n += line.second.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }

    // Not owned here: SetUp creates it under uiRoot for each test, and no test deletes it.
    PanelMatchmaking* screen = nullptr;
};

// The same screen is shown again for each case, so Show has to work out the button afresh. The
// cancellable case comes last and would fail if the disabled state of the first two stuck.
TEST_F(MatchmakingScreenTest, TheFirstMatchAndTutorialRoomsCannotBeCancelled) {
    const struct {
        int32_t wins;
        Structs::MatchOpponentType type;
        bool cancel;
    } cases[] = {{1, Structs::MatchOpponentType::Normal, false},
                 {5, Structs::MatchOpponentType::Tutorial, false},
                 {5, Structs::MatchOpponentType::Normal, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wins);
        profile->stats_matchs_wins = c.wins;
        director->matchOpponentType = c.type;
        screen->Show(0.0f);
        EXPECT_EQ(screen->cancelEnabled(), c.cancel);
        // Comparing two booleans checks both directions: the label reads "Tú" exactly when the
        // match cannot be cancelled, and something else when it can.
        EXPECT_EQ(screen->labNickP1->text() == "Tú", !c.cancel);
        EXPECT_EQ(screen->labNickP2->text(), "???????");
    }
}

// The club object keeps shape 6 and colour 2 in both cases, so current_club alone decides. The
// case without a club runs second, so values left over from the first would show as 6 and 2
// instead of 0 and 0.
TEST_F(MatchmakingScreenTest, ThePlayersCrestIsTheClubsOrNone) {
    profile->clubManager.club.idShape = 6;
    profile->clubManager.club.idColorShape = 2;
    profile->clubManager.club.idPattern = 3;
    const struct {
        int32_t club;
        int32_t shape;
        int32_t colour;
    } cases[] = {{12, 6, 2}, {-1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.club);
        profile->current_club = c.club;
        screen->Show(0.0f);
        EXPECT_EQ(screen->crestCustomMe->idCrest, c.shape);
        EXPECT_EQ(screen->crestCustomMe->idColorCrestBottom, c.colour);
        // Having no club resets the crest's ids but does not hide the crest object.
        EXPECT_TRUE(screen->crestCustomMe->gameObject()->activeSelf());
    }
}

TEST_F(MatchmakingScreenTest, TwoCancelsLeaveOnceAndTheLeaveWaitsAtMostFiveSeconds) {
    screen->Show(0.0f);
    // Capturing starts after Show, so only what the cancels log is counted.
    engine::LogCapture log;
    screen->OnCancelMatchmaking();
    // The second cancel comes through the event rather than the screen's method, so both ways in
    // must share the one leave.
    EventsManager::CastCancelInitMatch();
    EXPECT_FALSE(screen->cancelEnabled());
    EXPECT_EQ(director->gameState, State::NoGame);
    // The scripted room never confirms the leave.
    network->leaveComplete = false;
    Frames(135);  // 4.5 s
    EXPECT_TRUE(screen->isShowing);
    // At 30 frames a second this adds 2 s to the 4.5 s already waited. The 6.5 s total is past the
    // five-second limit, so the screen must have closed without a confirmation.
    Frames(60);
    EXPECT_FALSE(screen->isShowing);
    EXPECT_EQ(Count(log, "Ninguna sala"), 1);
}

TEST_F(MatchmakingScreenTest, TheReelNeverRepeatsThePreviousPicture) {
    ImageBlurMatchmaking* reel = screen->imageFBOpp.get();
    // No valid index equals -1, so the first draw is free to be any picture.
    int last = -1;
    // With three pictures, independent even draws would avoid a repeat 199 times running with a
    // chance of (2/3)^199, so 200 draws expose a reel that merely picks at random.
    for (int i = 0; i < 200; ++i) {
        const int next = reel->NextImage(3);
        ASSERT_NE(next, last);
        ASSERT_GE(next, 0);
        ASSERT_LT(next, 3);
        last = next;
    }
}

TEST_F(MatchmakingScreenTest, TheBegunMatchStopsTheReelOnTheOpponentAndStartsThePreparation) {
    screen->Show(0.0f);
    authority.Connect();
    authority.SetPlayerProperty(2, "name", "Bob");
    authority.SetPlayerProperty(2, "flag", "4");
    authority.SetPlayerProperty(2, "league", "gold");  // no number: the default frame
    authority.SetPlayerProperty(2, "idclub", "12");
    authority.SetPlayerProperty(2, "ids", "3");
    authority.SetPlayerProperty(2, "idcs", "5");
    // A planted name shows that the reveal really writes the default frame instead of leaving the
    // sprite untouched.
    screen->overProfileOpp->spriteName("stale");
    EXPECT_FALSE(screen->crestCustomOpp->gameObject()->activeSelf());
    authority.StartMatch(false);
    // Cancelling ends as soon as the match begins, before the reel has stopped on the opponent.
    EXPECT_FALSE(screen->cancelEnabled());
    ASSERT_TRUE(StepUntil([&] { return screen->labNickP2->text() == "Bob"; }, 600));
    EXPECT_EQ(screen->flagP2->spriteName(), "flag (4)");
    EXPECT_EQ(screen->overProfileOpp->spriteName(), "LeagueProfile00");
    EXPECT_TRUE(screen->crestCustomOpp->gameObject()->activeSelf());
    EXPECT_EQ(screen->crestCustomOpp->idCrest, 3);
    EXPECT_EQ(screen->crestCustomOpp->idColorCrestTop, 5);
    EXPECT_EQ(screen->imageFBOpp->phase, ImageBlurMatchmaking::PhaseMatchmaking::None);
    // The reveal and the preparation are separate steps: the routine is still idle when the name
    // appears, and by the time it runs the screen has closed.
    EXPECT_FALSE(director->startMatchRoutine.IsRunning());
    ASSERT_TRUE(StepUntil([&] { return director->startMatchRoutine.IsRunning(); }, 400));
    EXPECT_FALSE(screen->isShowing);
}

// A device too slow for the room: the whole match is played while its versus screen is up. The turns it
// held are applied before the final score, so it ends on the room's turn and score, and the screen then
// starts no preparation.
TEST_F(MatchmakingScreenTest, AMatchPlayedOutDuringTheVersusScreenEndsThereWithTheRoomsTurns) {
    screen->Show(0.0f);
    authority.Connect();
    authority.StartMatch(false);
    using Turn = testing_support::ScriptedAuthority::TurnState;
    Turn first = authority.FirstTurn(1);
    authority.SendTurnStateAfterGoal(first);
    authority.SendTurnStateAfterGoal(authority.NextTurn());
    // Both turns wait in the queue because the director is still in Matchmaking. The final score
    // then empties it, and numberGlobalTurn reaches 2.
    EXPECT_EQ(network->HeldMessages(), 2u);
    EXPECT_EQ(director->gameState, State::Matchmaking);
    authority.SendFinalScore(1, 0);
    EXPECT_EQ(network->HeldMessages(), 0u);
    EXPECT_EQ(director->numberGlobalTurn, 2);
    ASSERT_TRUE(StepUntil([&] { return director->gameState == State::FinishGame; }, 60));
    ASSERT_TRUE(StepUntil([&] { return !screen->isShowing; }, 1000));
    // A further second of frames gives a late preparation the chance to show itself.
    Frames(30);
    EXPECT_FALSE(director->startMatchRoutine.IsRunning());
    EXPECT_EQ(director->gameState, State::FinishGame);
}

TEST_F(MatchmakingScreenTest, TheReelStopsOnTheOpponentsPictureWhenItComesInTime) {
    // A copy of the hooks, put back at the end because the lambdas below capture this test's
    // locals by reference.
    const core::ServiceHooks kept = core::Services();
    auto own = std::make_shared<engine::Texture2D>("own", 2, 2);
    auto opp = std::make_shared<engine::Texture2D>("opp", 2, 2);
    std::shared_ptr<engine::Texture2D> held;
    std::vector<std::string> asked;
    int framesToArrive = 0;
    core::Services().ownPicture = [&] { return own; };
    core::Services().opponentPicture = [&] { return held; };
    core::Services().askOpponentPicture = [&](const std::string& id) {
        asked.push_back(id);
        // Asking drops the picture held so far, so one from an earlier request cannot pass for the
        // new opponent's.
        held = nullptr;
    };
    EventsManager::OnUpdate.Add(this, "arrive", [&] {
        // The counter moves only once "321" has been asked for, thanks to the order of the
        // conditions. Starting at 3, it is compared as 3, 2, 1 and 0, so the picture arrives on
        // the fourth update; 1000000 outlasts the wait.
        if (!asked.empty() && asked.back() == "321" && framesToArrive-- == 0) held = opp;
    });
    const struct {
        int frames;
        bool shown;
    } cases[] = {{3, true}, {1000000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        // Without this, the "321" left from the previous case would start the countdown before
        // this match begins.
        asked.clear();
        framesToArrive = c.frames;
        screen->Show(0.0f);
        EXPECT_EQ(screen->imageFBMe->runtimeTexture(), own);
        ASSERT_EQ(asked, std::vector<std::string>{""}) << "the last opponent's picture is dropped";
        authority.Connect();
        authority.SetPlayerProperty(2, "name", "Bob");
        authority.SetPlayerProperty(2, "fb", "321");
        authority.StartMatch(false);
        ASSERT_TRUE(StepUntil([&] { return screen->labNickP2->text() == "Bob"; }, 600));
        EXPECT_EQ(asked.back(), "321");
        ImageBlurMatchmaking* reel = screen->imageFBOpp.get();
        // A negative index would turn into a huge one in the cast below, so the test stops here
        // first.
        ASSERT_GE(reel->idImageStop(), 0);
        engine::UISprite* stopped = reel->listImages[static_cast<size_t>(reel->idImageStop())].get();
        EXPECT_EQ(stopped->runtimeTexture(), c.shown ? opp : nullptr);
        if (!c.shown) EXPECT_EQ(stopped->spriteName(), "ImageNoFB");
        // The next case calls Show again, so this one runs until the screen has closed.
        ASSERT_TRUE(StepUntil([&] { return !screen->isShowing; }, 400));
    }
    EventsManager::OnUpdate.Remove(this, "arrive");
    core::Services() = kept;
}

}  // namespace
}  // namespace match_test
