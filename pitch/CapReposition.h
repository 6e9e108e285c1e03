// Moves a cap, or the ball, to target points outside the physics: the collider goes off, a cap walks
// through its points by linear position tweens (one leg per point) and the ball vanishes and pops up at
// its target. The object is then placed exactly at the end of the frame, and on the next frame its
// collider comes back on and isRepositioned is raised; the match scene polls it.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class BallController;
class CapController;

class CapReposition : public engine::Component {
  public:
    // The ball stays hidden this much longer than the move's time.
    static constexpr float kBallHiddenExtra = 0.3f;

    // The last reposition has completely finished.
    bool isRepositioned = false;
    bool IsBall = false;
    CapController* capController = nullptr;
    BallController* ballController = nullptr;

    void Start() override;

    // This component's cap or ball to one point.
    void Reposition(engine::Vector2 pos, float rotation, float timePos, float delay, bool resetCap,
                    bool animateRun);
    void Reposition(BallController* ball, engine::Vector2 pos, float rotation, float timePos, float delay);
    void Reposition(BallController* ball, std::vector<engine::Vector2> pos, float rotation, float timePos,
                    float delay);
    void Reposition(CapController* cap, engine::Vector2 pos, float rotation, float timePos, float delay,
                    bool resetCap);
    void Reposition(CapController* cap, std::vector<engine::Vector2> pos, float rotation, float timePos,
                    float delay, bool resetCap, bool animateRun);
    // Starts a move with the flags as they are set (the cap's restart arms them itself).
    void StartReposition(std::vector<engine::Vector2> pos, float rotation, float timePos, float delay);
    void SetFlags(bool resetCap, bool animateRun) {
        resetCap_ = resetCap;
        animateRun_ = animateRun;
    }

    // The legs (or the ball's hide and show) are still running.
    [[nodiscard]] bool isRepositioning() const { return isRepositioning_; }

  private:
    using Points = std::shared_ptr<std::vector<engine::Vector2>>;

    engine::Routine RepositionRoutine(Points points, float rotation, float timePos, float delay);
    void Leg(Points points, float timePos);
    void LegDone(Points points, float timePos);
    engine::Routine BallMove(engine::Vector2 p, float timePos);
    void SetCollider(bool enabled);
    void SetRun(bool run);

    bool isRepositioning_ = false;
    bool resetCap_ = false;
    bool animateRun_ = false;
};
