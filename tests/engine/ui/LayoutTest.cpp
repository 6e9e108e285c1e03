// Table and grid layouts, and a paged scroll view centring on a child.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "tests/engine/ui/UITestFixture.h"

namespace ui_test {
namespace {

using engine::GameObject;
using engine::Vector3;

class LayoutTest : public UITest {
  protected:
    // The sprites become children of the given parent in index order, named item0, item1 and so
    // on. Nothing is positioned here; that is left to the layout component on the parent.
    std::vector<GameObject*> Items(GameObject* parent, int n, int w, int h) {
        std::vector<GameObject*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(AddSprite("item" + std::to_string(i), parent, "Box", w, h)->gameObject());
        return out;
    }
    // Positions are compared in the space of the table or grid, and a failure prints the name of
    // the item.
    static void ExpectAt(GameObject* go, float x, float y) {
        EXPECT_NEAR(go->localPosition().x, x, 1e-3f) << go->name();
        EXPECT_NEAR(go->localPosition().y, y, 1e-3f) << go->name();
    }
};

TEST_F(LayoutTest, TablePlacesCellsByColumnAndRow) {
    auto* tableGo = GameObject::Create("table", rootGo);
    auto* table = tableGo->AddComponent<engine::UITable>();
    table->columns = 3;
    auto items = Items(tableGo, 5, 100, 50);
    Frame();  // lays out when it starts
    // Cells are 100 x 50 and the sprites are centred in them, so column c sits at x = 50 + 100c
    // and row r at y = -25 - 50r. With three columns, item 3 is column 0 of row 1: (50, -75).
    ExpectAt(items[0], 50, -25);
    ExpectAt(items[1], 150, -25);
    ExpectAt(items[2], 250, -25);
    ExpectAt(items[3], 50, -75);
    ExpectAt(items[4], 150, -75);
    EXPECT_FALSE(table->enabled()) << "the table switches itself off after a layout";

    int repositions = 0;
    table->onReposition = [&] { ++repositions; };
    table->padding = {5, 5};
    table->direction = engine::UITable::Direction::Up;
    // The table is disabled after its first layout, so the changed fields take effect only because
    // a new layout is requested here.
    table->repositionNow(true);
    Frame();
    EXPECT_EQ(repositions, 1);
    // Padding of 5 on both sides makes the cells 110 x 60. The first centre is at 5 + 50 = 55 and
    // 5 + 25 = 30, the next column at 55 + 110 = 165, and the second row, now above the first, at
    // 30 + 60 = 90.
    ExpectAt(items[0], 55, 30);
    ExpectAt(items[1], 165, 30);
    ExpectAt(items[3], 55, 90);
}

TEST_F(LayoutTest, TableSortingAndHiddenChildren) {
    auto* tableGo = GameObject::Create("table", rootGo);
    auto* table = tableGo->AddComponent<engine::UITable>();
    table->sorting = engine::UITable::Sorting::Alphabetic;
    // The children are created out of alphabetical order, so that keeping the order of creation
    // would fail the test.
    auto* c = AddSprite("c", tableGo, "Box", 10, 10)->gameObject();
    auto* a = AddSprite("a", tableGo, "Box", 10, 10)->gameObject();
    auto* b = AddSprite("b", tableGo, "Box", 10, 10)->gameObject();
    b->SetActive(false);
    EXPECT_EQ(table->GetChildList(), (std::vector<GameObject*>{a, c}));
    Frame();
    ExpectAt(a, 5, -5);
    // The hidden b takes up no cell: c follows a directly at x = 10 + 5 = 15, where a reserved
    // cell would have pushed it to 25.
    ExpectAt(c, 15, -5);
}

TEST_F(LayoutTest, GridPositionsWithPivot) {
    auto* gridGo = GameObject::Create("grid", rootGo);
    auto* grid = gridGo->AddComponent<engine::UIGrid>();
    grid->cellWidth = 100;
    grid->cellHeight = 50;
    grid->maxPerLine = 2;
    auto items = Items(gridGo, 3, 80, 40);
    Frame();
    // A grid steps by its cell size and ignores the 80 x 40 of the sprites. Two items fill a line,
    // so item 2 starts the next one at y = -50.
    ExpectAt(items[0], 0, 0);
    ExpectAt(items[1], 100, 0);
    ExpectAt(items[2], 0, -50);

    grid->pivot = engine::UIPivot::Center;
    grid->arrangement = engine::UIGrid::Arrangement::Vertical;
    grid->repositionNow(true);
    Frame();
    // Vertical arrangement fills a column first: items 0 and 1 share column 0, and item 2 opens
    // column 1. The unshifted positions (0, 0), (0, -50) and (100, 0) span 100 x 50, so centring
    // moves them by (-50, +25).
    ExpectAt(items[0], -50, 25);
    ExpectAt(items[1], -50, -25);
    ExpectAt(items[2], 50, 25);
}

class PagedScrollTest : public LayoutTest {
  protected:
    void SetUp() override {
        LayoutTest::SetUp();
        viewGo = GameObject::Create("view", rootGo);
        auto* p = viewGo->AddComponent<engine::UIPanel>();
        p->clipping(engine::UIPanel::Clipping::SoftClip);
        // The region is exactly as large as one page, so a centred page fills the view and its
        // neighbours lie outside it.
        p->baseClipRegion({0, 0, 400, 300});
        view = viewGo->AddComponent<engine::UIScrollView>();
        view->movement = engine::UIScrollView::Movement::Horizontal;
        auto* pagesGo = GameObject::Create("pages", viewGo);
        center = pagesGo->AddComponent<engine::UICenterOnChild>();
        // The handlers write to members of the fixture, so tests can check both the order of the
        // centred pages and the number of finished movements.
        center->onCenter.Add(this, "centred", [this](GameObject* page) { centred.push_back(page->name()); });
        center->onFinished.Add(this, "finished", [this] { ++finished; });
        for (int i = 0; i < 3; ++i) {
            auto* page = AddSprite("page" + std::to_string(i), pagesGo, "Box", 400, 300);
            // Pages lie side by side at x = 0, 400 and 800. The collider lets the pointer hit a
            // page, and the drag component passes the drag on to the scroll view.
            page->gameObject()->SetLocalPosition({400.0f * i, 0});
            page->gameObject()->AddComponent<engine::UIBoxCollider>();
            page->gameObject()->AddComponent<engine::UIDragScrollView>();
            pages.push_back(page->gameObject());
        }
    }
    // World x equals the distance from the middle of the view, because the view sits at the centre
    // of the root; 0 means centred.
    float OffCentre(int page) const { return pages[page]->position().x; }

    GameObject* viewGo = nullptr;
    engine::UIScrollView* view = nullptr;
    engine::UICenterOnChild* center = nullptr;
    std::vector<GameObject*> pages;
    std::vector<std::string> centred;
    int finished = 0;
};

TEST_F(PagedScrollTest, CenterOnRaisesPageCentredThenMovementFinished) {
    Frame();
    EXPECT_EQ(centred, (std::vector<std::string>{"page0"}));
    Frames(60);
    // The first frame centres page 0 by itself. The 60 frames let that settle, and the reset makes
    // the counter cover just the CenterOn() call below.
    finished = 0;
    center->CenterOn(pages[2]);
    EXPECT_EQ(centred.back(), "page2") << "the page is reported at once";
    EXPECT_EQ(center->centeredObject(), pages[2]);
    Frame();
    EXPECT_EQ(finished, 0);
    Frames(120);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(OffCentre(2), 0.0f, 0.5f);
    // The clip region stays on screen while the content moves.
    EXPECT_NEAR(viewGo->GetComponent<engine::UIPanel>()->worldCorners()[0].x, -200.0f, 0.5f);
}

TEST_F(PagedScrollTest, DragThenReleaseCentresTheNearestPage) {
    Frames(2);
    ui->PointerDown(Screen(0, 0));
    for (int i = 1; i <= 10; ++i) {
        ui->PointerMove(Screen(-30.0f * i, 0));
        Frame();
    }
    EXPECT_TRUE(view->isDragging());
    // Ten moves of 30 pixels drag the content by 300, one screen pixel being one unit.
    EXPECT_NEAR(OffCentre(0), -300.0f, 1.0f);
    ui->PointerUp(Screen(-300, 0));
    // On release page 0 is at -300, page 1 at 400 - 300 = 100 and page 2 at 500, so page 1 is
    // nearest. It is reported within PointerUp(), before another frame runs.
    EXPECT_EQ(centred.back(), "page1");
    Frames(150);
    EXPECT_NEAR(OffCentre(1), 0.0f, 0.5f);
    // At least one, not exactly one: the counter is not reset here, so the centring at the start
    // may be included.
    EXPECT_GE(finished, 1);
}

}  // namespace
}  // namespace ui_test
