// The developers' scene "TestPitch": a mouse drag on a cap of the local side flicks it, and once all has
// stopped the next turn starts, so one can keep playing.
#include <gtest/gtest.h>

#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/input/Camera.h"
#include "engine/input/GestureRecognizer.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/PlayerController.h"
#include "match/TestPitchScene.h"
#include "pitch/ArrowCap.h"
#include "pitch/CapController.h"
#include "tests/support/EngineFixture.h"

namespace pitch_test {
namespace {

// The test loads the scene by name, feeds one pointer drag to the shared gesture recogniser with
// timestamps it keeps itself, and then steps frames until the director's state returns to
// StrategyPhase. The state is checked at three points: before the press, shortly after the release
// and at the end of the wait.
class TestPitchSceneTest : public testing_support::EngineTest {};

TEST_F(TestPitchSceneTest, MouseDragFlicksACapAndTheNextTurnStarts) {
    RegisterTestPitchScene();
    ASSERT_TRUE(engine::SceneManager::HasScene(TestPitchScene::kSceneName));
    engine::SceneManager::LoadSceneAsync(TestPitchScene::kSceneName);
    Frames(3);
    GameScene* scene = GameScene::Instance();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->playerMe->listCaps.size(), 5u);
    ASSERT_NE(scene->arrowCap, nullptr);
    GameDirector* director = GameDirector::Current();
    ASSERT_EQ(director->gameState, Structs::GameState::StrategyPhase);

    CapController* cap = scene->playerMe->listCaps[3].get();
    // Projecting the cap's world position through the scene's own camera puts the press on the cap
    // without fixed pixel values.
    const engine::Vector3 at = scene->mainCamera->WorldToScreenPoint(cap->gameObject()->position());
    const engine::Vector2 start(at.x, at.y);
    auto& gestures = engine::GestureRecognizer::Get();
    double t = 0.0;
    gestures.PointerDown(0, start, t);
    Frame();
    for (int i = 1; i <= 8; ++i) {
        t += 0.05;
        // The offset counts from the press, not from the previous point. At i = 8 it is (80, 160),
        // the same point at which the pointer is released, so the release adds no movement.
        gestures.PointerMove(0, start - engine::Vector2(10.0f * i, 20.0f * i), t);
        Frame();
    }
    EXPECT_TRUE(scene->arrowCap->isActive());
    gestures.PointerUp(0, start - engine::Vector2(80.0f, 160.0f), t + 0.05);
    Frames(3);
    EXPECT_EQ(director->gameState, Structs::GameState::ShotingPhase);
    // Taken after the shot has begun, so the final distance covers the travel from here on.
    const engine::Vector3 before = cap->gameObject()->position();
    int frames = 0;
    // The limit of 900 frames turns a turn that never starts into a failed check instead of an
    // endless loop.
    while (director->gameState != Structs::GameState::StrategyPhase && frames < 900) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(director->gameState, Structs::GameState::StrategyPhase)
        << "no new turn after " << frames << " frames";
    EXPECT_GT(engine::Vector3::Distance(cap->gameObject()->position(), before), 1.0f);
}

}  // namespace
}  // namespace pitch_test
