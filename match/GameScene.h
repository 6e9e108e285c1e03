// The pitch scene of a match. Only the fields and operations the pitch reads exist so far; the match
// issue completes the scene (its set-up, the end-of-shot detection and the goal move-out).
#pragma once

#include "engine/Component.h"

class ArrowCap;
class BallController;
class CapController;
class IABehaviour;
class PlayerController;
namespace engine {
class Camera;
}

class GameScene : public engine::Component {
  public:
    BallController* ball = nullptr;
    // The cap chosen to shoot in this turn, or none.
    CapController* capSeletedToShoot = nullptr;
    // Wind-up time of the running shot, in seconds.
    float capWaitShot = 0.0f;
    engine::Camera* mainCamera = nullptr;
    // The match's aim arrow.
    ArrowCap* arrowCap = nullptr;
    PlayerController* playerMe = nullptr;
    PlayerController* playerOpp = nullptr;
    IABehaviour* iaController = nullptr;
    // The test for rest after a shot is armed.
    bool checkAllStop = false;

    // The pitch scene; null when none exists.
    static GameScene* Instance() { return instance_; }

    void Awake() override;
    void OnDestroy() override;

    // Clears checkAllStop, waits capWaitShot + 1 s and sets it again.
    void StartCheckAllStop();

  private:
    static inline GameScene* instance_ = nullptr;
};
