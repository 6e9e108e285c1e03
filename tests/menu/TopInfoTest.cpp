// The menu's currency bar in the menu scene: the punch of a counter on a change and the counters' taps to
// the shop.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "menu/TopInfo.h"
#include "shop/PanelShop.h"
#include "tests/ui/MenuFixture.h"
#include "tutorial/TutorialMenuDirector.h"
#include "ui/UICenterOnChildMOD.h"

namespace menu_test {
namespace {

// Records where the shop's scroll was asked to centre.
class CenterSpy : public UICenterOnChildMOD {
  public:
    // Keeps the target without calling the base class, so no scroll moves. The pointer stays null
    // until the first request, which tells a blocked tap from one that reached the shop.
    void CenterOn(engine::GameObject* target) override { centredOn = target; }
    engine::GameObject* centredOn = nullptr;
};

class TopInfoTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        OpenMenu();
        bar = menu->topInfo.get();
        ASSERT_NE(bar, nullptr);
    }
    [[nodiscard]] float CoinsScale() const { return bar->containerCoins->localScale().x; }

    TopInfo* bar = nullptr;
};

TEST_F(TopInfoTest, ASecondCoinUpdateWithinThePunchShowsItsValueButDoesNotRestartThePunch) {
    player->pCoins(10);
    bar->UpdateCoins();
    EXPECT_EQ(bar->labCoins->text(), "10");
    Frame(0.03);
    EXPECT_GT(CoinsScale(), 1.0f) << "the punch runs";

    player->pCoins(20);
    bar->UpdateCoins();
    EXPECT_EQ(bar->labCoins->text(), "20") << "the value shows at once";
    // The second update came 0.03 s into the punch, so this frame brings the first punch to 0.08
    // s, past its 0.07 s. A restarted punch would be only 0.05 s old here and the scale would
    // still be above 1.
    Frame(0.05);
    EXPECT_FLOAT_EQ(CoinsScale(), 1.0f) << "the first punch ended 0.07 s after it started";

    // Shows the number it is handed: the player was last set to 20 coins, yet the label must read
    // 25.
    bar->FakeUpdateCoins(25);
    EXPECT_EQ(bar->labCoins->text(), "25");
    Frame(0.03);
    EXPECT_GT(CoinsScale(), 1.0f) << "a change after the punch punches again";
}

TEST_F(TopInfoTest, TheGemCounterOpensTheShopAtItsGemsOnlyOnceTheWalkthroughIsOver) {
    PanelShop* shop = screens->panelShop.get();
    auto* spy = engine::GameObject::Create("Centre", shop->gameObject())->AddComponent<CenterSpy>();
    shop->centerOnChild = spy;
    shop->containerGems = engine::GameObject::Create("Gems", shop->gameObject());
    shop->containerCoins = engine::GameObject::Create("Coins", shop->gameObject());
    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<TutorialMenuDirector>();
    // In this phase a tap on the counter must neither change the panel nor centre the shop's
    // scroll.
    tutorial->tutorialMenuPhaseR = Structs::TutorialMenuPhase::WaitChangeProfile;

    Tap(bar->gemIcon->parent()->FindChild("CounterGem"));
    Run(1.0);
    EXPECT_EQ(screens->GetCurrentPanel(), Structs::MainScreens::partidas);
    EXPECT_EQ(spy->centredOn, nullptr);

    tutorial->tutorialMenuPhaseR = Structs::TutorialMenuPhase::FinishTutorial;
    Tap(bar->gemIcon->parent()->FindChild("CounterGem"));
    Run(1.0);
    EXPECT_EQ(screens->GetCurrentPanel(), Structs::MainScreens::tienda);
    EXPECT_EQ(spy->centredOn, shop->containerGems.get());

    // The shop is already open at its gems, so the click itself has to move the centre to the
    // coins; no panel change can do it.
    bar->OnClickGold();
    EXPECT_EQ(spy->centredOn, shop->containerCoins.get());
}

}  // namespace
}  // namespace menu_test
