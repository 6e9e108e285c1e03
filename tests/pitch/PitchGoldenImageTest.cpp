// Renders the test pitch (caps of both sides, the ball, an aim arrow at 60 % force and the caps' stamina
// bars, one of them half spent) with SDL's dummy driver and the software renderer, and compares it pixel
// by pixel with a committed PNG.
//
// To regenerate the golden image after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/tests/pitch_tests --gtest_filter='PitchGolden*'
// then look at tests/pitch/golden/test_pitch.png before committing it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISystem.h"
#include "pitch/CapStamina.h"
#include "pitch/CapUI.h"
#include "pitch/PitchSprites.h"
#include "match/TestPitchScene.h"
#include "tests/pitch/PitchInputFixture.h"
#include "tests/support/GoldenImage.h"

namespace pitch_test {
namespace {

const std::string kGolden = std::string(KICKVALE_TEST_DIR) + "/pitch/golden/test_pitch.png";

class PitchGoldenImageTest : public PitchInputTest {
  protected:
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.screenWidth = 300;
        c.screenHeight = 380;
        return c;
    }
};

TEST_F(PitchGoldenImageTest, TestPitchMatchesTheCommittedImage) {
    engine::UIResources::LoadAll(std::string(KICKVALE_DATA_DIR) + "/ui");
    ASSERT_NE(PitchSprites::Atlas(), nullptr);
    TestPitchScene::Dress();
    camera->SetOrthographicSize(22.0f);
    // Rebuild the arrow and the cap displays now that the atlas is loaded.
    engine::GameObject::Destroy(arrow->gameObject());
    arrow = ArrowCap::Create();
    scene->arrowCap = arrow;
    for (CapController* cap : AllCaps()) PitchSprites::Apply(cap->gameObject());
    // The models placed at the start grow in.
    Frames(10);

    BeginTurn(1);
    CapController* shooter = Cap(1, 3);
    shooter->capUI->UpdateStamina(1, shooter->capStamina->maxStaminaTurn * 0.5f);
    const engine::Vector2 start = Middle();
    Aim(shooter, start, start - engine::Vector2(-60.0f, 0.6f * MaxForce() + 30.0f), false);
    // The auras' particles draw from a shared generator whose state depends on what ran before.
    uint64_t seed = 1;
    for (engine::ParticleSystem* ps : engine::ParticleSystem::ActiveSystems()) {
        ps->Clear();
        ps->SetRandomSeed(seed++);
    }
    Frames(3);

    testing_support::ExpectScreenMatchesGolden(*engine, 300, 380, kGolden);
}

}  // namespace
}  // namespace pitch_test
