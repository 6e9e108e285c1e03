// The free chest and the goals chest of a set-up menu answer a finger: the tap goes through the UI
// system's hit test to the chest's own collider (not the page card under it, which takes the drags that
// page the screens) and opens the chest show.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "rewards/FreeChest.h"
#include "rewards/GoalChest.h"
#include "rewards/PanelOpenChest.h"
#include "tests/support/MatchTabFixture.h"

namespace match_tab_test {
namespace {

class FreeChestTapTest : public MatchTabTest {
  protected:
    void RunSeconds(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) Frame();
    }
    void SetUpMenu() {
        player->stats_matchs_wins = 12;
        menu->Setup();
        RunSeconds(1.0);
    }
    // The path of the object the UI system finds under the object's centre.
    std::string HitPath(const engine::GameObject* go) const {
        std::string path;
        const engine::Vector2 at = menu->rootMenu->UIToScreen(go->position());
        for (engine::GameObject* g = engine::UISystem::Get()->HitTest(at); g; g = g->parent())
            path = "/" + g->name() + path;
        return path;
    }
    // A finger's tap at the chest's centre (press and release a frame apart) reaches the chest's own
    // collider and brings the chest show up.
    void TapOpensTheShow(const engine::GameObject* chest, const std::string& name) {
        EXPECT_EQ(HitPath(chest), "/UI Root/CameraUI/PanelMenu/PanelScreens/Grid/ContainerMatch/" + name);
        const engine::Vector2 at = menu->rootMenu->UIToScreen(chest->position());
        engine::UISystem* ui = engine::UISystem::Get();
        ui->PointerDown(at);
        Frame();
        ui->PointerUp(at);
        Frame();
        ASSERT_TRUE(PanelOpenChest::isValid());
        EXPECT_TRUE(PanelOpenChest::Instance()->isShowing);
    }
};

TEST_F(FreeChestTapTest, AReadyFreeChestTappedOnTheMenuOpensItsShow) {
    player->freeChestDateTime = Noon() - std::chrono::minutes(1);
    SetUpMenu();
    FreeChest* chest = tab->freeChest.get();
    ASSERT_TRUE(chest->isToOpen);
    ASSERT_TRUE(Shown(chest->labOpen));
    TapOpensTheShow(chest->gameObject(), "FreeChest");
    EXPECT_FALSE(chest->isToOpen);
    EXPECT_EQ(player->freeChestDateTime, Noon() + FreeChest::kWait);
}

TEST_F(FreeChestTapTest, AFullGoalsChestTappedOnTheMenuOpensItsShow) {
    data.gameplayStat.chestGoals = 10;
    player->goalschestavailable = 1;
    player->goalschestcurrent = 12;
    SetUpMenu();
    GoalChest* chest = tab->goalChest.get();
    ASSERT_TRUE(chest->canOpen);
    TapOpensTheShow(chest->gameObject(), "GoalChest");
    EXPECT_EQ(player->goalschestcurrent, 2);
    EXPECT_EQ(player->goalschestavailable, 0);
}

}  // namespace
}  // namespace match_tab_test
