/*
 * Switches off collisions for fixed pairs of layers, then lets AbilityBaseIA add its own; pairs
 * not named here keep their existing setting.
 */
#include "cards/AbilityLayers.h"

#include "bot/AbilityBaseIA.h"
#include "engine/physics/Physics2D.h"

void AbilityLayers::Apply() {
    engine::Physics2D::IgnoreLayerCollision(kDashing, kPassable, true);
    for (int caps : {kCaps1, kCaps2, kDashing, kPassable}) {
        engine::Physics2D::IgnoreLayerCollision(kLiftedBall, caps, true);
    }
    for (int caps : {kCaps1, kCaps2}) engine::Physics2D::IgnoreLayerCollision(kThrowing, caps, true);
    AbilityBaseIA::ApplyLayers();
}
