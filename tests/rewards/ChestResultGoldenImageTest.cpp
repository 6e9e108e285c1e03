// The result grid of a Gold chest, drawn with SDL's dummy driver and the software renderer and compared
// pixel by pixel with a committed PNG: coins, gems and stacks of every rarity, the title and the close
// button, the chest lowered under the grid.
//
// To regenerate the golden image after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/rewards_tests
//   --gtest_filter='ChestResultGolden*'
// then look at tests/rewards/golden/chest_result.png before committing it.
#include <gtest/gtest.h>

#include <string>

#include "core/CorvathUtils.h"
#include "tests/rewards/ChestShowFixture.h"
#include "tests/support/GoldenImage.h"

namespace rewards_test {
namespace {

const std::string kGolden = std::string(KICKVALE_TEST_DIR) + "/rewards/golden/chest_result.png";

class ChestResultGoldenImageTest : public ChestShowTest {
  protected:
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.screenWidth = 540;
        c.screenHeight = 960;
        return c;
    }
};

TEST_F(ChestResultGoldenImageTest, TheResultGridOfAGoldChestMatchesTheCommittedImage) {
    // A screen a little taller than the layout, so the buttons at the bottom show whole.
    uiRoot->GetComponent<engine::UIRoot>()->manualHeight = 2000;
    CorvathUtils::SetTextLookup([](std::string_view key) {
        if (key == "OpenchestObtained") return std::string("You got");
        if (key == "OpenchestClose") return std::string("OK");
        return std::string();
    });
    Own({1, 2, 3, 6, 9, 11}, 2);
    data.economyStat.appearTimeFactor = 0.0f;
    ChestsManager::ChestData gold;
    gold.gold = {true, 120, 120};
    gold.gems = {true, 5, 5};
    gold.cards.commons = Cards(20, 2, 2);
    gold.cards.rares = Cards(4, 1, 1);
    gold.cards.epics = Cards(1, 1, 1);
    gold.cards.legendary = Cards(1, 1, 1);
    SetAllChests(gold);
    PanelOpenChest* show = Show(Structs::ChestType::Gold);
    TapToTheGrid(show);
    Run(2.0);
    ASSERT_EQ(show->listCardsResult.size(), 7u);
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960, kGolden);
}

}  // namespace
}  // namespace rewards_test
