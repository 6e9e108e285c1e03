#include "shop/AdsDirector.h"

#include "core/GameManager.h"

void AdsDirector::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->adsDirector = this;
}
