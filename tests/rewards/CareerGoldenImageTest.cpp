// The profile screen over the match tab, rendered with SDL's dummy driver and the software renderer and
// compared pixel by pixel with a committed PNG: the player's identity and stats, the tabs and the career
// track with claimed steps, the one to claim glowing, a reached step waiting and the steps not reached.
//
// To regenerate the golden image after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/rewards_tests
//   --gtest_filter='CareerGolden*'
// then look at tests/rewards/golden/career.png before committing it.
#include <gtest/gtest.h>

#include <string>

#include "rewards/PanelCareer.h"
#include "tests/support/GoldenImage.h"
#include "tests/ui/MenuFixture.h"

namespace {

using Reward = Structs::CareerTypeReward;

class CareerGoldenImageTest : public menu_test::MenuTest {
  protected:
    bool Draws() const override { return true; }
};

TEST_F(CareerGoldenImageTest, TheCareerScreenMatchesTheCommittedImage) {
    auto step = [](int32_t level, int32_t exp, Reward type, int32_t id, int32_t amount) {
        GameInfoManager::Career s;
        s.level = level;
        s.exp = exp;
        s.typeReward = type;
        s.idReward = id;
        s.amount = amount;
        return s;
    };
    data.listCareer = {step(1, 10, Reward::Coins, 0, 50), step(2, 0, Reward::Clubs, 0, 0),
                       step(2, 25, Reward::Chest, 1, 1),  step(2, 35, Reward::Gems, 0, 5),
                       step(3, 0, Reward::Leagues, 0, 0), step(3, 50, Reward::Cards, 4, 10),
                       step(4, 0, Reward::Chest, 3, 1)};
    for (int32_t level = 1; level <= 13; ++level) {
        GameInfoManager::EconomyPlayerLevel row;
        row.level = level;
        row.exp = 50 * level;
        data.economyStat.playerLevels.push_back(row);
    }
    data.listCardCharacters.resize(1);
    data.listCardCharacters[0].stamina = 100.0f;
    data.listCardCharacters[0].force = 30.0f;
    data.listCardCharacters[0].hitPlayer = 6.0f;
    data.listCardCharacters[0].shotBall = 9.0f;
    data.listCardCharacters[0].resistencePlayer = 3.0f;
    player->nickname = "Rita";
    player->guid = "K7Q2M";
    player->idflag = 2;
    player->pCups(420);
    player->max_cups = 515;
    player->stats_matchs_wins = 31;
    player->stats_goal_favor = 88;
    OpenMenu();
    player->pLevel(2);
    player->exp = 40;
    player->career_claim = 3;
    PanelCareer* screen = PanelCareer::Instance();
    ASSERT_NE(screen, nullptr);
    screen->Setup();
    Run(2.0);
    testing_support::ExpectScreenMatchesGolden(*engine, 540, 960,
                                               std::string(KICKVALE_TEST_DIR) + "/rewards/golden/career.png");
}

}  // namespace
