// The drill's victory screen and its hand-over to the menu on a manual clock: the progress shown, the
// forced hand-over on a hidden screen, the fixed victory, and the wait for the menu's directors with its
// time limit.
#include <gtest/gtest.h>

#include <string>

#include "core/SplashDirector.h"
#include "core/StartupHooks.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "match/PanelGameoverTutorial.h"
#include "tests/ui/MenuFixture.h"
#include "tutorial/TutorialMenuDirector.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

// An empty component that gives ForceGoHome something other than the screen to run its routine on,
// as the screen may be inactive.
class Runner : public engine::Component {};

class VictoryHandOverTest : public menu_test::MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The hooks are global, so they are copied before being replaced.
        saved = core::Startup();
        core::Startup().setupMenu = [this] { ++menuSetUps; };
        core::Startup().initTutorialMenu = [this] { ++walkthroughInits; };
        core::Startup().tapPlayMatch = [this] { ++playPresses; };
        // The drill: a UI root with the victory screen, and the director's object that runs the hand-over.
        engine::SceneManager::RegisterScene(SplashDirector::kTutorialScene, [this](engine::Scene&) {
            auto* root = engine::GameObject::Create("UI Root (drill)")->AddComponent<engine::UIRoot>();
            root->manualWidth = 1080;
            root->manualHeight = 1920;
            root->gameObject()->AddComponent<engine::UIPanel>();
            screen = PanelGameoverTutorial::Create(root->gameObject());
            runner = engine::GameObject::Create("TutorialGameDirector")->AddComponent<Runner>();
        });
        engine::SceneManager::LoadSceneAsync(SplashDirector::kTutorialScene);
        // The scene is loaded asynchronously, and screen and runner are filled in by its builder,
        // so neither can be used until some frames have run.
        Run(0.1);
        ASSERT_TRUE(screen);
    }
    void TearDown() override {
        // Restored first: the replaced hooks capture this fixture and must not outlive it.
        core::Startup() = saved;
        MenuTest::TearDown();
    }
    // A menu scene whose directors register (or not).
    void MenuWith(bool walkthrough) {
        // The flag is captured by value, because the builder runs when the menu is loaded, long
        // after this call has returned.
        engine::SceneManager::RegisterScene(SplashDirector::kMenuScene, [walkthrough](engine::Scene&) {
            engine::GameObject* o = engine::GameObject::Create("MenuDirector");
            if (walkthrough) o->AddComponent<TutorialMenuDirector>();
        });
    }
    // A scene counts as loaded for as long as it can be found by name, whether or not it is the
    // active one.
    [[nodiscard]] static bool Loaded(const char* scene) {
        return engine::SceneManager::GetSceneByName(scene) != nullptr;
    }

    core::StartupHooks saved;
    engine::Ref<PanelGameoverTutorial> screen;
    engine::Ref<Runner> runner;
    int menuSetUps = 0, walkthroughInits = 0, playPresses = 0;
};

TEST_F(VictoryHandOverTest, TheProgressShowsTheBarAndTheWholePercentAboveIt) {
    EXPECT_EQ(PanelGameoverTutorial::ProgressText(0.0f), "0%");
    EXPECT_EQ(PanelGameoverTutorial::ProgressText(100.0f), "100%");
    // Progress runs from 0 to 100 and the bar from 0 to 1, so 45.6 sets the bar to 0.456 and reads
    // 46%, not a truncated 45%.
    screen->finalProgress = 0.456f * 100.0f;
    screen->UpdateProgress();
    EXPECT_NEAR(screen->sliderProgress->value(), 0.456f, 1e-6f);
    EXPECT_EQ(screen->labProgress->text(), "46%");
}

TEST_F(VictoryHandOverTest, AForcedHandOverShowsTheHiddenScreenAtOnceWithItsLoadingOverlay) {
    MenuWith(true);
    ASSERT_FALSE(screen->gameObject()->activeSelf());
    // Read before the hand-over, so an entrance that moved the card would be noticed.
    const float cardX = screen->containerPlayer[0]->localPosition().x;
    screen->ForceGoHome(runner.get());
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(screen->panel->alpha(), 1.0f);
    EXPECT_TRUE(screen->panelLoading->gameObject()->activeSelf());
    Run(0.2);
    // No entrance: the player cards stay where they wait.
    EXPECT_FLOAT_EQ(screen->containerPlayer[0]->localPosition().x, cardX);
    EXPECT_EQ(screen->labProgress->text(), "0%");
}

TEST_F(VictoryHandOverTest, ADrawLightsNeitherSideButKeepsTheFixedScoreCoinsAndChest) {
    // The score stays 3 to 0 and the coins +10 even for a draw; the result decides only which side
    // is lit.
    screen->Setup(Structs::ResultMatch::Tie, 2);
    Run(0.5);
    EXPECT_TRUE(screen->isShowing);
    EXPECT_FALSE(screen->lightsMe->activeSelf());
    EXPECT_FALSE(screen->lightsOpp->activeSelf());
    EXPECT_EQ(screen->labScoreMe->text(), "3");
    EXPECT_EQ(screen->labScoreOpp->text(), "0");
    EXPECT_TRUE(screen->containerCoins->activeSelf());
    EXPECT_EQ(screen->labCoins->text(), "+10");
    EXPECT_TRUE(screen->containerChest->activeSelf());
    EXPECT_FALSE(screen->containerTrophies->activeSelf());
    EXPECT_FALSE(screen->panelLoading->gameObject()->activeSelf());
    // The same screen is set up again, which has to replace the lights left by the draw.
    screen->Setup(Structs::ResultMatch::WinMe, 0);
    EXPECT_TRUE(screen->lightsMe->activeSelf());
    EXPECT_FALSE(screen->lightsOpp->activeSelf());
}

TEST_F(VictoryHandOverTest, TheMenuIsSetUpItsWalkthroughPressesPlayAndTheDrillGoes) {
    MenuWith(true);
    screen->ForceGoHome(runner.get());
    Run(1.0);
    EXPECT_EQ(walkthroughInits, 1);
    EXPECT_EQ(playPresses, 1);
    EXPECT_EQ(menuSetUps, 0);  // this menu has no menu director
    EXPECT_TRUE(Loaded(SplashDirector::kMenuScene));
    // The drill's scene is unloaded only after the menu is there, and the menu then has to be the
    // active scene.
    EXPECT_FALSE(Loaded(SplashDirector::kTutorialScene));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), SplashDirector::kMenuScene);
}

TEST_F(VictoryHandOverTest, AMenuThatNeverRegistersADirectorEndsTheWaitAfterThirtySeconds) {
    // The menu scene loads, but nothing in it registers as a director, so only the time limit can
    // end the wait.
    MenuWith(false);
    screen->Setup(Structs::ResultMatch::WinMe, 0);
    Run(0.5);
    screen->GoHome();
    Run(20.0);
    // After 20 seconds the limit is not reached and the drill must still be there, although the
    // progress already reads 100%.
    EXPECT_TRUE(Loaded(SplashDirector::kTutorialScene));
    EXPECT_EQ(screen->labProgress->text(), "100%");
    // Brings the total to 31 seconds, just past the limit of 30.
    Run(11.0);
    EXPECT_FALSE(Loaded(SplashDirector::kTutorialScene));
    EXPECT_TRUE(Loaded(SplashDirector::kMenuScene));
    // The counters never go below zero, so a sum of zero means that none of the three hooks was
    // called.
    EXPECT_EQ(menuSetUps + walkthroughInits + playPresses, 0);
}

}  // namespace
