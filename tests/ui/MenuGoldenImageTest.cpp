// The menu on its match screen (a badge of two upgradable cards on the deck tab) and the settings panel
// over it, rendered with SDL's dummy driver and the software renderer and compared pixel by pixel with
// committed PNGs.
//
// To regenerate the golden images after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/ui_tests --gtest_filter='MenuGolden*'
// then look at tests/ui/golden/menu_*.png before committing them.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "tests/support/GoldenImage.h"
#include "tests/ui/MenuFixture.h"

namespace menu_test {
namespace {

const std::string kGoldenFolder = std::string(KICKVALE_TEST_DIR) + "/ui/golden/";

class MenuGoldenImageTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        for (int32_t id : {1, 2}) {
            GameInfoManager::CardStats stats;
            stats.idCard = id;
            data.listCards.push_back(stats);
            CardPlayer card(id, 2);
            card.owner = true;
            player->cardsManager.listCards.push_back(card);
        }
        player->pCoins(1250);
        player->pGems(36);
        OpenMenu();
    }
};

TEST_F(MenuGoldenImageTest, TheMatchScreenMatchesTheCommittedImage) {
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960, kGoldenFolder + "menu_match.png");
}

TEST_F(MenuGoldenImageTest, TheSettingsPanelMatchesTheCommittedImage) {
    Tap(engine::GameObject::Find("ButtonSettings"));
    Run(1.0);
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960, kGoldenFolder + "menu_settings.png");
}

}  // namespace
}  // namespace menu_test
