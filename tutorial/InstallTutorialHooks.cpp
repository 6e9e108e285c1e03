#include "tutorial/InstallTutorialHooks.h"

#include "core/GameManager.h"
#include "core/StartupHooks.h"
#include "tutorial/PanelMenuTutorial.h"
#include "tutorial/TutorialGameDirector.h"
#include "tutorial/TutorialMenuDirector.h"

void InstallTutorialHooks() {
    core::StartupHooks& startup = core::Startup();
    startup.initTutorialGame = [] {
        GameManager* gm = GameManager::Instance();
        if (TutorialGameDirector* director = gm ? gm->tutorialGameDirector.get() : nullptr) director->Init();
    };
    startup.initTutorialMenu = [] {
        if (TutorialMenuDirector* director = TutorialMenuDirector::Current()) director->InitTutorial();
    };
    // Only a walkthrough still running presses Play by itself: a finished one is never sent back to it.
    startup.tutorialMenuAtTapPlayMatch = [] {
        GameManager* gm = GameManager::Instance();
        const TutorialMenuDirector* director = TutorialMenuDirector::Current();
        return gm && gm->tutorialMenuActive && director &&
               director->tutorialMenuPhase() == Structs::TutorialMenuPhase::TapPlayMatch;
    };
    startup.tapPlayMatch = [] {
        if (PanelMenuTutorial* overlay = PanelMenuTutorial::Instance()) overlay->TapPlayMatch();
    };
}
