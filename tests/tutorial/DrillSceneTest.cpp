// The drill scene with its real caps: a card released over the player's cap summons its character at
// level 1 whatever the side's level, and the first flick's aim-driving hint only aims the cap, it never
// shoots it.
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/input/Camera.h"
#include "match/NetworkDirector.h"
#include "match/PlayerControllerTutorial.h"
#include "pitch/BallController.h"
#include "pitch/CapControllerTutorial.h"
#include "pitch/CapEvents.h"
#include "pitch/CapPhysics.h"
#include "tests/core/ShippedData.h"
#include "tests/ui/MenuFixture.h"
#include "tutorial/CardGameTutorial.h"
#include "tutorial/HandTutorial.h"
#include "tutorial/PanelGameTutorial.h"
#include "tutorial/TutorialGameDirector.h"
#include "tutorial/TutorialScene.h"

namespace {

using Phase = Structs::TutorialGamePhase;

// Each test starts with the drill scene loaded, its director initialised and two seconds run. A
// failed ASSERT in SetUp makes gtest skip the test body, so the tests use `director` without
// checking it again.
class DrillSceneTest : public menu_test::MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        ASSERT_TRUE(data.LoadCardStats(core_testing::ShippedInfoText()).Ok());
        gm->networkDirector = gm->gameObject()->AddComponent<NetworkDirector>();
        TutorialScene::Register();
        engine::SceneManager::LoadSceneAsync(TutorialScene::kSceneName);
        // The scene is loaded asynchronously, so the director is looked up only after some frames
        // have run.
        Run(0.2);
        director = TutorialGameDirector::Current();
        ASSERT_NE(director, nullptr);
        director->Init();
        Run(2.0);
    }
    TutorialGameDirector* director = nullptr;
    int shots = 0;
};

TEST_F(DrillSceneTest, ACardReleasedOverThePlayersCapSummonsItsCharacterAtLevelOne) {
    // The side's level differs from 1, so a level of 1 on the summoned character cannot have come
    // from the side.
    director->playerControllerTutorial->level = 7;
    director->capTutorial->capPhysics->Position({0.0f, -8.0f});
    // Setting the phase by hand and stepping on from it reaches the card exercise without playing
    // the flicks before it.
    director->tutorialPhase = Phase::ShowHardAttackDialog;
    director->NextPhase();
    Run(1.5);
    CardGameTutorial* card = director->panelGameTutorial->cardChip.get();
    ASSERT_NE(card, nullptr);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Vector2 from = director->rootTutorial->UIToScreen(card->gameObject()->position());
    // The card's position goes through the UI root and the cap's through the camera; both end as
    // screen points, so the drag can be interpolated between them.
    const engine::Vector3 at = camera->WorldToScreenPoint({0.0f, -8.0f, 0.0f});
    const engine::Vector2 to(at.x, at.y);
    ui->PointerDown(from);
    Frame(menu_test::kFrame);
    // The first drag event only starts the drag, so a single jump would leave the card in place.
    // Eight equal moves take it from one eighth of the way at i = 1 to exactly `to` at i = 8.
    for (int i = 1; i <= 8; ++i) {
        ui->PointerMove(from + (to - from) * (static_cast<float>(i) / 8.0f));
        Frame(menu_test::kFrame);
    }
    ASSERT_TRUE(card->capSelected);
    ui->PointerUp(to);
    Frame(menu_test::kFrame);
    CapControllerTutorial* cap = director->capTutorial.get();
    EXPECT_EQ(cap->cardPlayer.idCard, 4);
    EXPECT_EQ(cap->cardPlayer.level, 1);
    // A used card is scaled to zero, unlike one released over no cap, which goes back to its place
    // at full size.
    EXPECT_EQ(card->gameObject()->localScale(), engine::Vector3::zero());
    EXPECT_FALSE(card->isDragging);
}

TEST_F(DrillSceneTest, TheFirstFlicksAimDragHintNeverShootsTheCap) {
    director->panelGameTutorial->OnNextTutorialPhase();
    Run(3.5);  // the run onto the pitch, then the exercise is armed
    ASSERT_TRUE(director->canShot);
    HandTutorial* hand = director->panelGameTutorial->handTutorial.get();
    ASSERT_TRUE(hand && hand->isDragging());
    CapControllerTutorial* cap = director->capTutorial.get();
    // The handler captures the fixture, so it has to be removed before the test ends. No ASSERT
    // stands between Add and Remove, so the removal is always reached.
    cap->capEvents->OnShot.Add(this, "CountShot", [this] { ++shots; });
    const engine::Vector2 capAt = cap->capPhysics->Position();
    const engine::Vector2 ballAt = director->ball->Position();
    Run(12.0);  // several loops of the hint, each swinging the aim both ways
    cap->capEvents->OnShot.Remove(this, "CountShot");
    EXPECT_EQ(shots, 0);
    EXPECT_TRUE(director->canShot);
    EXPECT_EQ(director->tutorialPhase, Phase::ShowAttack);
    EXPECT_NEAR((cap->capPhysics->Position() - capAt).magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR((director->ball->Position() - ballAt).magnitude(), 0.0f, 1e-3f);
}

}  // namespace
