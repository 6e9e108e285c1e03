/*
 * Ends a fixed-drag spell before testing the cap, so a ball that is too fast again starts a new
 * spell in the same step; SetMaxSpeed must have run first, since a limit of 0 would cap each
 * moving ball.
 */
#include "pitch/BallSpeedRule.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "pitch/CapPhysics.h"

bool BallSpeedRule::Apply(engine::Rigidbody2D& body, const GameInfoManager::GameplayStat& g,
                          bool& isFixedSpeed, engine::Vector2& lastVelocity, float& lastSquareMagnitude) {
    lastVelocity = body.velocity();
    lastSquareMagnitude = lastVelocity.sqrMagnitude();
    if (lastSquareMagnitude > 0) {
        if (isFixedSpeed) {
            timeFixedSpeed += engine::Time::fixedDeltaTime();
            if (paramTimeSpeed <= timeFixedSpeed) {
                isFixedSpeed = false;
                body.SetDrag(g.ballDrag);
            }
        }
        if (lastSquareMagnitude > maxSquareSpeed) {
            // With a top speed of 20 and a factor of 0.1, a ball at 30 holds the fixed drag for 1
            // second.
            paramTimeSpeed = (std::sqrt(lastSquareMagnitude) - g.ballMaxSpeed) * g.ballFactorTimeSpeed;
            const engine::Vector2 capped = lastVelocity.normalized() * g.ballMaxSpeed;
            body.SetVelocity(capped);
            lastSquareMagnitude = capped.sqrMagnitude();
            body.SetDrag(g.ballFixDrag);
            isFixedSpeed = true;
            timeFixedSpeed = 0.0f;
        }
    }
    return !CapPhysics::IsZero(lastVelocity) && lastSquareMagnitude < CapPhysics::kStopSqr;
}
