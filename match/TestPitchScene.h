// The scene "TestPitch": a pitch with two sides of five caps and the ball, where the local side is always
// in turn, so a person can drag a cap with the mouse, watch the aim arrow grow and see the flick. When
// everything has stopped after a shot the next turn starts. Used by developers and by the pitch's image test.
#pragma once

#include "match/GameSceneTemplate.h"

namespace engine {
class Scene;
}

class TestPitchScene {
  public:
    TestPitchScene() = delete;

    static constexpr const char* kSceneName = "TestPitch";
    static constexpr float kHalfWidth = GameSceneTemplate::kHalfWidth;
    static constexpr float kHalfLength = GameSceneTemplate::kHalfLength;
    static constexpr float kGoalHalfWidth = GameSceneTemplate::kGoalHalfWidth;
    static constexpr float kGoalDepth = GameSceneTemplate::kGoalDepth;

    // Registers the scene with the scene manager.
    static void Register();
    // Builds the scene's objects (the engine modules it needs are added when missing).
    static void Build(engine::Scene& scene);
    // The pitch's look: grass, lines and goals as world sprites, and the pitch atlas given to every sprite
    // of the caps and the ball.
    static void Dress();
};

// Registers "TestPitch"; app/main.cpp calls it before loading a scene chosen with --scene.
void RegisterTestPitchScene();
