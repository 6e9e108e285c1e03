// The menu walkthrough on the real menu: where a player who left resumes and what that saves, the finish,
// the overlay's one tappable hotspot and the press of Play for the first match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/UIWidget.h"
#include "match/PanelMatchmaking.h"
#include "menu/PanelMatch.h"
#include "rewards/ChestSlot.h"
#include "social/PanelNick.h"
#include "tests/ui/MenuFixture.h"
#include "tutorial/HandTutorial.h"
#include "tutorial/PanelMenuTutorial.h"
#include "tutorial/TutorialMenuDirector.h"

namespace {

using Phase = Structs::TutorialMenuPhase;
using Step = PersistentDataObject::FTUE_STEP_NAME;

class MenuWalkthroughTest : public menu_test::MenuTest {
  protected:
    // The unfinished walkthrough and its active flag are set before the menu opens, and the
    // director and the overlay are fetched only afterwards. Two wins keep the player under the
    // five-win limit for the hint at Play.
    void SetUp() override {
        MenuTest::SetUp();
        player->tutorial_menu = 1;
        player->pStats_matchs_wins(2);
        gm->tutorialMenuActive = true;
        OpenMenu();
        walkthrough = TutorialMenuDirector::Current();
        ASSERT_NE(walkthrough, nullptr);
        overlay = PanelMenuTutorial::Instance();
        ASSERT_NE(overlay, nullptr);
    }
    // The pooled fields in the order they were queued.
    [[nodiscard]] std::vector<std::string> Pooled() const {
        // A player without a pool gives an empty list, so a test can reset the pool, act, and
        // compare the result with exactly the fields queued since.
        std::vector<std::string> keys;
        if (player->poolSaveData)
            for (const auto& pair : player->poolSaveData->listFieldsValues) keys.push_back(pair.key);
        return keys;
    }
    // Jumps straight to a phase instead of stepping there with NextPhase. The director's phase and
    // the player's stored one are set together so that they agree, then the phase is shown and
    // given half a second to come up.
    void At(Phase phase) {
        walkthrough->tutorialMenuPhase(phase);
        player->tutorial_menu_phase = static_cast<int32_t>(phase);
        walkthrough->ShowTutorialPhase();
        Run(0.5);
    }
    TutorialMenuDirector* walkthrough = nullptr;
    PanelMenuTutorial* overlay = nullptr;
};

TEST_F(MenuWalkthroughTest, APlayerWhoLeftResumesAtTheCheckpointAndOnlyAMoveIsSaved) {
    // The index is the stored phase and the value is the phase resumed at. A resume can go back or
    // forward: 4 returns to 3, while 6 moves on to 7 and 13 to 15. Phases 0, 3, 5, 7, 15 and 16
    // map to themselves.
    const int32_t checkpoint[17] = {0, 0, 3, 3, 3, 5, 7, 7, 7, 7, 7, 7, 7, 15, 15, 15, 16};
    for (int32_t stored = 0; stored <= 16; ++stored) {
        SCOPED_TRACE("stored phase " + std::to_string(stored));
        player->tutorial_menu_phase = stored;
        // Phase 16 is the finished walkthrough, so its row starts with both the player's field and
        // the active flag off, as a finish leaves them.
        player->tutorial_menu = stored == 16 ? 0 : 1;
        gm->tutorialMenuActive = stored != 16;
        // Emptied in each pass, or fields queued for an earlier stored phase would be counted for
        // this one.
        player->poolSaveData.reset();
        walkthrough->InitTutorial();
        const int32_t expected = checkpoint[stored];
        EXPECT_EQ(static_cast<int32_t>(walkthrough->tutorialMenuPhase()), expected);
        EXPECT_EQ(player->tutorial_menu_phase, expected);
        if (expected == stored) {
            EXPECT_TRUE(Pooled().empty());
        } else {
            // The comparison covers the order as well: the phase is queued first, then
            // `tutorial_menu`.
            EXPECT_EQ(Pooled(), (std::vector<std::string>{"tutorial_menu_phase", "tutorial_menu"}));
        }
    }
    // Out of range reads as its nearest end.
    player->tutorial_menu_phase = 40;
    walkthrough->InitTutorial();
    EXPECT_EQ(walkthrough->tutorialMenuPhase(), Phase::FinishTutorial);
    EXPECT_EQ(player->tutorial_menu, 0);
    EXPECT_FALSE(gm->tutorialMenuActive);
}

// A run that left the walkthrough for a later start (--play, a practice match) switched it off before the
// menu came up: resuming moves and saves the checkpoint but does not switch the walkthrough back on, so it
// never presses Play beside that run.
TEST_F(MenuWalkthroughTest, AResumeKeepsAWalkthroughTheRunSwitchedOffOff) {
    // These three phases all differ from their checkpoints (1 goes to 0, 2 to 3 and 6 to 7), so
    // each resume really moves, which the check against `stored` relies on.
    for (const int32_t stored : {1, 2, 6}) {
        SCOPED_TRACE("stored phase " + std::to_string(stored));
        player->tutorial_menu_phase = stored;
        player->tutorial_menu = 1;
        gm->tutorialMenuActive = false;
        walkthrough->InitTutorial();
        EXPECT_NE(walkthrough->tutorialMenuPhase(), Phase::FinishTutorial);
        EXPECT_NE(player->tutorial_menu_phase, stored);
        EXPECT_EQ(player->tutorial_menu, 1);
        EXPECT_FALSE(gm->tutorialMenuActive);
    }
}

TEST_F(MenuWalkthroughTest, TheFinishReleasesTheMenuAndPointsAtPlayOnlyUpToFiveWins) {
    PanelMatch* tab = screens->panelMatch.get();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->handPanel);
    // The two sides of the limit: with 5 wins the hand at Play is shown and tapping, with 6 it
    // stays hidden.
    for (const int32_t wins : {5, 6}) {
        SCOPED_TRACE(std::to_string(wins) + " wins");
        player->pStats_matchs_wins(wins);
        // The finish clears the active flag and the player's field, so each pass has to switch
        // both on again.
        gm->tutorialMenuActive = true;
        player->tutorial_menu = 1;
        walkthrough->tutorialMenuPhase(Phase::WaitChangeProfile);
        // Two steps lead from WaitChangeProfile to FinishTutorial.
        walkthrough->NextPhase(true, true);
        walkthrough->NextPhase(true, true);
        Run(0.5);
        EXPECT_EQ(walkthrough->tutorialMenuPhase(), Phase::FinishTutorial);
        EXPECT_FALSE(gm->tutorialMenuActive);
        EXPECT_EQ(player->tutorial_menu, 0);
        EXPECT_FALSE(overlay->fullCollider->activeSelf());
        EXPECT_EQ(tab->handPanel->gameObject()->activeSelf(), wins <= 5);
        EXPECT_EQ(tab->handPanel->isClicking(), wins <= 5);
    }
}

TEST_F(MenuWalkthroughTest, OnlyTheShownHotspotTakesATapAndATapBesideItDoesNothing) {
    At(Phase::TapFreeChest2);
    EXPECT_EQ(overlay->activeHotspot(), 0);
    At(Phase::TapShowDeck);
    EXPECT_EQ(overlay->activeHotspot(), 3);
    // Coming back from another phase shows that the hotspot follows the current phase and that
    // only one is active at a time.
    At(Phase::TapFreeChest2);
    ASSERT_EQ(overlay->activeHotspot(), 0);
    ASSERT_TRUE(overlay->fullCollider->activeSelf());

    // The settings button lies under the blocking collider.
    Tap(engine::GameObject::Find("ButtonSettings"));
    Run(1.0);
    EXPECT_EQ(walkthrough->tutorialMenuPhase(), Phase::TapFreeChest2);
    EXPECT_EQ(overlay->activeHotspot(), 0);
    const engine::GameObject* settings = engine::GameObject::Find("PanelSettings");
    // A settings panel that was never created counts as closed, just like one that exists but is
    // inactive.
    EXPECT_TRUE(!settings || !settings->activeInHierarchy());

    // The hotspot lies on the first chest slot; its tap advances the walkthrough 0.2 s later.
    Tap(overlay->listTaps[0].get());
    // The tapped hotspot is withdrawn at once, before the phase advances; -1 means that none is
    // active.
    EXPECT_EQ(overlay->activeHotspot(), -1);
    Run(0.3);
    EXPECT_EQ(walkthrough->tutorialMenuPhase(), Phase::TapUnlockFreeChest2);
    EXPECT_EQ(player->tutorial_menu_phase, 4);
    EXPECT_EQ(overlay->activeHotspot(), 1);
}

TEST_F(MenuWalkthroughTest, TheUnlockedChestsHandWaitsFiveSeconds) {
    At(Phase::TapOpenFreeChest2);
    EXPECT_EQ(overlay->activeHotspot(), 2);
    ASSERT_TRUE(overlay->handTutorial);
    // With the half second run inside At this makes 5.0 s, the very end of the wait, so the hand
    // is still hidden. One more second reaches 6.0 s, inside the 1.4 s tap cycle that follows the
    // wait.
    Run(4.5);
    EXPECT_FLOAT_EQ(overlay->handTutorial->handContainer->alpha(), 0.0f);
    Run(1.0);
    EXPECT_GT(overlay->handTutorial->handContainer->alpha(), 0.0f);
}

TEST_F(MenuWalkthroughTest, PressingPlayMakesStepEighteenCurrentEvenWhenPastIt) {
    for (const Step before : {Step::FinParteTutorial_1, Step::CerrarRecuento_1}) {
        SCOPED_TRACE(static_cast<int>(before));
        store->SetFtueStep(before);
        // The press in the pass before left the phase at WaitNextChest, so it is put back to
        // TapPlayMatch before each press.
        walkthrough->tutorialMenuPhase(Phase::TapPlayMatch);
        overlay->Setup();
        overlay->TapPlayMatch();
        // The press sets the step outright instead of only ever raising it, so a player already
        // past this step is taken back to it.
        EXPECT_EQ(store->currentStep, Step::InicioPartido_1);
        EXPECT_EQ(walkthrough->tutorialMenuPhase(), Phase::WaitNextChest);
        EXPECT_EQ(player->tutorial_menu_phase, 1);
        EXPECT_FALSE(overlay->fullCollider->activeSelf());
        Run(0.5);
    }
}

TEST_F(MenuWalkthroughTest, AFirstMatchThatDoesNotStartPutsTheWalkthroughBackAtPlayWithItsHint) {
    player->pStats_total_matches(1);
    overlay->TapPlayMatch();
    ASSERT_EQ(walkthrough->tutorialMenuPhase(), Phase::WaitNextChest);
    ASSERT_TRUE(PanelMatchmaking::isValid());
    // Cancelling the matchmaking stands for a match that never starts. If the phase stayed at
    // WaitNextChest, the player would be waiting for a match with no hotspot to tap.
    PanelMatchmaking::Instance()->OnCancelMatchmaking();
    Run(1.0);
    EXPECT_EQ(walkthrough->tutorialMenuPhase(), Phase::TapPlayMatch);
    EXPECT_TRUE(overlay->fullCollider->activeSelf());
    EXPECT_EQ(overlay->activeHotspot(), PanelMenuTutorial::kHotspotPlay);
}

TEST_F(MenuWalkthroughTest, BackFromTheWonFirstMatchTheResultScreensWayHomeLeadsToTheChest) {
    overlay->TapPlayMatch();
    walkthrough->NextPhase(true, true);  // the won match
    ASSERT_EQ(walkthrough->tutorialMenuPhase(), Phase::WaitGoMenu);
    ASSERT_FALSE(overlay->fullCollider->activeSelf());
    store->SetFtueStep(Step::PantallaVictoria_2);
    // Emptied just before leaving the match, so the empty list below shows that LeaveMatch moves
    // both the phase and the step without queuing a player field.
    player->poolSaveData.reset();
    walkthrough->LeaveMatch();
    EXPECT_EQ(walkthrough->tutorialMenuPhase(), Phase::TapFreeChest2);
    EXPECT_EQ(store->currentStep, Step::CierraPantallaVictoria_2);
    EXPECT_TRUE(Pooled().empty());
    EXPECT_TRUE(overlay->fullCollider->activeSelf());
    // A second way home moves nothing on.
    walkthrough->LeaveMatch();
    EXPECT_EQ(walkthrough->tutorialMenuPhase(), Phase::TapFreeChest2);
}

TEST_F(MenuWalkthroughTest, TheFifthCardFamilysCloseSkipsTheMainScreenStraightToTheNickname) {
    At(Phase::TapCloseUpgradePortero);
    player->poolSaveData.reset();
    overlay->TapCloseUpgradeVarnholt();
    EXPECT_EQ(walkthrough->tutorialMenuPhase(), Phase::WaitChangeProfile);
    // This ordinary advance queues the phase alone, whereas a resume that moves queues
    // `tutorial_menu` too.
    EXPECT_EQ(Pooled(), (std::vector<std::string>{"tutorial_menu_phase"}));
    EXPECT_EQ(player->tutorial_menu_phase, 15);
    Run(0.5);
    EXPECT_NE(overlay->activeHotspot(), 12);
    ASSERT_TRUE(PanelNick::isValid());
    EXPECT_TRUE(PanelNick::Instance()->isShowing);
    // Neither button is shown when the panel opens here, so the player cannot close it straight
    // away with Save or Close.
    EXPECT_FALSE(PanelNick::Instance()->buttonSave->activeSelf());
    EXPECT_FALSE(PanelNick::Instance()->buttonClose->activeSelf());
}

TEST_F(MenuWalkthroughTest, BackAtTheFirstPhaseWithoutAMatchPlayIsPointedOut) {
    At(Phase::TapPlayMatch);
    EXPECT_EQ(overlay->activeHotspot(), PanelMenuTutorial::kHotspotPlay);
    EXPECT_TRUE(overlay->fullCollider->activeSelf());
    // A real tap on the hotspot, where the other tests call TapPlayMatch directly, so this also
    // covers the way from the pointer to the handler.
    Tap(overlay->listTaps[PanelMenuTutorial::kHotspotPlay].get());
    EXPECT_EQ(walkthrough->tutorialMenuPhase(), Phase::WaitNextChest);
}

}  // namespace
