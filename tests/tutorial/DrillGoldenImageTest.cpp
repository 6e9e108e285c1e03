// The drill scene at three moments, rendered with SDL's dummy driver and the software renderer and compared
// pixel by pixel with committed PNGs: the coach's greeting, the first flick's hint and the card dragged
// half-way onto the pitch.
//
// To regenerate the golden images after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/tutorial_tests
//   --gtest_filter='DrillGolden*'
// then look at tests/tutorial/golden/drill_*.png before committing them.
#include <gtest/gtest.h>

#include <string>

#include "engine/Scene.h"
#include "match/NetworkDirector.h"
#include "pitch/CapControllerTutorial.h"
#include "pitch/CapPhysics.h"
#include "tests/core/ShippedData.h"
#include "tests/support/GoldenImage.h"
#include "tests/ui/MenuFixture.h"
#include "tutorial/CardGameTutorial.h"
#include "tutorial/PanelGameTutorial.h"
#include "tutorial/TutorialGameDirector.h"
#include "tutorial/TutorialScene.h"

namespace {

const std::string kGoldenFolder = std::string(KICKVALE_TEST_DIR) + "/tutorial/golden/";
using Phase = Structs::TutorialGamePhase;

class DrillGoldenImageTest : public menu_test::MenuTest {
  protected:
    bool Draws() const override { return true; }
    void SetUp() override {
        MenuTest::SetUp();
        ASSERT_TRUE(data.LoadCardStats(core_testing::ShippedInfoText()).Ok());
        gm->networkDirector = gm->gameObject()->AddComponent<NetworkDirector>();
        TutorialScene::Register();
        engine::SceneManager::LoadSceneAsync(TutorialScene::kSceneName);
        Run(0.2);
        director = TutorialGameDirector::Current();
        ASSERT_NE(director, nullptr);
        director->Init();
    }
    TutorialGameDirector* director = nullptr;
};

TEST_F(DrillGoldenImageTest, TheCoachsGreetingMatchesTheCommittedImage) {
    Run(2.0);
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960, kGoldenFolder + "drill_dialog.png");
}

TEST_F(DrillGoldenImageTest, TheFirstFlicksHintMatchesTheCommittedImage) {
    Run(2.0);
    director->panelGameTutorial->OnNextTutorialPhase();
    Run(3.5 + 2.0);  // the run onto the pitch, then the hint half-way along its pull
    ASSERT_TRUE(director->canShot);
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960, kGoldenFolder + "drill_flick_hint.png");
}

TEST_F(DrillGoldenImageTest, TheCardDraggedOntoThePitchMatchesTheCommittedImage) {
    Run(2.0);
    // The cap stands where the tired flick left it.
    director->capTutorial->capPhysics->Position({0.0f, -8.0f});
    director->tutorialPhase = Phase::ShowHardAttackDialog;
    director->NextPhase();
    Run(1.5);
    CardGameTutorial* card = director->panelGameTutorial->cardChip.get();
    ASSERT_NE(card, nullptr);
    const engine::Vector2 from = director->rootTutorial->UIToScreen(card->gameObject()->position());
    const engine::Vector2 to = from + engine::Vector2(20.0f, 60.0f);
    ui->PointerDown(from);
    Frame(menu_test::kFrame);
    for (int i = 1; i <= 6; ++i) {
        ui->PointerMove(from + (to - from) * (static_cast<float>(i) / 6.0f));
        Frame(menu_test::kFrame);
    }
    ASSERT_TRUE(card->isDragging);
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960, kGoldenFolder + "drill_card_drag.png");
}

}  // namespace
