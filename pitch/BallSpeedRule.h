// The ball's speed cap: above the top speed the ball is cut back to it and runs with the fixed drag for a
// time that grows with the excess, then the normal drag returns. The real ball and its twin on the bot's
// hidden pitch both step through this one rule, so the twin plays exactly like the ball.
#pragma once

#include "core/GameInfoManager.h"
#include "engine/Math.h"

namespace engine {
class Rigidbody2D;
}  // namespace engine

struct BallSpeedRule {
    // How long the fixed drag holds after the last cut, and how long it has held.
    float paramTimeSpeed = 0.0f;
    float timeFixedSpeed = 0.0f;
    float maxSquareSpeed = 0.0f;

    // Takes the top speed of the gameplay record.
    void SetMaxSpeed(const GameInfoManager::GameplayStat& g) {
        maxSquareSpeed = g.ballMaxSpeed * g.ballMaxSpeed;
    }

    // One fixed step: samples the body's velocity into lastVelocity/lastSquareMagnitude, ends a fixed-drag
    // spell that has run its time and caps the speed. The flag and the samples are the ball's own public
    // state. Returns true when the moving ball has become slow enough to be put to rest.
    [[nodiscard]] bool Apply(engine::Rigidbody2D& body, const GameInfoManager::GameplayStat& g,
                             bool& isFixedSpeed, engine::Vector2& lastVelocity, float& lastSquareMagnitude);
};
