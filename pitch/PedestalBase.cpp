/*
 * Setup stores the size and side, then scales and dresses the pedestal unless onlyRotate is set,
 * and turns it last.
 */
#include "pitch/PedestalBase.h"

#include "engine/GameObject.h"
#include "engine/ui/SpriteRenderer.h"
#include "pitch/CapController.h"
#include "pitch/PitchMatch.h"

void PedestalBase::Setup(Structs::CapSize size, bool p1) {
    capSize = size;
    isP1 = p1;
    if (!onlyRotate) {
        const float diameter = 2.0f * CapController::GetRadiusCap(capSize);
        gameObject()->SetLocalScale({diameter, diameter, diameter});
        if (baseIcon) baseIcon->spriteName = isP1 ? textureP1 : textureP2;
    }
    const PitchMatch& match = PitchMatch::Current();
    // An absolute angle, so repeated calls do not add up; without a network nothing turns.
    if (match.HasNetwork() && match.myPlayerID() != 1) gameObject()->SetLocalRotation(180.0f);
}
