#include "pitch/PedestalBase.h"

#include "engine/GameObject.h"
#include "engine/ui/SpriteRenderer.h"
#include "match/NetworkDirector.h"
#include "pitch/CapController.h"

void PedestalBase::Setup(Structs::CapSize size, bool p1) {
    capSize = size;
    isP1 = p1;
    if (!onlyRotate) {
        const float diameter = 2.0f * CapController::GetRadiusCap(capSize);
        gameObject()->SetLocalScale({diameter, diameter, diameter});
        if (baseIcon) baseIcon->spriteName = isP1 ? textureP1 : textureP2;
    }
    const NetworkDirector* network = NetworkDirector::Current();
    if (network && network->myPlayerID != 1) gameObject()->SetLocalRotation(180.0f);
}
