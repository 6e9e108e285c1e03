// Renders a two-button message box over the menu while the menu's fade is half-way in, with SDL's dummy
// driver and the software renderer, and compares it pixel by pixel with a committed PNG.
//
// To regenerate the golden image after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/ui_tests --gtest_filter='PanelsGolden*'
// then look at tests/ui/golden/message_box_over_fade.png before committing it.
#include <gtest/gtest.h>

#include <string>

#include "core/CorvathUtils.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "menu/MenuDirector.h"
#include "tests/core/PanelFixture.h"
#include "tests/support/GoldenImage.h"
#include "ui/PanelFade.h"
#include "ui/PanelMessages.h"
#include "ui/PanelMessagesDirector.h"

namespace panels_test {
namespace {

const std::string kGolden = std::string(KICKVALE_TEST_DIR) + "/ui/golden/message_box_over_fade.png";

// The name serves twice, for the object and for the sprite looked up in the atlas. Depth orders
// the widgets: Pitch at 0 lies behind the buttons at 1 and the texts at 2. A sliced sprite
// stretches its middle and keeps its corners, so buttons of different sizes are not distorted.
engine::UISprite* Sprite(engine::GameObject* parent, const char* atlas, const char* name, engine::Vector3 at,
                         int w, int h, int depth, bool sliced) {
    auto* s = engine::GameObject::Create(name, parent)->AddComponent<engine::UISprite>();
    s->atlas(engine::UIResources::GetAtlas(atlas));
    s->spriteName(name);
    if (sliced) s->type(engine::UIBasicSprite::Type::Sliced);
    s->SetDimensions(w, h);
    s->depth(depth);
    s->gameObject()->SetLocalPosition(at);
    return s;
}

engine::UILabel* Label(engine::GameObject* parent, const std::string& text, engine::Vector3 at, int size,
                       int depth) {
    auto* l = engine::GameObject::Create("Label", parent)->AddComponent<engine::UILabel>();
    l->SetDimensions(600, size + 20);
    l->fontSize(size);
    l->depth(depth);
    l->text(text);
    l->effectStyle(engine::UILabel::Effect::Outline);
    l->gameObject()->SetLocalPosition(at);
    return l;
}

// A stand-in for the menu: a pitch-green screen with a title, the play button and a tab bar.
void BuildMenu(engine::Scene&) {
    engine::GameObject* rootGo = engine::GameObject::Create("UI Root");
    auto* root = rootGo->AddComponent<engine::UIRoot>();
    // With 1280 units on a 640-pixel screen a pixel is two units, so the 720 x 1280 Pitch exactly
    // fills the 360 x 640 window.
    root->manualHeight = 1280;
    engine::GameObject* camera = engine::GameObject::Create("Camera", rootGo);
    engine::GameObject* menu = engine::GameObject::Create("PanelMenu", camera);
    menu->AddComponent<engine::UIPanel>();
    Sprite(menu, "Common", "Pitch", {0, 0, 0}, 720, 1280, 0, false);
    Label(menu, "KICKVALE", {0, 470, 0}, 72, 2);
    Sprite(menu, "Common", "ButtonGreen", {0, -400, 0}, 360, 130, 1, true);
    Label(menu, "PLAY", {0, -398, 0}, 56, 2);
    // Five tabs 144 apart, with centres from -288 to 288; at 136 wide they leave gaps of 8 and end
    // at 356, just inside the half width of 360.
    for (int i = 0; i < 5; ++i)
        Sprite(menu, "Common", "Button", {-288.0f + 144.0f * i, -580, 0}, 136, 110, 1, true);
    auto* director = engine::GameObject::Create("MenuDirector")->AddComponent<MenuDirector>();
    // Both cameras are one object, so a box gets the same parent whether or not a chest show is
    // open.
    director->cameraUI = camera;
    director->cameraChest = camera;
    director->panelFade = PanelFade::Create(camera, 50);
}

class PanelsGoldenImageTest : public PanelTest {
  protected:
    // The size has to agree with the one given to ExpectScreenMatchesGolden at the end of the
    // test.
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.screenWidth = 360;
        c.screenHeight = 640;
        return c;
    }
};

TEST_F(PanelsGoldenImageTest, TwoButtonBoxOverTheMenuFadeMatchesTheCommittedImage) {
    engine::UIResources::LoadAll(std::string(KICKVALE_DATA_DIR) + "/ui");
    // The language is fixed before a text is read, as the words are part of the image and must not
    // vary from run to run.
    prefs->SetString(GameManager::kKeyCurrentLanguage, "en");
    gm->ActiveLanguage();
    auto* boxes = gm->gameObject()->AddComponent<PanelMessagesDirector>();
    engine::SceneManager::RegisterScene("1-Menu", &BuildMenu);
    engine::SceneManager::LoadSceneAsync("1-Menu");
    RunTo(0.1);
    MenuDirector* menu = MenuDirector::Instance();
    ASSERT_NE(menu, nullptr);

    menu->panelFade->DoFade(1.0f, nullptr);
    std::string message = CorvathUtils::GetTextFromSmartLoc("MessageAccountFounded");
    // The text must contain both placeholders: find gives npos for a missing one, and replace then
    // throws std::out_of_range.
    message.replace(message.find('$'), 1, "Ana");
    message.replace(message.find('@'), 1, "12");
    // Makes a two-line button text, the nick above its level, by putting n in place of '#'.
    auto level = [](const std::string& nick, const char* n) {
        std::string text = CorvathUtils::GetTextFromSmartLoc("CareerLevel");
        return nick + "\n" + text.replace(text.find('#'), 1, n);
    };
    boxes->ShowMessage2Button(CorvathUtils::GetTextFromSmartLoc("MessageUser"), message, level("Ana", "12"),
                              level("Leo", "3"), Structs::SpriteButtonColor::Spr_ButtonGreen,
                              Structs::SpriteButtonColor::Spr_ButtonOrange, nullptr, nullptr);
    // About a quarter of a second into a fade of 1 s the cover is part-way in, while the box has
    // finished appearing. The asserts check this first, so a change of timing fails with its
    // reason and not just as differing pixels.
    RunTo(0.35);
    ASSERT_GT(menu->panelFade->panel->alpha(), 0.2f);
    ASSERT_LT(menu->panelFade->panel->alpha(), 0.8f);
    ASSERT_EQ(boxes->panelMessages()->panel->alpha(), 1.0f);

    testing_support::ExpectScreenMatchesGolden(*engine, 360, 640, kGolden);
}

}  // namespace
}  // namespace panels_test
