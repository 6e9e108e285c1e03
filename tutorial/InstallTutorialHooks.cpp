#include "tutorial/InstallTutorialHooks.h"

#include "core/GameManager.h"
#include "core/StartupHooks.h"
#include "tutorial/TutorialGameDirector.h"

void InstallTutorialHooks() {
    core::Startup().initTutorialGame = [] {
        GameManager* gm = GameManager::Instance();
        if (TutorialGameDirector* director = gm ? gm->tutorialGameDirector.get() : nullptr) director->Init();
    };
}
