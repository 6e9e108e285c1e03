// Renders one sprite of each of the game's kinds (simple with the gradient, sliced, sliced-out, tiled,
// radial fill, advanced with tiled sides) and an outlined game label with SDL's dummy driver and the
// software renderer, and compares the frame pixel by pixel with a committed PNG.
//
// To regenerate the golden image after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/ui_tests --gtest_filter='WidgetGolden*'
// then look at tests/ui/golden/widgets.png before committing it.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UIAtlasRecipe.h"
#include "tests/support/GoldenImage.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/UILabelMOD.h"

namespace widget_test {
namespace {

const std::string kGolden = std::string(KICKVALE_TEST_DIR) + "/ui/golden/widgets.png";

const char* kRecipe = R"({
  "atlas": "GoldenWidgets",
  "sprites": [
    {"name": "Box", "size": [16, 16], "shape": "rect", "color": "#ffffff"},
    {"name": "Panel", "size": [40, 40], "border": 12, "shape": "roundrect", "radius": 10,
     "color": "#4a90e2", "color2": "#2a5ea8", "outline": "#ffffff", "outlineWidth": 3},
    {"name": "Letter", "size": [40, 40], "border": [8, 8, 8, 8], "shape": "rect", "color": "#f0c030",
     "color2": "#c06010", "outline": "#602000", "outlineWidth": 2, "glyph": "R", "textColor": "#ffffff",
     "textSize": 30},
    {"name": "Dot", "size": [14, 14], "shape": "circle", "color": "#60d060"},
    {"name": "Disc", "size": [48, 48], "shape": "circle", "color": "#e05050", "outline": "#ffffff",
     "outlineWidth": 3},
    {"name": "Stripes", "size": [30, 30], "border": 8, "shape": "roundrect", "radius": 6,
     "color": "#f0a030", "color2": "#702000"}
  ]
})";

class WidgetGoldenImageTest : public WidgetTest {
  protected:
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.screenWidth = 400;
        c.screenHeight = 240;
        return c;
    }
    UISpriteMOD* Place(const char* sprite, UIBasicSpriteMOD::Type type, int w, int h, float x, float y) {
        UISpriteMOD* s = AddSprite(sprite, w, h, type, rootGo, recipe.get());
        s->gameObject()->SetLocalPosition({x, y, 0});
        return s;
    }

    std::unique_ptr<engine::UIAtlas> recipe;
};

TEST_F(WidgetGoldenImageTest, EachSpriteKindAndAnOutlinedLabelMatchTheCommittedImage) {
    std::string error;
    recipe = engine::UIAtlasRecipe::Parse(kRecipe, "GoldenWidgets", error);
    ASSERT_TRUE(recipe) << error;
    root->manualHeight = 240;
    using T = UIBasicSpriteMOD::Type;

    UISpriteMOD* simple = Place("Box", T::Simple, 70, 60, -150, 60);
    simple->gradientTop(engine::Color::FromBytes(255, 240, 120));
    simple->gradientBottom(engine::Color::FromBytes(40, 60, 160));
    simple->applyGradient(true);
    Place("Panel", T::Sliced, 80, 60, -60, 60);
    // The letter's middle keeps its size, mirrored left to right; its borders stretch to the edges.
    Place("Letter", T::SlicedOut, 80, 60, 40, 60);
    Place("Dot", T::Tiled, 70, 60, 140, 60);
    UISpriteMOD* filled = Place("Disc", T::Filled, 60, 60, -150, -20);
    filled->fillDirection(engine::UIBasicSprite::FillDirection::Radial360);
    filled->fillAmount(0.7f);
    UISpriteMOD* advanced = Place("Stripes", T::Advanced, 110, 70, -40, -20);
    advanced->centerType = engine::UIBasicSprite::AdvancedType::Tiled;
    advanced->topType = engine::UIBasicSprite::AdvancedType::Tiled;
    advanced->bottomType = engine::UIBasicSprite::AdvancedType::Tiled;

    // The label over a light card, so that its dark outline shows.
    Place("Box", T::Simple, 160, 50, 110, -20)->color(engine::Color::FromBytes(210, 214, 224));
    auto* labelGo = engine::GameObject::Create("label", rootGo);
    labelGo->SetLocalPosition({110, -20, 0});
    auto* label = labelGo->AddComponent<UILabelMOD>();
    label->SetDimensions(150, 40);
    label->fontSize(26);
    label->color(engine::Color::FromBytes(255, 215, 0));
    label->text("Goal [ff6060]3[-]:1");
    label->effectStyle(engine::UILabel::Effect::Outline);
    label->effectColor(engine::Color::FromBytes(30, 20, 10));
    label->depth(1);

    Frame();
    testing_support::ExpectScreenMatchesGolden(*engine, 400, 240, kGolden);
}

}  // namespace
}  // namespace widget_test
