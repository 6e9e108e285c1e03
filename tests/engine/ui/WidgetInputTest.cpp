// Drawing order, hit testing and pointer events, anchors and alpha of widgets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "tests/engine/ui/UITestFixture.h"

namespace ui_test {
namespace {

using engine::GameObject;
using engine::UIBoxCollider;
using engine::UIButton;
using engine::UIEventListener;
using engine::Vector2;

// Records the events an object receives.
class Recorder : public engine::Component, public engine::UIEventHandler {
  public:
    // Events are kept as text in arrival order, so a test can compare a whole sequence at once and
    // catch an extra, missing or misplaced event.
    std::vector<std::string> events;
    void OnClick() override { events.push_back("click"); }
    void OnPress(bool p) override { events.push_back(p ? "press" : "release"); }
    void OnDrag(Vector2 d) override {
        // The int casts drop the fraction towards zero, so a delta of 12.9 would be recorded as
        // 12; the tests move by whole pixels.
        events.push_back("drag " + std::to_string(int(d.x)) + "," + std::to_string(int(d.y)));
    }
    void OnDragStart() override { events.push_back("dragstart"); }
    void OnDragEnd() override { events.push_back("dragend"); }
    void OnHover(bool over) override { events.push_back(over ? "hover" : "unhover"); }
};

class WidgetInputTest : public UITest {
  protected:
    // Makes a sprite a pointer target and hands back the recorder that logs what reaches it. The
    // recorder is a component of the sprite's own object, so callers only keep the pointer.
    Recorder* Clickable(engine::UISprite* s) {
        s->gameObject()->AddComponent<UIBoxCollider>();
        return s->gameObject()->AddComponent<Recorder>();
    }
    // Press and release at the same point, with no move in between, so the pair cannot turn into a
    // drag. The tests read the results straight after it without a Frame, so the events have to be
    // delivered inside these two calls.
    void Click(Vector2 p) {
        ui->PointerDown(p);
        ui->PointerUp(p);
    }
};

// The sprite with the largest widget depth, 100, must still come first, because its panel has
// depth -1 and panels are ordered before their widgets. Inside the root panel, 1 comes before 5
// although the depth 5 sprite was created first, so creation order does not decide.
TEST_F(WidgetInputTest, DrawOrderFollowsPanelDepthThenWidgetDepth) {
    auto* high = AddSprite("high", nullptr, "Box", 50, 50, 5);
    auto* low = AddSprite("low", nullptr, "Box", 50, 50, 1);
    auto* innerGo = GameObject::Create("inner", rootGo);
    innerGo->AddComponent<engine::UIPanel>()->depth(-1);
    auto* underneath = AddSprite("under", innerGo, "Box", 50, 50, 100);
    Frame();
    // Listed from back to front: the last entry is drawn on top.
    std::vector<engine::UIWidget*> expected{underneath, low, high};
    EXPECT_EQ(ui->WidgetsInDrawOrder(), expected);
}

// Both sprites are centred on the root: back reaches 100 px from the middle, front 25 px. The
// point (0, 0) lies in both, (80, 80) only in back, and (500, 300) in neither.
TEST_F(WidgetInputTest, TopWidgetUnderPointerGetsTheClick) {
    auto* back = Clickable(AddSprite("back", nullptr, "Box", 200, 200, 1));
    auto* front = Clickable(AddSprite("front", nullptr, "Box", 50, 50, 2));
    Frame();
    Click(Screen(0, 0));
    // No move came before this click, so the hover has to be produced by the press itself, ahead
    // of the press event.
    EXPECT_EQ(front->events, (std::vector<std::string>{"hover", "press", "release", "click"}));
    // Only the topmost object is told; the event does not pass through to the one behind.
    EXPECT_TRUE(back->events.empty());
    // Outside the front widget but inside the back one.
    ui->PointerMove(Screen(80, 80));
    Click(Screen(80, 80));
    // The move has already hovered the back widget, so the press at the same point must not add a
    // second hover.
    EXPECT_EQ(back->events, (std::vector<std::string>{"hover", "press", "release", "click"}));
    EXPECT_EQ(ui->HitTest(Screen(500, 300)), nullptr);
    EXPECT_EQ(engine::UIRoot::HitTest(Screen(80, 80)), back->gameObject());
}

// The counter steps through 1, 1, 1, 2: one plain click, one on the disabled button, one with
// input switched off, and one after both are back on.
TEST_F(WidgetInputTest, DisabledButtonGetsNoClickAndInputSwitchStopsAll) {
    auto* s = AddSprite("button", nullptr, "Box", 100, 40);
    s->gameObject()->AddComponent<UIBoxCollider>();
    auto* button = s->gameObject()->AddComponent<UIButton>();
    int clicks = 0;
    // The callback holds a reference to the local counter, so it is valid only while this test
    // body runs.
    button->onClick.Add(this, "count", [&] { ++clicks; });
    Frame();
    Click(Screen(0, 0));
    EXPECT_EQ(clicks, 1);

    button->isEnabled(false);
    Click(Screen(0, 0));
    EXPECT_EQ(clicks, 1);
    // A disabled button drops out of hit testing altogether, so the pointer finds no object at
    // this point.
    EXPECT_EQ(ui->HitTest(Screen(0, 0)), nullptr);
    EXPECT_EQ(s->color(), button->disabledColor);

    // The button is enabled again before input is switched off, so that the click missing below
    // can only be due to the switch.
    button->isEnabled(true);
    ui->inputEnabled = false;
    Click(Screen(0, 0));
    EXPECT_EQ(clicks, 1);
    ui->inputEnabled = true;
    Click(Screen(0, 0));
    // Two and not three: the click made while input was off is dropped, not kept for later.
    EXPECT_EQ(clicks, 2);
}

// The first move of 2 px yields no event. The next one crosses the threshold and reports 12,0,
// measured from the press point; counted from the previous move it would be 10,0. After that a
// delta runs from move to move: (12, 0) to (12, -8) gives 0,-8. The drag ends before the release,
// and a pointer that has dragged gives no click.
TEST_F(WidgetInputTest, DragPastThresholdSendsDragsAndNoClick) {
    auto* rec = Clickable(AddSprite("item", nullptr, "Box", 100, 100));
    Frame();
    ui->PointerDown(Screen(0, 0));
    ui->PointerMove(Screen(2, 0));  // under the threshold: still a click candidate
    ui->PointerMove(Screen(12, 0));
    ui->PointerMove(Screen(12, -8));
    ui->PointerUp(Screen(12, -8));
    EXPECT_EQ(rec->events, (std::vector<std::string>{"hover", "press", "dragstart", "drag 12,0", "drag 0,-8",
                                                     "dragend", "release"}));
}

TEST_F(WidgetInputTest, ListenerForwardsToCallbacks) {
    auto* s = AddSprite("item", nullptr, "Box", 100, 100);
    s->gameObject()->AddComponent<UIBoxCollider>();
    GameObject* clicked = nullptr;
    // The callback receives the object that was clicked, which lets one function serve several
    // objects; the check below compares that argument with the sprite's own object.
    UIEventListener::Get(s->gameObject())->onClick = [&](GameObject* go) { clicked = go; };
    Frame();
    Click(Screen(10, 10));
    EXPECT_EQ(clicked, s->gameObject());
}

// With a null target an anchor is measured against the screen: relative 0 to 1 across it, plus an
// offset in virtual pixels. At 1280 by 720 the sides are 10 px in, so the width is 1280 - 20 =
// 1260. The top is at 360 and the bottom at 320, which puts the centre at y 340. The 10 by 10 size
// given at creation is overridden.
TEST_F(WidgetInputTest, AnchorsFollowTheScreenAfterResize) {
    // A bar along the top edge, 10 px in from both sides, 40 px high.
    auto* bar = AddSprite("bar", nullptr, "Box", 10, 10);
    bar->leftAnchor.Set(nullptr, 0.0f, 10);
    bar->rightAnchor.Set(nullptr, 1.0f, -10);
    bar->topAnchor.Set(nullptr, 1.0f, 0);
    bar->bottomAnchor.Set(nullptr, 1.0f, -40);
    Frame();
    EXPECT_EQ(bar->width(), 1260);
    EXPECT_EQ(bar->height(), 40);
    EXPECT_FLOAT_EQ(bar->gameObject()->localPosition().y, 340.0f);

    // A 4:3 screen at the same height keeps 720 virtual pixels of height.
    engine->SetScreenSize(960, 720);
    // Anchors are resolved during a frame, so the new size can be read only after this call.
    Frame();
    EXPECT_EQ(bar->width(), 940);
    EXPECT_FLOAT_EQ(bar->gameObject()->localPosition().x, 0.0f);
    auto corners = bar->worldCorners();
    // The left edge of a 960 px wide screen is at -480, and the 10 px offset gives -470.
    EXPECT_FLOAT_EQ(corners[0].x, -470.0f);

    // Fitting the width instead: 1280 virtual pixels across, the height grows with the aspect.
    root->fitWidth = true;
    root->fitHeight = false;
    Frame();
    // 960 by 720 fitted to 1280 across is 1280 by 960 virtual pixels, so the width is 1260 again,
    // while the top edge moves to 480 and the bar's centre to 460.
    EXPECT_EQ(bar->width(), 1260);
    EXPECT_NEAR(bar->gameObject()->localPosition().y, 960.0f / 2.0f - 20.0f, 0.5f);
}

// The anchors are pairs of a relative position and an offset, the two low sides first and then the
// two high ones. An inset of 5 on both sides of a 300 by 100 parent leaves 290 by 90.
TEST_F(WidgetInputTest, AnchorToParentWidget) {
    auto* parent = AddSprite("parent", nullptr, "Box", 300, 100);
    parent->gameObject()->SetLocalPosition({100, 50});
    auto* child = AddSprite("child", parent->gameObject(), "Box", 10, 10);
    child->SetAnchor(parent->gameObject(), 0.0f, 5, 0.0f, 5, 1.0f, -5, 1.0f, -5);
    Frame();
    EXPECT_EQ(child->width(), 290);
    EXPECT_EQ(child->height(), 90);
    // The parent stands at (100, 50), but the child's position is relative to it, so an even inset
    // keeps the child at 0.
    EXPECT_FLOAT_EQ(child->gameObject()->localPosition().x, 0.0f);
}

TEST_F(WidgetInputTest, PanelAlphaMultipliesIntoWidgetAlpha) {
    auto* s = AddSprite("s", nullptr, "Box", 10, 10);
    s->alpha(0.5f);
    auto* innerGo = GameObject::Create("inner", rootGo);
    auto* inner = innerGo->AddComponent<engine::UIPanel>();
    auto* nested = AddSprite("nested", innerGo, "Box", 10, 10);
    auto* child = AddSprite("child", nested->gameObject(), "Box", 10, 10);
    child->alpha(0.5f);
    panel->alpha(0.5f);
    inner->alpha(0.8f);
    Frame();
    EXPECT_FLOAT_EQ(s->finalAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(nested->finalAlpha(), 0.4f);
    EXPECT_FLOAT_EQ(child->finalAlpha(), 0.2f);
    // The vertex colours follow: a change of panel alpha rebuilds the widgets under it.
    EXPECT_FLOAT_EQ(s->geometry().cols[0].a, 0.25f);
    // The fill count is taken as a baseline after the first build, so the checks below measure
    // only the rebuilds that follow.
    int fills = s->fillCount();
    Frame();
    EXPECT_EQ(s->fillCount(), fills) << "an unchanged widget is not filled again";
    panel->alpha(1.0f);
    Frame();
    // Exactly one more fill: the changed panel alpha causes a single rebuild, and s returns to its
    // own 0.5.
    EXPECT_EQ(s->fillCount(), fills + 1);
    EXPECT_FLOAT_EQ(s->geometry().cols[0].a, 0.5f);
}

// The clip region is given as centre and size, so it reaches 50 px to each side, while the sprite
// reaches 200. The point (150, 0) is on the sprite but clipped away; (20, 0) is inside both.
TEST_F(WidgetInputTest, ClippedPanelHidesHitsOutsideItsRegion) {
    auto* viewGo = GameObject::Create("view", rootGo);
    auto* view = viewGo->AddComponent<engine::UIPanel>();
    view->clipping(engine::UIPanel::Clipping::SoftClip);
    view->baseClipRegion({0, 0, 100, 100});
    auto* rec = Clickable(AddSprite("wide", viewGo, "Box", 400, 50));
    Frame();
    Click(Screen(150, 0));
    EXPECT_TRUE(rec->events.empty());
    Click(Screen(20, 0));
    EXPECT_FALSE(rec->events.empty());
}

TEST_F(WidgetInputTest, ClippedPanelCutsGeometryWithSoftEdges) {
    auto* viewGo = GameObject::Create("view", rootGo);
    auto* view = viewGo->AddComponent<engine::UIPanel>();
    view->clipping(engine::UIPanel::Clipping::SoftClip);
    view->baseClipRegion({0, 0, 100, 100});
    view->clipSoftness({10, 10});
    auto* wide = AddSprite("wide", viewGo, "Box", 400, 50);
    Frame();
    std::vector<engine::UIDrawCall> calls;
    ui->CollectDrawCalls(calls, 1280, 720);
    // This has to stop the test on failure, because the first call is indexed next.
    ASSERT_EQ(calls.size(), 1u);
    const auto& dc = calls[0];
    EXPECT_TRUE(dc.clipped);
    // In screen pixels the middle of 1280 is 640, and the region starts 50 to its left, at 590.
    EXPECT_FLOAT_EQ(dc.clip.x, 590.0f);
    EXPECT_FLOAT_EQ(dc.clip.width, 100.0f);
    // Cut at the clip edges and at the softness lines: three quads across, one down.
    ASSERT_EQ(dc.positions.size(), 12u);
    // The quads run from 590 to 600, 600 to 680 and 680 to 690, four vertices apiece with the left
    // pair first, so index 2 is on the first quad's right edge. The sprite reaches only 25 px up
    // and down, inside the softness lines at 40, so nothing is cut vertically.
    EXPECT_FLOAT_EQ(dc.positions[0].x, 590.0f);
    EXPECT_FLOAT_EQ(dc.positions[2].x, 600.0f);
    EXPECT_FLOAT_EQ(dc.positions[11].x, 690.0f);
    // Alpha rises from 0 at the clip edge to 1 at the softness line, stays 1 over the middle quad
    // and falls back to 0 at 690.
    EXPECT_FLOAT_EQ(dc.colors[0].a, 0.0f);
    EXPECT_FLOAT_EQ(dc.colors[2].a, 1.0f);
    EXPECT_FLOAT_EQ(dc.colors[6].a, 1.0f);
    EXPECT_FLOAT_EQ(dc.colors[10].a, 0.0f);
    const auto& full = wide->geometry().uvs;
    // The cut falls 150 px into the 400 px sprite, from -200 to -50, so the texture coordinate
    // must move by the same 150/400 or the picture would be squeezed instead of cut.
    float u = full[0].x + (full[2].x - full[0].x) * (150.0f / 400.0f);
    EXPECT_NEAR(dc.uvs[0].x, u, 1e-6f);
}

}  // namespace
}  // namespace ui_test
