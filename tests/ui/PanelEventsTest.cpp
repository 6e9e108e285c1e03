// The events tab on the real menu: its practice button starts a practice match against the bot through
// the match tab's road, and stays hidden while the menu walkthrough is under way.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "match/GameDirector.h"
#include "match/PanelMatchmaking.h"
#include "menu/BottomButtons.h"
#include "menu/ButtonMainBottom.h"
#include "social/PanelEvents.h"
#include "tests/ui/MenuFixture.h"

namespace menu_test {
namespace {

TEST_F(MenuTest, ThePracticeButtonOfTheEventsTabStartsAPracticeMatchOnceTheWalkthroughIsOver) {
    gm->tutorialMenuActive = true;
    OpenMenu();
    PanelEvents* events = screens->panelEvents.get();
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(events->buttonPractice);
    EXPECT_FALSE(events->buttonPractice->activeSelf());

    gm->tutorialMenuActive = false;
    Run(0.2);
    ASSERT_TRUE(events->buttonPractice->activeSelf());
    Tap(menu->panelMenu->bottomButtons->buttonEvents->gameObject());
    Run(1.0);
    Tap(events->buttonPractice.get());
    Run(0.5);
    GameDirector* director = GameDirector::Current();
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(director->matchOpponentType, Structs::MatchOpponentType::Practice);
    EXPECT_EQ(director->gameState, Structs::GameState::Matchmaking);
    ASSERT_TRUE(PanelMatchmaking::isValid());
    EXPECT_TRUE(PanelMatchmaking::Instance()->isShowing);
    EXPECT_TRUE(gm->practiceMode);
}

}  // namespace
}  // namespace menu_test
