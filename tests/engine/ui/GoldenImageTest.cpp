// Renders a small scene (world sprite, particle, simple and sliced sprites, a label) with SDL's dummy
// driver and the software renderer, and compares it pixel by pixel with a committed PNG.
//
// To regenerate the golden image after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/tests/widget_tests --gtest_filter='GoldenImage*'
// then look at tests/engine/ui/golden/small_scene.png before committing it.
#include <gtest/gtest.h>

#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UILabel.h"
#include "tests/engine/ui/UITestFixture.h"
#include "tests/support/GoldenImage.h"

namespace ui_test {
namespace {

const std::string kGolden = std::string(KICKVALE_TEST_DIR) + "/engine/ui/golden/small_scene.png";

class GoldenImageTest : public UITest {
  protected:
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.screenWidth = 320;
        c.screenHeight = 200;
        return c;
    }
};

TEST_F(GoldenImageTest, SmallSceneMatchesTheCommittedImage) {
    root->manualHeight = 200;
    // World: a sprite and one still particle (fallback view: 5 world units up from the centre).
    auto* ball = engine::GameObject::Create("ball");
    ball->SetLocalPosition({-3.0f, 2.0f});
    auto* sr = ball->AddComponent<engine::SpriteRenderer>();
    sr->atlas = atlas;
    sr->spriteName = "Frame";
    sr->size = {2.0f, 2.0f};
    auto* fxGo = engine::GameObject::Create("fx");
    fxGo->SetLocalPosition({3.5f, 2.5f});
    auto* fx = fxGo->AddComponent<engine::ParticleSystem>();
    fx->playOnAwake = false;
    fx->startSpeed = 0.0f;
    fx->startSize = 1.5f;
    fx->startLifetime = 100.0f;
    fx->startColor = engine::Color::FromBytes(255, 160, 0);
    fx->SetRandomSeed(7);
    fx->Emit(1);
    // UI: a simple and a sliced sprite and a label with an outline.
    auto* box = AddSprite("box", nullptr, "Box", 60, 30, 1);
    box->gameObject()->SetLocalPosition({-100, -40});
    auto* frame = AddSprite("frame", nullptr, "Frame", 120, 50, 2);
    frame->type(engine::UIBasicSprite::Type::Sliced);
    frame->gameObject()->SetLocalPosition({60, -40});
    auto* labelGo = engine::GameObject::Create("label", rootGo);
    labelGo->SetLocalPosition({0, 20});
    auto* label = labelGo->AddComponent<engine::UILabel>();
    label->SetDimensions(300, 40);
    label->fontSize(28);
    label->text("Kickvale [ffd700]2[-] : 1");
    label->effectStyle(engine::UILabel::Effect::Outline);
    label->depth(3);

    Frame();
    testing_support::ExpectScreenMatchesGolden(*engine, 320, 200, kGolden);
}

}  // namespace
}  // namespace ui_test
