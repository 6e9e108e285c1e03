// Renders the loading screen at 50 % with a tip with SDL's dummy driver and the software renderer, and
// compares it pixel by pixel with a committed PNG.
//
// To regenerate the golden image after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/core_tests
//   --gtest_filter='LoadingScreen*'
// then look at tests/core/golden/loading_screen.png before committing it.
#include <gtest/gtest.h>

#include <string>

#include "core/GameScenes.h"
#include "core/SplashDirector.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISystem.h"
#include "tests/support/GameCoreFixture.h"
#include "tests/support/GoldenImage.h"

namespace {

const std::string kGolden = std::string(KICKVALE_TEST_DIR) + "/core/golden/loading_screen.png";

class LoadingScreenGoldenImageTest : public GameCoreTest {
  protected:
    // The game's window: a phone held upright.
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.screenWidth = 540;
        c.screenHeight = 960;
        return c;
    }
};

TEST_F(LoadingScreenGoldenImageTest, HalfWayMatchesTheCommittedImage) {
    engine::UIResources::LoadAll(std::string(KICKVALE_DATA_DIR) + "/ui");
    engine->AddSystem<engine::UISystem>();
    RegisterGameScenes();
    engine::LogCapture quiet;  // started on its own, the director says it has no game manager
    engine::SceneManager::LoadSceneAsync(SplashDirector::kLoadingScene);
    Frames(2);
    auto* director = engine::GameObject::Find("SplashScreen")->GetComponent<SplashDirector>();
    ASSERT_NE(director, nullptr);
    director->currentProgress = 49.6f;
    director->finalProgress = 49.6f;
    director->UpdateProgress();
    director->labLoading->text("Bounce the ball off the walls to get around defenders.");
    Frame();
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960, kGolden);
}

}  // namespace
