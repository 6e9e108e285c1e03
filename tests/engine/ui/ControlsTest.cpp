// Buttons, toggles, progress bars, sliders and text inputs driven through the pointer and keys.
#include <gtest/gtest.h>

#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIToggle.h"
#include "tests/engine/ui/UITestFixture.h"

namespace ui_test {
namespace {

using engine::UIBoxCollider;

// Helpers for controls placed along the x axis at y = 0, so a test addresses a control by its x
// alone.
class ControlsTest : public UITest {
  protected:
    // The box collider is what lets the pointer find the sprite; the control under test is added
    // to the same object afterwards.
    engine::UISprite* Clickable(const std::string& name, float x, int w = 100, int h = 40) {
        auto* s = AddSprite(name, nullptr, "Box", w, h);
        s->gameObject()->SetLocalPosition({x, 0});
        s->gameObject()->AddComponent<UIBoxCollider>();
        return s;
    }
    // Press and release happen at the same point, which counts as a click on whatever lies there,
    // or as a press on empty space.
    void Click(float x) {
        ui->PointerDown(Screen(x, 0));
        ui->PointerUp(Screen(x, 0));
    }
};

TEST_F(ControlsTest, ButtonTintsByState) {
    auto* s = Clickable("b", 0);
    auto* button = s->gameObject()->AddComponent<engine::UIButton>();
    // A frame runs before the first pointer event so that the new components have started and can
    // be hit.
    Frame();
    ui->PointerMove(Screen(0, 0));
    EXPECT_EQ(button->state(), engine::UIButton::State::Hover);
    EXPECT_EQ(s->color(), button->hover);
    ui->PointerDown(Screen(0, 0));
    EXPECT_EQ(s->color(), button->pressed);
    ui->PointerUp(Screen(0, 0));
    // The button is 100 wide around x = 0, so x = 300 is well outside and the hover tint has to
    // go.
    ui->PointerMove(Screen(300, 0));
    EXPECT_EQ(s->color(), button->defaultColor());
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
    std::vector<engine::UIToggle*> toggles;
    int changes = 0;
    for (int i = 0; i < 3; ++i) {
        auto* s = Clickable("t" + std::to_string(i), -200.0f + 200.0f * i);
        auto* go = s->gameObject();
        auto* check = AddSprite("check", go, "Box", 10, 10);
        auto* t = go->AddComponent<engine::UIToggle>();
        t->group = 1;
        t->activeSprite = check;
        // Only the first toggle starts on, which gives the group a known active member.
        t->startsActive = i == 0;
        t->onChange.Add(this, "count", [&] { ++changes; });
        toggles.push_back(t);
    }
    Frame();
    EXPECT_EQ(engine::UIToggle::GetActiveToggle(1), toggles[0]);
    // Starting up may already have raised change events, so the counter is cleared before the
    // click is measured.
    changes = 0;
    Click(200);
    EXPECT_TRUE(toggles[2]->value());
    EXPECT_FALSE(toggles[0]->value());
    // One event comes from the toggle switched on and one from the toggle the group switched off.
    EXPECT_EQ(changes, 2);
    EXPECT_FLOAT_EQ(toggles[0]->activeSprite->alpha(), 0.0f);
    Click(200);  // a radio option cannot be switched off by clicking it again
    EXPECT_TRUE(toggles[2]->value());
}

TEST_F(ControlsTest, SliderFollowsThePointerAndBarShowsTheValue) {
    auto* bg = Clickable("slider", 0, 200, 20);
    auto* fg = AddSprite("fill", bg->gameObject(), "Box", 200, 20);
    fg->type(engine::UIBasicSprite::Type::Filled);
    auto* slider = bg->gameObject()->AddComponent<engine::UISlider>();
    slider->backgroundWidget = bg;
    slider->foregroundWidget = fg;
    Frame();
    // The background spans -100 to 100, so x = 50 is 150 of 200 units from the left, or 0.75.
    ui->PointerDown(Screen(50, 0));
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_FLOAT_EQ(fg->fillAmount(), 0.75f);
    // The drag goes on outside the collider, and a position left of the bar is held at 0.
    ui->PointerMove(Screen(-150, 0));
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    ui->PointerUp(Screen(-150, 0));

    auto* plain = AddSprite("plain", nullptr, "Box", 100, 10);
    auto* bar = plain->gameObject()->AddComponent<engine::UIProgressBar>();
    bar->foregroundWidget = plain;
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1, so 0.6 snaps to 0.5.
    bar->numberOfSteps = 5;
    bar->value(0.6f);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    // This sprite is not of the Filled type, so the bar shows its value by cutting the draw region
    // instead of setting a fill amount.
    EXPECT_FLOAT_EQ(plain->drawRegion().z, 0.5f);
}

TEST_F(ControlsTest, InputTakesTypedTextWhenSelected) {
    auto* box = Clickable("input", 0, 200, 40);
    auto* labelGo = engine::GameObject::Create("label", box->gameObject());
    auto* label = labelGo->AddComponent<engine::UILabel>();
    auto* input = box->gameObject()->AddComponent<engine::UIInput>();
    input->label = label;
    input->defaultText = "Your name";
    input->characterLimit = 3;
    input->validation = engine::UIInput::Validation::Alphanumeric;
    int submits = 0;
    input->onSubmit.Add(this, "submit", [&] { ++submits; });
    Frame();
    EXPECT_EQ(label->text(), "Your name");
    ui->TypeText("xy");
    Frame();
    EXPECT_EQ(input->value(), "") << "text typed while not selected is ignored";
    Click(0);
    EXPECT_TRUE(input->isSelected());
    // The exclamation mark fails the alphanumeric check and takes up no room, so a, b and 1 fill
    // the limit of three and the 2 is dropped.
    ui->TypeText("a!b12");
    Frame();
    EXPECT_EQ(input->value(), "ab1");
    EXPECT_EQ(label->text(), "ab1");
    ui->PressKey(engine::UIKey::Backspace);
    Frame();
    EXPECT_EQ(input->value(), "ab");
    ui->PressKey(engine::UIKey::Return);
    Frame();
    EXPECT_EQ(submits, 1);
    Click(300);  // pressing elsewhere deselects
    EXPECT_FALSE(input->isSelected());
}

}  // namespace
}  // namespace ui_test
