// The tutorial's screens after the drill, rendered with SDL's dummy driver and the software renderer and
// compared pixel by pixel with committed PNGs: the drill's victory screen, the walkthrough's hint on the
// first chest slot, its coach dialog over the deck, and the nickname editor.
//
// To regenerate the golden images after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/tutorial_tests
//   --gtest_filter='*GoldenImage*'
// then look at tests/tutorial/golden/*.png before committing them.
#include <gtest/gtest.h>

#include <string>

#include "engine/Scene.h"
#include "match/NetworkDirector.h"
#include "match/PanelGameoverTutorial.h"
#include "menu/BottomButtons.h"
#include "menu/ButtonMainBottom.h"
#include "social/PanelNick.h"
#include "tests/core/ShippedData.h"
#include "tests/support/GoldenImage.h"
#include "tests/ui/MenuFixture.h"
#include "tutorial/TutorialGameDirector.h"
#include "tutorial/TutorialMenuDirector.h"
#include "tutorial/TutorialScene.h"

namespace {

const std::string kGoldenFolder = std::string(KICKVALE_TEST_DIR) + "/tutorial/golden/";
using Phase = Structs::TutorialMenuPhase;

class VictoryGoldenImageTest : public menu_test::MenuTest {
  protected:
    bool Draws() const override { return true; }
};

TEST_F(VictoryGoldenImageTest, TheDrillsVictoryMatchesTheCommittedImage) {
    ASSERT_TRUE(data.LoadCardStats(core_testing::ShippedInfoText()).Ok());
    gm->networkDirector = gm->gameObject()->AddComponent<NetworkDirector>();
    TutorialScene::Register();
    engine::SceneManager::LoadSceneAsync(TutorialScene::kSceneName);
    Run(0.2);
    TutorialGameDirector* director = TutorialGameDirector::Current();
    ASSERT_NE(director, nullptr);
    ASSERT_TRUE(director->panelGameover);
    director->panelGameover->Setup(Structs::ResultMatch::WinMe, 0);
    Run(1.0);
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960, kGoldenFolder + "victory.png");
}

class WalkthroughGoldenImageTest : public menu_test::MenuTest {
  protected:
    bool Draws() const override { return true; }
    void SetUp() override {
        MenuTest::SetUp();
        player->tutorial_menu = 1;
        player->pStats_matchs_wins(2);
        *player->ChestSlotAt(0).state = static_cast<int32_t>(Structs::ChestState::Locked);
        *player->ChestSlotAt(0).type = static_cast<int32_t>(Structs::ChestType::Free);
        gm->tutorialMenuActive = true;
        OpenMenu();
        walkthrough = TutorialMenuDirector::Current();
        ASSERT_NE(walkthrough, nullptr);
        walkthrough->InitTutorial();
    }
    void At(Phase phase) {
        walkthrough->tutorialMenuPhase(phase);
        walkthrough->ShowTutorialPhase();
    }
    TutorialMenuDirector* walkthrough = nullptr;
};

TEST_F(WalkthroughGoldenImageTest, TheHintOnTheFirstChestSlotMatchesTheCommittedImage) {
    At(Phase::TapFreeChest2);
    Run(1.2);
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960,
                                               kGoldenFolder + "walkthrough_chest_slot.png");
}

TEST_F(WalkthroughGoldenImageTest, TheCoachOverTheDeckMatchesTheCommittedImage) {
    menu->panelMenu->bottomButtons->buttonDeck->OnClick();
    Run(1.0);
    At(Phase::ShowDialogUpdateCards);
    Run(2.0);
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960,
                                               kGoldenFolder + "walkthrough_deck_dialog.png");
}

TEST_F(WalkthroughGoldenImageTest, TheNicknameEditorMatchesTheCommittedImage) {
    player->nickname = "player";
    player->idflag = 0;
    At(Phase::WaitChangeProfile);
    Run(1.0);
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960, kGoldenFolder + "nick_panel.png");
}

}  // namespace
