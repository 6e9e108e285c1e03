// Cell positions of the game's table: the centred last row, measuring by the child's own widget, and
// the springs of later layouts.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Time.h"
#include "engine/ui/SpringPosition.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/UITableMOD.h"

namespace widget_test {
namespace {

using engine::GameObject;
using engine::Vector3;

class TableMODTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        tableGo = GameObject::Create("table", rootGo);
        table = tableGo->AddComponent<UITableMOD>();
    }
    // A child carrying one centred widget of that size.
    GameObject* AddCell(int w, int h) {
        auto* s = AddSprite("Plain", w, h, UIBasicSpriteMOD::Type::Simple, tableGo);
        return s->gameObject();
    }
    static void ExpectAt(GameObject* go, float x, float y) {
        EXPECT_NEAR(go->localPosition().x, x, 1e-4f) << go->name();
        EXPECT_NEAR(go->localPosition().y, y, 1e-4f) << go->name();
    }

    GameObject* tableGo = nullptr;
    UITableMOD* table = nullptr;
};

TEST_F(TableMODTest, IncompleteLastRowIsCentred) {
    struct Case {
        int columns;
        int children;
        std::vector<float> leftEdges;
    };
    // Cells 100 wide: a short last row starts half a cell in per missing cell.
    const Case cases[] = {
        {3, 5, {0, 100, 200, 50, 150}},
        {3, 4, {0, 100, 200, 100}},
        {3, 6, {0, 100, 200, 0, 100, 200}},
        {0, 5, {0, 100, 200, 300, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("columns " + std::to_string(c.columns) + ", children " + std::to_string(c.children));
        for (GameObject* child : tableGo->children()) GameObject::Destroy(child);
        Frame();
        std::vector<GameObject*> cells;
        for (int i = 0; i < c.children; ++i) cells.push_back(AddCell(100, 50));
        table->columns = c.columns;
        table->Reposition();
        for (size_t i = 0; i < cells.size(); ++i) {
            float row = c.columns > 0 ? float(int(i) / c.columns) : 0.0f;
            ExpectAt(cells[i], c.leftEdges[i] + 50, -25 - 50 * row);
        }
    }
}

TEST_F(TableMODTest, PaddingWidensTheCentringStep) {
    table->columns = 2;
    table->padding = {10, 5};
    std::vector<GameObject*> cells{AddCell(100, 50), AddCell(100, 50), AddCell(100, 50)};
    table->Reposition();
    // Cells 120 wide with padding; the last row starts (100 + 10) x 1 x 0.5 in.
    ExpectAt(cells[0], 60, -30);
    ExpectAt(cells[1], 180, -30);
    ExpectAt(cells[2], 55 + 60, -90);
}

TEST_F(TableMODTest, OwnWidgetSizeInsteadOfEverythingUnderTheChild) {
    GameObject* a = AddCell(100, 50);
    GameObject* b = AddCell(100, 50);
    // A wide decoration under the first child, off to its right.
    UISpriteMOD* deco = AddSprite("Plain", 300, 10, UIBasicSpriteMOD::Type::Simple, a);
    deco->gameObject()->SetLocalPosition({100, 0, 0});

    table->Reposition();
    // The first cell spans -50 .. 250 of the child: the second starts 300 further on.
    ExpectAt(a, 50, -25);
    ExpectAt(b, 350, -25);

    table->standardBound = false;
    table->Reposition();
    ExpectAt(a, 50, -25);
    ExpectAt(b, 150, -25);
}

TEST_F(TableMODTest, LaterLayoutsSpringOnRealTimeAndShiftTheSpringTargetsByThePivot) {
    table->tweenMovement = true;
    table->pivot = engine::UIPivot::Center;
    GameObject* a = AddCell(100, 50);
    GameObject* b = AddCell(100, 50);
    Frame();
    // The first layout (when the table starts) places at once: cells at 50 and 150, moved back by half
    // the table's 200 x 50.
    EXPECT_EQ(a->GetComponent<engine::SpringPosition>(), nullptr);
    ExpectAt(a, -50, 0);
    ExpectAt(b, 50, 0);

    a->SetLocalPosition({-300, 100, 0});
    table->repositionNow(true);
    Frame();
    auto* spring = a->GetComponent<engine::SpringPosition>();
    ASSERT_NE(spring, nullptr);
    EXPECT_TRUE(spring->enabled());
    EXPECT_TRUE(spring->ignoreTimeScale);
    EXPECT_FLOAT_EQ(spring->strength, 15.0f);
    ExpectAt(a, -300, 100);
    // The table is measured where the children stand now: 450 x 150 (the first child still away), so
    // the target (50, -25) moves by (-225, 75).
    EXPECT_NEAR(spring->target.x, -175, 1e-3f);
    EXPECT_NEAR(spring->target.y, 50, 1e-3f);

    engine::Time::SetTimeScale(0.0f);
    Frames(60);
    engine::Time::SetTimeScale(1.0f);
    ExpectAt(a, -175, 50);
}

}  // namespace
}  // namespace widget_test
