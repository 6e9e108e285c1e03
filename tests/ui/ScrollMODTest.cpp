// Centring a scroll view on an item, scrolling a tapped item into view, and handing drags of an item in
// two nested scroll views to the view of the first movement's direction.
#include <gtest/gtest.h>

#include "engine/ui/SpringPosition.h"
#include "engine/ui/UIScrollView.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/UICenterOnChildMOD.h"
#include "ui/UICenterOnClickMOD.h"
#include "ui/UIDragScrollViewMOD.h"

namespace widget_test {
namespace {

using engine::GameObject;
using engine::UIScrollView;
using engine::Vector3;

class ScrollMODTest : public WidgetTest {
  protected:
    // A clipping panel of 300 x 200 centred on its object, with a scroll view of that direction.
    UIScrollView* AddView(const std::string& name, GameObject* parent, UIScrollView::Movement movement) {
        auto* go = GameObject::Create(name, parent);
        auto* p = go->AddComponent<engine::UIPanel>();
        p->clipping(engine::UIPanel::Clipping::SoftClip);
        p->baseClipRegion({0, 0, 300, 200});
        auto* view = go->AddComponent<UIScrollView>();
        view->movement = movement;
        // With no pull back to the bounds and no momentum, a view moves by exactly the drags it is
        // given, so the tests can compare exact positions.
        view->restrictWithinPanel = false;
        view->dragEffect = UIScrollView::DragEffect::None;
        return view;
    }
};

TEST_F(ScrollMODTest, CenterOnFindsTheScrollViewAboveIt) {
    UIScrollView* view = AddView("view", rootGo, UIScrollView::Movement::Horizontal);
    auto* grid = GameObject::Create("grid", view->gameObject());
    auto* centre = grid->AddComponent<UICenterOnChildMOD>();
    GameObject* near = AddSprite("Plain", 64, 32, UIBasicSpriteMOD::Type::Simple, grid)->gameObject();
    GameObject* far = AddSprite("Plain", 64, 32, UIBasicSpriteMOD::Type::Simple, grid)->gameObject();
    far->SetLocalPosition({400, 30, 0});
    Frame();
    // By the end of the first frame the component has centred on the nearer child without a call
    // to CenterOn.
    ASSERT_EQ(centre->centeredObject(), near);

    int finished = 0;
    centre->onFinished.Add(this, "count", [&]() { ++finished; });
    centre->CenterOn(far);
    EXPECT_EQ(centre->centeredObject(), far);
    // The view moves the opposite way to the item: far lies at x 400, so the target is -400, and
    // its y of 30 is dropped.
    auto* spring = view->gameObject()->GetComponent<engine::SpringPanel>();
    ASSERT_NE(spring, nullptr);
    EXPECT_FLOAT_EQ(spring->strength, 8.0f);
    // A horizontal view moves only across.
    EXPECT_EQ(spring->target, Vector3(-400, 0, 0));
    Frames(60);
    EXPECT_NEAR(view->gameObject()->localPosition().x, -400, 1e-3f);
    EXPECT_EQ(finished, 1);

    // Without a scroll view above it, centring does nothing.
    auto* loose = GameObject::Create("loose", rootGo);
    auto* lonely = loose->AddComponent<UICenterOnChildMOD>();
    GameObject* item = AddSprite("Plain", 64, 32, UIBasicSpriteMOD::Type::Simple, loose)->gameObject();
    Frame();
    lonely->CenterOn(item);
    EXPECT_EQ(lonely->centeredObject(), nullptr);
    EXPECT_EQ(loose->GetComponent<engine::SpringPanel>(), nullptr);
}

TEST_F(ScrollMODTest, TapScrollsJustFarEnoughToShowTheItem) {
    // The target is how far the view has to move. An item 60 high at -120 reaches down to -150, 50
    // past the edge at -100, so the target is 50. At 130 it reaches up to 160, 60 past the edge,
    // which gives -60. At 40 it spans 10 to 70 and fits, which gives 0.
    struct Case {
        const char* what;
        float itemY;
        bool clipping;
        bool springs;
        float targetY;
    };
    // Items 60 high in a view 200 high (shown from -100 to 100).
    const Case cases[] = {
        {"below: its bottom edge comes up to the view's", -120, true, true, 50},
        {"above: its top edge comes down to the view's", 130, true, true, -60},
        {"inside: a spring to where the view is", 40, true, true, 0},
        {"a panel that does not clip", -120, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIScrollView* view = AddView("view", rootGo, UIScrollView::Movement::Vertical);
        // Without clipping no part of the item is cut off, so no spring may be made, and the row's
        // targetY is not read.
        if (!c.clipping) view->panel()->clipping(engine::UIPanel::Clipping::None);
        UISpriteMOD* item = AddSprite("Plain", 100, 60, UIBasicSpriteMOD::Type::Simple, view->gameObject());
        item->gameObject()->SetLocalPosition({0, c.itemY, 0});
        auto* tap = item->gameObject()->AddComponent<UICenterOnClickMOD>();
        Frame();
        tap->OnClick();
        auto* spring = view->gameObject()->GetComponent<engine::SpringPanel>();
        if (!c.springs) {
            EXPECT_EQ(spring, nullptr);
        } else {
            ASSERT_NE(spring, nullptr);
            EXPECT_TRUE(spring->enabled());
            EXPECT_FLOAT_EQ(spring->strength, 6.0f);
            EXPECT_EQ(spring->target, Vector3(0, c.targetY, 0));
        }
        // The view is destroyed and a frame run, so the next row starts without a spring or an
        // item left over.
        GameObject::Destroy(view->gameObject());
        Frame();
    }
}

// The item sits in the horizontal view, which itself sits in the vertical one. Positions are read
// as local ones, so a move of the outer view, though it carries the inner along, leaves Inner()
// unchanged.
class NestedDragTest : public ScrollMODTest {
  protected:
    void SetUp() override {
        ScrollMODTest::SetUp();
        outer = AddView("outer", rootGo, UIScrollView::Movement::Vertical);
        inner = AddView("inner", outer->gameObject(), UIScrollView::Movement::Horizontal);
        item = AddSprite("Plain", 64, 32, UIBasicSpriteMOD::Type::Simple, inner->gameObject())->gameObject();
        drag = item->AddComponent<UIDragScrollViewMOD>();
        Frame();
    }
    Vector3 Outer() const { return outer->gameObject()->localPosition(); }
    Vector3 Inner() const { return inner->gameObject()->localPosition(); }

    UIScrollView* outer = nullptr;
    UIScrollView* inner = nullptr;
    GameObject* item = nullptr;
    UIDragScrollViewMOD* drag = nullptr;
};

TEST_F(NestedDragTest, TheFirstMovementChoosesTheViewForTheWholePress) {
    // In the first row {3, 4} is more up than across, so outer takes the 4, and {10, 0} then adds
    // nothing. The tie {3, 3} goes to outer as well: 3 - 5 = -2. {5, 1} chooses inner: 5 - 2 = 3,
    // with the 7 ignored.
    struct Case {
        const char* what;
        engine::Vector2 first, second;
        Vector3 outerMoved, innerMoved;
    };
    const Case cases[] = {
        {"mostly up: the vertical view, which ignores a later sideways drag", {3, 4}, {10, 0}, {0, 4, 0}, {}},
        {"a tie counts as vertical", {3, 3}, {0, -5}, {0, -2, 0}, {}},
        {"mostly across: the horizontal view", {5, 1}, {-2, 7}, {}, {3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The views are not put back between rows, so each row measures the movement from its own
        // start.
        Vector3 outerBefore = Outer(), innerBefore = Inner();
        drag->OnPress(true);
        drag->OnDrag(c.first);
        drag->OnDrag(c.second);
        drag->OnPress(false);
        EXPECT_EQ(Outer() - outerBefore, c.outerMoved);
        EXPECT_EQ(Inner() - innerBefore, c.innerMoved);
    }
}

TEST_F(NestedDragTest, DisablingWhilePressedReleasesBothViewsAndFindsThemAgainWhenEnabled) {
    drag->OnPress(true);
    drag->OnDrag({0, 6});
    ASSERT_TRUE(outer->isDragging());
    // The component is disabled before any OnPress(false), so it has to let go of the view itself,
    // or outer would go on counting as dragged.
    drag->SetEnabled(false);
    EXPECT_FALSE(outer->isDragging());

    drag->SetEnabled(true);
    // The new press chooses afresh: {4, 0} goes to the horizontal view although the press before
    // it was vertical.
    drag->OnPress(true);
    drag->OnDrag({4, 0});
    drag->OnPress(false);
    EXPECT_EQ(Inner(), Vector3(4, 0, 0));
}

}  // namespace
}  // namespace widget_test
