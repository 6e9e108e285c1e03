// The ball's goal-tension cue. Its per-frame step is empty, so the cue never starts; on every goal it
// stops its routines and clears `playing`.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

class BallController;
namespace engine {
class GameObject;
}

class BallSound : public engine::Component {
  public:
    // Distance along the pitch's long axis from a goal line that counts as near the goal.
    float rangeY = 8.0f;
    // Limits of the ball's x for the distance update.
    float minX = -7.0f;
    float maxX = 7.0f;
    // Squared-speed limit below which the ball counts as slow.
    float ballVelocity = 6.0f;
    // Seconds the tension cue counts as playing.
    float soundDuration = 2.0f;
    engine::Ref<BallController> ball;
    engine::Ref<engine::GameObject> goal1;
    engine::Ref<engine::GameObject> goal2;
    float goal1Distance = 0.0f;
    float goal2Distance = 0.0f;
    float magnitude = 0.0f;
    bool playing = false;
    bool allOk = false;

    // Goal event of the hub (its flag is not used).
    void StopPlaying(bool isMeGoal);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void DoUpdate() {}
};
