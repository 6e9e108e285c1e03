/*
 * Simulates the escape key against a panel that registers its close operation with AndroidBack on
 * opening and takes it off again on closing. PressBack presses the key and runs one frame, in
 * which the newest registered action runs. The tests then read the names collected in
 * Popup::closes and the entries left in listActions. AndroidBack runs an action without removing
 * it, so a popup stays registered until its own Close calls RemoveAction.
 */
#include "ui/AndroidBack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/KeyInput.h"
#include "tests/core/PanelFixture.h"
#include "ui/QuitOnEscapeOrBack.h"

namespace panels_test {
namespace {

// A popup as the game's popups use the back key: it adds its close operation when it opens and the
// close operation removes it again.
class Popup : public PanelTransitions {
  public:
    void Open() {
        Show(0.0f);
        AndroidBack::Instance()->AddAction(this, &Popup::Close);
    }
    void Close() {
        // Without this removal the next press would run Close on the same popup again instead of
        // reaching the one opened before it.
        AndroidBack::Instance()->RemoveAction(this, &Popup::Close);
        Hide();
        closes.push_back(gameObject()->name());
    }
    // Records into the list of the test.
    static inline std::vector<std::string> closes;
};

class AndroidBackTest : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The list is static and outlives each test, so names left by an earlier test would break
        // the comparisons.
        Popup::closes.clear();
        back = engine::GameObject::Create("AndroidBack")->AddComponent<AndroidBack>();
        Frame(kFrame);
    }
    Popup* MakePopup(const std::string& name) {
        Popup* p = MakePanel<Popup>(PanelTransitions::TypeTransitions::None);
        p->gameObject()->SetName(name);
        return p;
    }
    void PressBack() {
        engine::KeyInput::Press("escape");
        Frame(kFrame);
    }
    AndroidBack* back = nullptr;
};

TEST_F(AndroidBackTest, EachPressClosesTheNewestPopup) {
    MakePopup("Settings")->Open();
    MakePopup("Profile")->Open();
    PressBack();
    EXPECT_EQ(Popup::closes, std::vector<std::string>{"Profile"});
    Frame(kFrame);
    EXPECT_EQ(Popup::closes.size(), 1u) << "no press, no action";
    PressBack();
    // The first of these two presses closes Settings; the second finds no action and must change
    // nothing.
    PressBack();
    EXPECT_EQ(Popup::closes, (std::vector<std::string>{"Profile", "Settings"}));
    EXPECT_TRUE(back->listActions.empty());
}

TEST_F(AndroidBackTest, AnActionThatStaysRunsAtEveryPress) {
    int runs = 0;
    back->AddAction(AndroidBack::Action::Named(gm, "count", [&] { ++runs; }));
    PressBack();
    PressBack();
    EXPECT_EQ(runs, 2);
}

TEST_F(AndroidBackTest, RemovingAnActionAddedTwiceRemovesTheFirstCopy) {
    Popup* a = MakePopup("A");
    Popup* b = MakePopup("B");
    back->AddAction(a, &Popup::Close);
    back->AddAction(b, &Popup::Close);
    back->AddAction(a, &Popup::Close);
    // The list goes from A, B, A to B, A, so A is still the newest and would answer the next
    // press.
    back->RemoveAction(a, &Popup::Close);
    ASSERT_EQ(back->listActions.size(), 2u);
    EXPECT_TRUE(back->listActions[0] == AndroidBack::Action::Of(b, &Popup::Close));
    EXPECT_TRUE(back->listActions[1] == AndroidBack::Action::Of(a, &Popup::Close));
    back->RemoveAction(MakePopup("C"), &Popup::Close);
    EXPECT_EQ(back->listActions.size(), 2u) << "removing an action that is not there changes nothing";
}

TEST_F(AndroidBackTest, ActionsOfDestroyedPanelsAreDropped) {
    MakePopup("Settings")->Open();
    Popup* gone = MakePopup("Unloaded");
    gone->Open();
    // Destroying the object bypasses Close, so nothing calls RemoveAction for this popup. A single
    // press must still reach Settings, and the dead entry must not remain.
    engine::GameObject::Destroy(gone->gameObject());
    Frame(kFrame);
    PressBack();
    EXPECT_EQ(Popup::closes, std::vector<std::string>{"Settings"});
    EXPECT_TRUE(back->listActions.empty());
}

TEST_F(AndroidBackTest, OneListForTheWholeGame) {
    engine::GameObject* second = engine::GameObject::Create("AndroidBack2");
    second->AddComponent<AndroidBack>();
    Frame(kFrame);
    // The first component stays the instance; the later one goes together with its whole object.
    EXPECT_EQ(AndroidBack::Instance(), back);
    EXPECT_EQ(engine::GameObject::Find("AndroidBack2"), nullptr);
}

TEST_F(AndroidBackTest, QuitOnBackQuitsTheGame) {
    engine::GameObject::Create("Quit")->AddComponent<QuitOnEscapeOrBack>();
    Frame(kFrame);
    EXPECT_FALSE(engine->quitRequested());
    PressBack();
    EXPECT_TRUE(engine->quitRequested());
}

}  // namespace
}  // namespace panels_test
