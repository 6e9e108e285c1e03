// The resource fly-in: how a burst shares its amount among its icons, which sprite names an item's icon,
// and a burst played on the manual clock (two icons a frame, each arrival advancing its counter).
#include <gtest/gtest.h>

#include "engine/ui/UILabel.h"
#include "menu/TopInfo.h"
#include "rewards/GoalChest.h"
#include "rewards/ShowResourceItem.h"
#include "tests/support/MatchTabFixture.h"
#include "ui/UILabelPool.h"
#include "ui/UISpriteMOD.h"

namespace match_tab_test {
namespace {

using Kind = Structs::ResourcesAnimated;

// Checks the resource fly-in from its arithmetic up to whole bursts. SplitAmount and IconSprite
// are static and are tested with tables alone. The fly-in tests then call ShowResources on the
// menu's display and step frames: a burst picks a row of listResourcesType, launches its icons two
// a frame from the next frame on, and each landing adds the icon's share to its counter and
// returns the icon to its pool. The rows are therefore set before the burst.
TEST(ResourceSplitTest, TheSharesAddUpToTheAmount) {
    struct Case {
        int32_t amount;
        int32_t icons;
        std::vector<int32_t> shares;
    };
    // The share is the amount over the icons, rounded and at least 1, and the last icon takes the
    // rest. 7 over 10 makes seven icons of 1; 25 over 10 makes nine of 2 and one of 25 - 18 = 7;
    // 200 over 3 makes 67, 67 and 66. Zero and negative amounts make no icon.
    const Case cases[] = {
        {7, 10, {1, 1, 1, 1, 1, 1, 1}},
        {25, 10, {2, 2, 2, 2, 2, 2, 2, 2, 2, 7}},
        {0, 10, {}},
        {-4, 10, {}},
        {10, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        // 3.5 and 1.5 round up (to even), and nine icons would pass the amount: the shares round down.
        {35, 10, {3, 3, 3, 3, 3, 3, 3, 3, 3, 8}},
        {15, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 6}},
        {200, 3, {67, 67, 66}},
        {5, 1, {5}},
    };
    for (const Case& c : cases) {
        const std::vector<int32_t> shares = PanelShowResources::SplitAmount(c.amount, c.icons);
        EXPECT_EQ(shares, c.shares) << c.amount << " over " << c.icons;
    }
}

TEST(ResourceSplitTest, AnItemsIconIsNamedAfterItsId) {
    struct Case {
        Kind kind;
        int32_t id;
        const char* sprite;
    };
    // Kits are padded to two digits and emojis to three, so 12 becomes 012, while cards and aligns
    // take the number as it is.
    const Case cases[] = {{Kind::Kits, 5, "IconKit05"}, {Kind::Emojis, 12, "Emoji012"},
                          {Kind::Cards, 7, "Card7"},    {Kind::Aligns, 3, "Align3"},
                          {Kind::Coins, 2, ""},         {Kind::Cups, 0, ""}};
    for (const Case& c : cases) EXPECT_EQ(PanelShowResources::IconSprite(c.kind, c.id), c.sprite);
}

class FlyInTest : public MatchTabTest {
  protected:
    PanelShowResources& Display() { return *menu->panelShowResources; }
    [[nodiscard]] int Flying(Kind kind) { return Display().FlyingIcons(kind); }
    // Frames until no icon of the kind flies, at most 5 s.
    void Land(Kind kind) {
        // Ends at once when nothing flies yet. A burst starts a frame late, so a caller steps at
        // least one frame before it waits here.
        for (int i = 0; i < 150 && Flying(kind) > 0; ++i) Frame();
    }
};

TEST_F(FlyInTest, SevenGoalsOverARowOfTenFlyAsSevenIconsOfOneThatAddAGoalEach) {
    GoalChest& goals = *tab->goalChest;
    // The counter starts at 3, so seven landings of 1 must bring it to 10.
    goals.goalsShowed = 3;
    Display().listResourcesType = {{"Small", 10, 80}};
    Display().ShowResources(0, Kind::Goals, 7, {0, 0, 0}, false);
    Frame();  // the burst starts a frame later
    EXPECT_EQ(Flying(Kind::Goals), 2) << "two icons a frame";
    Frame();
    EXPECT_EQ(Flying(Kind::Goals), 4);
    // Two icons a frame give 2, 4 and 6, and the fourth frame launches the seventh alone.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(Flying(Kind::Goals), 7);
    for (ShowResourceItem* icon : Display().Flying(Kind::Goals)) EXPECT_EQ(icon->amountValue, 1);
    Land(Kind::Goals);
    EXPECT_EQ(goals.goalsShowed, 10);
    EXPECT_EQ(Display().AvailableIcons(Kind::Goals), 10) << "every icon went back to its pool";
}

TEST_F(FlyInTest, TheCoinCounterRunsUpFromTheOldBalanceAsTheCoinsLand) {
    Display().listResourcesType = {{"Small", 10, 80}};
    player->pCoins(125);  // 25 just granted
    Display().ShowResources(0, Kind::Coins, 25, {0, 0, 0}, true);
    std::vector<std::string> shown;
    for (int i = 0; i < 150; ++i) {
        Frame();
        const std::string text = menu->topInfo->labCoins->text();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    // Nine icons of 2 and a tenth of 7, launched and landing two by two.
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "104", "108", "112", "116", "125"}));
    EXPECT_EQ(Flying(Kind::Coins), 0);
}

TEST_F(FlyInTest, ABurstOfNothingLaunchesNoIconAndItsLabelSaysPlusZero) {
    Display().ShowResources(0, Kind::Exp, 0, {10, 20, 0}, true);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(Flying(Kind::Exp), 0);
    // Without this flag the test would pass if no label had appeared at all.
    bool found = false;
    for (engine::GameObject* child : Display().gameObject()->children()) {
        auto* label = child->GetComponent<UILabelPool>();
        if (label && child->activeSelf()) {
            EXPECT_EQ(label->text(), "+0");
            engine::Color cyan = label->color();
            cyan.a = 1.0f;  // it is fading in
            EXPECT_EQ(cyan, (engine::Color{0, 1, 1, 1}));
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(FlyInTest, AKitFliesAsItsOwnIconFromRowZero) {
    // One kit needs one icon, so the row for a single icon is taken and not the row of twenty.
    Display().listResourcesType = {{"One", 1, 60}, {"Many", 20, 60}};
    Display().ShowResources(5, Kind::Kits, 1, {0, 0, 0}, false);
    Frame();
    ASSERT_EQ(Flying(Kind::Kits), 1);
    EXPECT_EQ(Display().Flying(Kind::Kits).front()->spriteAnim->spriteName(), "IconKit05");
    Land(Kind::Kits);
    EXPECT_EQ(Flying(Kind::Kits), 0);
}

TEST_F(FlyInTest, ExperienceLandsInTheProfileAndRedrawsThePlayerCard) {
    int redraws = 0;
    PlayerManager::hooks.updateExp = [&] { ++redraws; };
    player->exp = 5;
    // Four icons share 12 as 3 each. Each landing adds to the profile and redraws, which gives 5 +
    // 12 = 17 and four redraws.
    Display().listResourcesType = {{"Small", 4, 60}};
    Display().ShowResources(0, Kind::Exp, 12, {0, 0, 0}, false);
    Frame();
    Frame();
    Frame();
    Land(Kind::Exp);
    EXPECT_EQ(player->exp, 17);
    EXPECT_EQ(redraws, 4);
}

}  // namespace
}  // namespace match_tab_test
