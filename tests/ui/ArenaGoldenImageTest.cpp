// The arena ladder and the new-stadium popup over the menu, rendered with SDL's dummy driver and the
// software renderer and compared pixel by pixel with committed PNGs: the ladder scrolled to stadium 3
// (highlighted, the stadiums above it grey), and the popup once its steps have shown stadium 2.
//
// To regenerate the golden images after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/ui_tests --gtest_filter='ArenaGolden*'
// then look at tests/ui/golden/arena_ladder.png and new_stadium.png before committing them.
#include <gtest/gtest.h>

#include <string>

#include "leagues/PanelArenaScroll.h"
#include "leagues/PanelNewStadium.h"
#include "menu/PanelMatch.h"
#include "tests/leagues/ArenaFixture.h"
#include "tests/support/GoldenImage.h"

namespace {

const std::string kGolden = std::string(KICKVALE_TEST_DIR) + "/ui/golden/";

class ArenaGoldenImageTest : public arena_test::ArenaTest {
  protected:
    bool Draws() const override { return true; }
};

TEST_F(ArenaGoldenImageTest, TheLadderAtStadiumThreeMatchesTheCommittedImage) {
    gm->standardMemory = true;
    PlaceAt(3, -1);
    OpenMenu();
    PanelMatch::Instance()->OnStadium();
    Run(2.5);
    ASSERT_TRUE(PanelArenaScroll::isValid() && PanelArenaScroll::Instance()->isShowing);
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960, kGolden + "arena_ladder.png");
}

TEST_F(ArenaGoldenImageTest, TheNewStadiumPopupMatchesTheCommittedImage) {
    PlaceAt(2, -1);
    OpenMenu();
    PanelNewStadium* popup = PanelNewStadium::Instance();
    ASSERT_NE(popup, nullptr);
    popup->Open();
    Run(6.0);
    ASSERT_TRUE(popup->isShowing);
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960, kGolden + "new_stadium.png");
}

}  // namespace
