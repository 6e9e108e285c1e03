#include "core/SplashDirector.h"

#include "core/GameManager.h"

void SplashDirector::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->splashDirector = this;
}
