/*
 * Installs the engine's standard modules twice on one engine and checks that physics, UI, tween
 * and gesture systems can be found by type. It also calls the hit test that connects gestures to
 * the UI.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "engine/window/EngineModules.h"
#include "tests/support/EngineFixture.h"

namespace {

using EngineModulesTest = testing_support::EngineTest;

TEST_F(EngineModulesTest, InstallsEachModuleOnceAndWiresTheUiHitTestIntoGestures) {
    EXPECT_EQ(engine::InstallEngineModules(*engine), nullptr);
    engine::InstallEngineModules(*engine);
    EXPECT_NE(engine->GetSystem<engine::PhysicsSystem>(), nullptr);
    EXPECT_NE(engine->GetSystem<engine::UISystem>(), nullptr);
    EXPECT_NE(engine->GetSystem<engine::TweenSystem>(), nullptr);
    auto* gestures = engine->GetSystem<engine::GestureRecognizer>();
    ASSERT_NE(gestures, nullptr);
    // The assertion ends the test if the hook is unset, so the call below never runs on an empty
    // one.
    ASSERT_TRUE(static_cast<bool>(gestures->uiHitTest));
    EXPECT_EQ(gestures->uiHitTest({10, 10}), nullptr) << "no widget on an empty screen";
    Frame();
}

}  // namespace
