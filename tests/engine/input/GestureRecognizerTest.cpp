/*
 * Feeds pointer presses, moves and releases with explicit times to the gesture recogniser and
 * checks which drags, taps and swipes come out, and for which object. A test queues its pointer
 * calls, runs a frame, and then reads what was delivered. Delivery goes two ways: to the listener
 * component on the selected object, and to the recogniser's own events, which also report gestures
 * that selected nothing. Times are passed in with each call, so durations do not depend on the
 * length of the frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GesturePhase;
using engine::Vector2;

// Keeps a copy of each gesture delivered to its object, in order of arrival, so a test can check
// phases and counts after the frame.
class Touched : public engine::Component, public engine::GestureListener {
  public:
    void OnDrag(const engine::DragGesture& g) override { drags.push_back(g); }
    void OnTap(const engine::TapGesture& g) override { taps.push_back(g); }
    void OnSwipe(const engine::SwipeGesture& g) override { swipes.push_back(g); }
    std::vector<engine::DragGesture> drags;
    std::vector<engine::TapGesture> taps;
    std::vector<engine::SwipeGesture> swipes;
};

class GestureTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine->AddSystem<engine::PhysicsSystem>();
        gestures = engine->AddSystem<engine::GestureRecognizer>(engine::GestureSettings{});
        auto* cam = engine::GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(10.0f);
        auto* cap = engine::GameObject::Create("Cap");
        cap->SetPosition({4.0f, 2.0f, 0.0f});
        cap->AddComponent<engine::CircleCollider2D>()->SetRadius(1.0f);
        touched = cap->AddComponent<Touched>();
        // Must come after the camera's size is set, as the conversion depends on it. With 36
        // pixels per unit the cap's centre lies at (784, 432).
        capScreen = Screen({4.0f, 2.0f});
        // Records drags whatever their selection, for comparison with those that reach the cap's
        // own listener.
        gestures->onDrag.Add(this, "all", [this](const engine::DragGesture& g) { allDrags.push_back(g); });
    }
    Vector2 Screen(Vector2 world) const {
        engine::Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
        return {s.x, s.y};
    }
    // Pointer calls alone deliver nothing; the gestures reach the listeners during this frame.
    void Run() { Frame(); }

    engine::GestureRecognizer* gestures = nullptr;
    engine::Camera* camera = nullptr;
    Touched* touched = nullptr;
    Vector2 capScreen;
    std::vector<engine::DragGesture> allDrags;
};

TEST_F(GestureTest, CameraConvertsBetweenScreenAndWorld) {
    // 1280 x 720 screen, half height 10 units: 36 pixels per unit around the centre.
    EXPECT_EQ(camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f}).x, 640.0f);
    EXPECT_FLOAT_EQ(capScreen.x, 640.0f + 4.0f * 36.0f);
    EXPECT_FLOAT_EQ(capScreen.y, 360.0f + 2.0f * 36.0f);
    engine::Vector3 back = camera->ScreenToWorldPoint({capScreen.x, capScreen.y, 0.0f});
    EXPECT_NEAR(back.x, 4.0f, 1e-5f);
    EXPECT_NEAR(back.y, 2.0f, 1e-5f);
    // Turning the camera by half a circle about the origin flips both axes, so the same pixel now
    // shows (-4, -2).
    camera->gameObject()->SetRotation(180.0f);  // the second player's turned view
    engine::Vector3 turned = camera->ScreenToWorldPoint({capScreen.x, capScreen.y, 0.0f});
    EXPECT_NEAR(turned.x, -4.0f, 1e-4f);
    EXPECT_NEAR(turned.y, -2.0f, 1e-4f);
}

TEST_F(GestureTest, DragReportsPhasesOnTheObjectTouchedAtTheStart) {
    gestures->PointerDown(0, capScreen, 0.0);
    gestures->PointerMove(0, capScreen + Vector2(2.0f, 0.0f), 0.1);  // below the drag threshold
    Run();
    EXPECT_TRUE(touched->drags.empty());
    // The first move past the threshold gives Started, the next gives Updated and the release
    // gives Ended. All three calls fall between two frames, yet they arrive as three separate
    // gestures.
    gestures->PointerMove(0, capScreen + Vector2(-60.0f, 0.0f), 0.3);
    gestures->PointerMove(0, capScreen + Vector2(-200.0f, -30.0f), 0.6);  // far off the cap: still its drag
    gestures->PointerUp(0, capScreen + Vector2(-200.0f, -30.0f), 0.9);
    Run();
    ASSERT_EQ(touched->drags.size(), 3u);
    EXPECT_EQ(touched->drags[0].phase, GesturePhase::Started);
    EXPECT_EQ(touched->drags[1].phase, GesturePhase::Updated);
    EXPECT_EQ(touched->drags[2].phase, GesturePhase::Ended);
    for (const auto& d : touched->drags) {
        // The start is the point of the press, not the point where the threshold was crossed, and
        // the selection stays that of the press.
        EXPECT_EQ(d.startPosition, capScreen);
        EXPECT_EQ(d.selection, touched->gameObject());
    }
    EXPECT_EQ(touched->drags[1].position, capScreen + Vector2(-200.0f, -30.0f));
    EXPECT_TRUE(touched->taps.empty());
    EXPECT_TRUE(touched->swipes.empty());  // too slow for a swipe
    EXPECT_EQ(allDrags.size(), 3u);
}

TEST_F(GestureTest, TapVersusDragVersusSwipe) {
    struct Case {
        float dx;
        double duration;
        int taps;
        int drags;
        int swipes;
    };
    // With 0.1 s and 30 pixels there is no swipe, while 120 pixels in 0.2 s make one in addition
    // to the drag. A drag here has two reports and no Updated, since there is a single move before
    // the release.
    const Case cases[] = {
        {0.0f, 0.1, 1, 0, 0},    // a quick touch
        {3.0f, 0.2, 1, 0, 0},    // a little jitter is still a tap
        {0.0f, 0.6, 0, 0, 0},    // held too long
        {30.0f, 0.1, 0, 2, 0},   // a short drag: started and ended
        {120.0f, 0.2, 0, 2, 1},  // fast and far: a swipe as well
    };
    for (const Case& c : cases) {
        touched->drags.clear();
        touched->taps.clear();
        touched->swipes.clear();
        // Each case uses pointer 1 and the same start time again, which works because the release
        // has ended the previous press.
        gestures->PointerDown(1, capScreen, 10.0);
        // The move comes at half the duration, so a drag has begun before the release; with no
        // distance there is no move to send.
        if (c.dx != 0.0f) gestures->PointerMove(1, capScreen + Vector2(c.dx, 0.0f), 10.0 + c.duration / 2);
        gestures->PointerUp(1, capScreen + Vector2(c.dx, 0.0f), 10.0 + c.duration);
        Run();
        EXPECT_EQ(static_cast<int>(touched->taps.size()), c.taps) << "dx " << c.dx;
        EXPECT_EQ(static_cast<int>(touched->drags.size()), c.drags) << "dx " << c.dx;
        // Stops the test on a mismatch, so the access to the first swipe below cannot run on an
        // empty list.
        ASSERT_EQ(static_cast<int>(touched->swipes.size()), c.swipes) << "dx " << c.dx;
        if (c.swipes) {
            EXPECT_EQ(touched->swipes[0].move, Vector2(c.dx, 0.0f));
            EXPECT_EQ(touched->swipes[0].selection, touched->gameObject());
        }
    }
}

TEST_F(GestureTest, SelectionIsUiFirstThenWorldThenNothing) {
    auto* widget = engine::GameObject::Create("Button");
    auto* onWidget = widget->AddComponent<Touched>();
    // A null result means that no widget was hit, and the search goes on to the world. Only points
    // with x below 100 hit the widget, so the cap at x 784 is not covered by it.
    gestures->uiHitTest = [&](Vector2 p) { return p.x < 100.0f ? widget : nullptr; };

    gestures->PointerDown(0, {50.0f, 50.0f}, 0.0);
    gestures->PointerUp(0, {50.0f, 50.0f}, 0.1);
    gestures->PointerDown(0, capScreen, 1.0);
    gestures->PointerUp(0, capScreen, 1.1);
    // This is about (-9.4, 6.7) in the world, far outside the cap's circle of radius 1 around (4,
    // 2).
    gestures->PointerDown(0, {300.0f, 600.0f}, 2.0);  // empty pitch
    gestures->PointerUp(0, {300.0f, 600.0f}, 2.1);
    std::vector<engine::GameObject*> tapped;
    // Added after the pointer calls and still told of all three taps, because they are delivered
    // in the frame that follows.
    gestures->onTap.Add(this, "taps", [&](const engine::TapGesture& g) { tapped.push_back(g.selection); });
    Run();
    EXPECT_EQ(onWidget->taps.size(), 1u);
    EXPECT_EQ(touched->taps.size(), 1u);
    // The tap on empty ground is still reported, with a null selection, and the taps keep the
    // order in which they were made.
    EXPECT_EQ(tapped, (std::vector<engine::GameObject*>{widget, touched->gameObject(), nullptr}));
}

TEST_F(GestureTest, NothingIsRecognisedWhileSwitchedOff) {
    // The press is taken in while the recogniser is on, so switching it off has to drop a press
    // under way as well as ignore new ones such as that of pointer 1.
    gestures->PointerDown(0, capScreen, 0.0);
    Run();
    gestures->SetEnabled(false);
    gestures->PointerMove(0, capScreen + Vector2(100.0f, 0.0f), 0.1);
    gestures->PointerUp(0, capScreen + Vector2(100.0f, 0.0f), 0.2);
    gestures->PointerDown(1, capScreen, 0.3);
    gestures->PointerUp(1, capScreen, 0.35);
    Run();
    EXPECT_TRUE(touched->drags.empty());
    EXPECT_TRUE(touched->taps.empty());
    EXPECT_TRUE(allDrags.empty());

    gestures->SetEnabled(true);
    gestures->PointerUp(0, capScreen, 0.4);  // the release of a press from before is ignored
    gestures->PointerDown(2, capScreen, 1.0);
    gestures->PointerUp(2, capScreen, 1.1);
    Run();
    // The single tap is that of pointer 2, pressed and released after switching on; neither
    // earlier press adds one.
    EXPECT_EQ(touched->taps.size(), 1u);
}

}  // namespace
