// The UI, input, effect and tween modules keep their state in the engine: a new engine starts with none
// of the last one's atlases, cameras, keys, cosmetic draws, current widgets or default ease.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/particles/CosmeticRandom.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/KeyInput.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIToggle.h"
#include "tests/support/EngineFixture.h"

namespace {

// Builds on the running engine of the base fixture. Its helper leaves something behind in several
// modules, so that a following engine has something to be compared against.
class ModuleStateTest : public testing_support::EngineTest {
  protected:
    // Fills every module's state in the running engine.
    void Dirty() {
        engine::UIResources::AddAtlas(std::make_unique<engine::UIAtlas>("Left"));
        engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
        engine::GameObject::Create("effect")->AddComponent<engine::ParticleSystem>();
        auto* toggle = engine::GameObject::Create("toggle")->AddComponent<engine::UIToggle>();
        toggle->group = 3;
        // The frame lets the new components start before the toggle is switched on and can become
        // the active one of its group.
        Frame();
        toggle->value(true);
        engine::KeyInput::Press("escape");
        (void)engine::CosmeticRandom::Shared().NextUInt();
        engine::Tweens::SetDefaultEaseType(engine::Ease::Linear);
    }
};

TEST_F(ModuleStateTest, ANewEngineStartsWithNoneOfTheLastOnesState) {
    // A separate generator with the default seed gives the first draw to expect. The helper
    // advances the shared generator, so the new engine matches this value only if its generator
    // starts over.
    const uint32_t firstDraw = engine::CosmeticRandom().NextUInt();
    Dirty();
    // These checks prove that the state was really set; without them the empty results below could
    // pass for the wrong reason.
    ASSERT_NE(engine::Camera::main(), nullptr);
    ASSERT_NE(engine::UIToggle::GetActiveToggle(3), nullptr);
    ASSERT_TRUE(engine::KeyInput::backPressed());

    // The old engine is destroyed before the new one is built. Assigning directly would construct
    // the second while the first still exists, so the two would overlap.
    engine.reset();
    engine = std::make_unique<engine::Engine>(Config(), clock);
    EXPECT_EQ(engine::UIResources::GetAtlas("Left"), nullptr);
    EXPECT_EQ(engine::Camera::main(), nullptr);
    EXPECT_TRUE(engine::ParticleSystem::ActiveSystems().empty());
    EXPECT_EQ(engine::UIToggle::GetActiveToggle(3), nullptr);
    EXPECT_FALSE(engine::KeyInput::backPressed());
    EXPECT_EQ(engine::CosmeticRandom::Shared().NextUInt(), firstDraw) << "the default seed again";
    EXPECT_EQ(engine::Tweens::defaultEaseType(), engine::Ease::OutQuad);
}

TEST_F(ModuleStateTest, TheCurrentWidgetIsSetOnlyWhileItsEventIsRaised) {
    auto* button = engine::GameObject::Create("button")->AddComponent<engine::UIButton>();
    engine::UIButton* seen = nullptr;
    // The callback stores what current() returns during the event. Once OnClick has returned, it
    // must be null again.
    button->onClick.Add(button, "seen", [&] { seen = engine::UIButton::current(); });
    Frame();
    button->OnClick();
    EXPECT_EQ(seen, button);
    EXPECT_EQ(engine::UIButton::current(), nullptr);
}

}  // namespace
