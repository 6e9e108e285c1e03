/*
 * Runs fade and colour tweens on a panel and a sprite and checks the values half way and at the
 * end. The tweens read and write the widgets' own alpha and colour, and the fixture adds the
 * TweenSystem that drives them.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "tests/support/EngineFixture.h"

namespace {

class WidgetTweensTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine->AddSystem<engine::TweenSystem>();
    }
};

TEST_F(WidgetTweensTest, FadesPanelsAndWidgetsAndColoursSprites) {
    auto* root = engine::GameObject::Create("PanelShop");
    auto* panel = root->AddComponent<engine::UIPanel>();
    auto* sprite = engine::GameObject::Create("icon", root)->AddComponent<engine::UISprite>();
    panel->alpha(0.0f);
    engine::DOFade(panel, 1.0f, 0.5f).SetEase(engine::Ease::Linear);
    engine::DOColor(sprite, engine::Color(0.0f, 0.0f, 1.0f, 1.0f), 0.5f).SetEase(engine::Ease::Linear);
    // The delay equals the length of the colour tween, so the fade starts once the sprite is blue.
    // At 1.0 s it is half done: alpha is 0.5 and blue is still 1.
    engine::DOFade(sprite, 0.0f, 1.0f).SetDelay(0.5f).SetEase(engine::Ease::Linear);
    Frame(0.25);
    EXPECT_FLOAT_EQ(panel->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(sprite->color().r, 0.5f);
    Frame(0.25);
    EXPECT_EQ(panel->alpha(), 1.0f);
    EXPECT_EQ(sprite->color(), engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.5f);
    EXPECT_EQ(sprite->color().b, 1.0f);
}

}  // namespace
