// The info bubbles in the menu: the side their pointer takes from where the target sits on the screen,
// sliding along that side to stay on screen, targets off screen, the close rules and the pool.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "menu/BottomButtons.h"
#include "menu/ButtonMainBottom.h"
#include "tests/ui/MenuFixture.h"
#include "ui/BubbleInfo.h"
#include "ui/BubbleInfoClose.h"
#include "ui/BubbleInfoDirector.h"
#include "ui/UICenterOnChildMOD.h"
#include "ui/UISpriteMOD.h"

namespace menu_test {
namespace {

using P = BubbleInfo::Pointers;

// Opens the menu for each test and puts the targets under a panel of their own on the menu's UI
// camera, so positions given to Target are plain virtual screen units. Bubbles are requested
// through the director, as the game does, and inspected through its pool.
class BubbleInfoTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        OpenMenu();
        director = gm->bubbleInfoDirector.get();
        ASSERT_NE(director, nullptr);
        targets = engine::GameObject::Create("Targets", menu->cameraUI.get());
        targets->AddComponent<engine::UIPanel>()->depth(10);
    }
    // A tappable widget of w x h at (x, y) of the virtual screen (origin at its centre).
    engine::GameObject* Target(float x, float y, int w = 40, int h = 40) {
        engine::GameObject* go = engine::GameObject::Create("Target", targets);
        go->SetLocalPosition({x, y, 0.0f});
        go->AddComponent<engine::UIWidget>()->SetDimensions(w, h);
        go->AddComponent<engine::UIBoxCollider>();
        return go;
    }
    // Returns the last pool entry, which is the bubble just shown only while the pool holds a
    // single one. Tests that show one after another therefore close the first and wait; the pool
    // test, with two open, reads the entries by index.
    BubbleInfo* Show(engine::GameObject* target, bool byTarget = false) {
        director->ShowBubble("Hello", target, byTarget);
        return director->bubblePool.back().get();
    }
    static engine::Vector3 Local(const engine::Ref<engine::UISprite>& s) {
        return s->gameObject()->localPosition();
    }

    BubbleInfoDirector* director = nullptr;
    engine::GameObject* targets = nullptr;
};

TEST_F(BubbleInfoTest, ThePointerFacesTheTargetFromWhereItSitsOnTheScreen) {
    struct Case {
        float x, y;
        P pointer;
        engine::UIPivot pivot;
        const char* where;
    };
    // The virtual screen is 720 x 1280: v = (y + 640) / 1280, u = (x + 360) / 720.
    const Case cases[] = {
        {0, 530, P::up, engine::UIPivot::Top, "top 40%"},
        {0, -530, P::down, engine::UIPivot::Bottom, "bottom 40%"},
        {-130, 0, P::left, engine::UIPivot::Left, "middle band, left half"},
        {130, 0, P::right, engine::UIPivot::Right, "middle band, right half"},
        {-130, 128, P::left, engine::UIPivot::Left, "v exactly 0.6 is the middle band"},
        {-130, -128, P::left, engine::UIPivot::Left, "v exactly 0.4 is the middle band"},
        {0, 0, P::right, engine::UIPivot::Right, "u exactly 0.5 is the right half"},
    };
    // The height is judged first and the side only in the middle band. For y = 530, v = 1170 /
    // 1280 = 0.91, so the pointer is up whatever x is; for y = 0, v = 0.5 and x = -130 gives u =
    // 230 / 720 = 0.32, the left half. The pointer names the bubble's edge that touches the
    // target, so a target at the top has its bubble below it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        engine::GameObject* target = Target(c.x, c.y);
        BubbleInfo* bubble = Show(target);
        EXPECT_EQ(bubble->pointer, c.pointer);
        EXPECT_EQ(bubble->bubbleContainer->pivot(), c.pivot);
        // While open, the container hangs from the target itself, which is why its local position
        // is an offset from the target.
        EXPECT_EQ(bubble->bubbleContainer->gameObject()->parent(), target);
        EXPECT_FALSE(bubble->hide);
        EXPECT_EQ(bubble->pointerUp->gameObject()->activeSelf(), c.pointer == P::up);
        EXPECT_EQ(bubble->pointerDown->gameObject()->activeSelf(), c.pointer == P::down);
        EXPECT_EQ(bubble->pointerLeft->gameObject()->activeSelf(), c.pointer == P::left);
        EXPECT_EQ(bubble->pointerRight->gameObject()->activeSelf(), c.pointer == P::right);
        // Closing and waiting half a second frees the bubble, so the next case reuses it and must
        // reset the pointer sprites left by this one.
        bubble->ButtonClose();
        Run(0.5);
    }
}

TEST_F(BubbleInfoTest, ABubbleSlidesAlongItsSideToStayOnScreenWhileItsPointerStaysOverTheTarget) {
    // The template's bubble is 400 wide; the targets are 40 x 40; the screen reaches 360 to each side.
    struct Case {
        float x, y;
        P pointer;
        float containerX, containerY;
        float pointerX, pointerY;  // the pointer sprite on the bubble's background
        const char* where;
    };
    // The offset of 20 is half the target's size: the bubble starts at the target's edge. In the
    // first case the slide leaves the bubble's centre at 340 - 180 = 160, so the target is 180
    // from it; 90% of 400 is 360, which is 160 from the centre, and the pointer stops there. In
    // the last case the bubble's right edge lies at 380 - 20 = 360, exactly the screen's edge.
    const Case cases[] = {
        // Right edge 340 + 200 = 540 slides back by 180; the target lies at 380 of the 400: capped at 90%.
        {340, 530, P::up, -180, -20, 160, 0, "near the right edge"},
        {-340, 530, P::up, 180, -20, -160, 0, "near the left edge"},
        {0, 530, P::up, 0, -20, 0, 0, "centred"},
        // A bubble opening to the left of its target stays beside it, even at the screen's edge.
        {380, 0, P::right, -20, 0, 200, 0, "right pointer at the right edge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        BubbleInfo* bubble = Show(Target(c.x, c.y));
        ASSERT_EQ(bubble->pointer, c.pointer);
        const engine::Vector3 at = bubble->bubbleContainer->gameObject()->localPosition();
        EXPECT_FLOAT_EQ(at.x, c.containerX);
        EXPECT_FLOAT_EQ(at.y, c.containerY);
        // Pointers sit on the edge of the background, so the expected y follows the sprite's
        // current height rather than a fixed number.
        const float halfHeight = static_cast<float>(bubble->bubble->height()) / 2.0f;
        if (c.pointer == P::up) {
            EXPECT_FLOAT_EQ(Local(bubble->pointerUp).x, c.pointerX);
            EXPECT_FLOAT_EQ(Local(bubble->pointerUp).y, halfHeight);
        } else {
            EXPECT_FLOAT_EQ(Local(bubble->pointerRight).x, c.pointerX);
            EXPECT_FLOAT_EQ(Local(bubble->pointerRight).y, c.pointerY);
        }
        bubble->ButtonClose();
        Run(0.5);
    }
}

TEST_F(BubbleInfoTest, ATargetOffScreenHidesTheContentsUntilAPageChangeFindsItOnScreen) {
    // x = 500 lies beyond the 360 units to the screen's edge. The bubble still counts as showing;
    // only its contents are inactive, which lets a later retry bring them back.
    engine::GameObject* target = Target(500, 0);
    BubbleInfo* bubble = Show(target);
    EXPECT_TRUE(bubble->hide);
    EXPECT_TRUE(bubble->isShowing);
    EXPECT_FALSE(bubble->bubbleContainer->gameObject()->activeSelf());
    EXPECT_FALSE(bubble->pointerRight->gameObject()->activeSelf());

    target->SetLocalPosition({130, 0, 0});
    // The centring event is raised by hand, with no scrolling: moving the target above stands in
    // for the page bringing it into view.
    screens->centerChild->onCenter.Raise(screens->PageOf(Structs::MainScreens::partidas));
    // 0.4 s and then 0.6 s in total lie on either side of the half second, so frames of 50 ms
    // cannot blur the result.
    Run(0.4);
    EXPECT_TRUE(bubble->hide) << "the retry waits half a second";
    Run(0.2);
    EXPECT_FALSE(bubble->hide);
    EXPECT_TRUE(bubble->bubbleContainer->gameObject()->activeSelf());
    EXPECT_TRUE(bubble->pointerRight->gameObject()->activeSelf());
}

TEST_F(BubbleInfoTest, APressAnywhereClosesABubbleAndItsContainerGoesBackUnderIt) {
    BubbleInfo* bubble = Show(Target(0, 0));
    Run(0.2);
    ASSERT_TRUE(bubble->isShowing);
    // With 4/3 units to a pixel, this point is about (307, -240) from the screen's centre, well
    // away from the 40 x 40 target at (0, 0).
    ui->PointerDown({500.0f, 300.0f});
    Frame(kFrame);
    ui->PointerUp({500.0f, 300.0f});
    Run(0.5);
    EXPECT_FALSE(bubble->isShowing);
    EXPECT_FALSE(bubble->isEnabled);
    // The container has to leave the target on closing, because the pooled bubble will be attached
    // to another target later.
    EXPECT_EQ(bubble->bubbleContainer->gameObject()->parent(), bubble->gameObject());
}

TEST_F(BubbleInfoTest, InCloseByTargetModeOnlyATapOnTheTargetOrTheShopPageClosesIt) {
    engine::GameObject* target = Target(130, 130);
    BubbleInfo* bubble = Show(target, true);
    // Showing in this mode puts the marker component on the target, and closing has to take it off
    // again.
    ASSERT_NE(target->GetComponent<BubbleInfoClose>(), nullptr);
    Tap(engine::Vector2{500.0f, 300.0f});
    Run(0.5);
    EXPECT_TRUE(bubble->isShowing) << "a press elsewhere does not close it";
    Tap(target);
    Run(0.5);
    EXPECT_FALSE(bubble->isShowing);
    EXPECT_EQ(target->GetComponent<BubbleInfoClose>(), nullptr) << "the marker goes with it";

    // The shop page closes a bubble that points at the shop tab.
    ButtonMainBottom* shopTab = menu->panelMenu->bottomButtons->buttonShop.get();
    BubbleInfo* shopBubble = Show(shopTab->gameObject(), true);
    Run(0.2);
    // Calls the page handler directly, so the bubble closes without any tap on the shop tab.
    screens->OnCenter(screens->PageOf(Structs::MainScreens::tienda));
    Run(0.5);
    EXPECT_FALSE(shopBubble->isShowing);
    BubbleInfo::NotifyCloseBubble(shopTab->gameObject()->GetInstanceID());  // none open: nothing happens
}

TEST_F(BubbleInfoTest, OpenBubblesAreNeverTakenAgainAndClosedOnesAre) {
    // Both use the close-by-target mode, and the second must open without closing or reusing the
    // first.
    director->ShowBubble("one", Target(-130, 0), true);
    director->ShowBubble("two", Target(130, 0), true);
    ASSERT_EQ(director->bubblePool.size(), 2u);
    BubbleInfo* first = director->bubblePool[0].get();
    BubbleInfo* second = director->bubblePool[1].get();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->labInfo->text(), "one");
    EXPECT_EQ(second->labInfo->text(), "two");
    first->ButtonClose();
    Run(0.5);
    // The freed first bubble must be taken: the pool stays at two and the open second one keeps
    // its text.
    director->ShowBubble("three", Target(0, 260), false);
    EXPECT_EQ(director->bubblePool.size(), 2u);
    EXPECT_EQ(first->labInfo->text(), "three");
    EXPECT_EQ(second->labInfo->text(), "two");
}

TEST_F(BubbleInfoTest, ATapOnACasterShowsItsTextInTheCurrentLanguage) {
    // The caster is an object of the menu scene, and the text is English because the fixture
    // stores "en" as the language before the manager starts.
    Tap(engine::GameObject::Find("Coin"));
    ASSERT_FALSE(director->bubblePool.empty());
    BubbleInfo* bubble = director->bubblePool.back().get();
    EXPECT_EQ(bubble->labInfo->text(), "Coins pay for card upgrades and for the shop.");
    EXPECT_EQ(bubble->pointer, P::up);
    EXPECT_FALSE(bubble->closeByTarget());
}

}  // namespace
}  // namespace menu_test
