#include "tutorial/TutorialGameDirector.h"

#include "core/GameManager.h"
#include "engine/ProcessReset.h"

const bool TutorialGameDirector::resetRegistered_ = engine::OnProcessReset([] { current_ = nullptr; });

TutorialGameDirector* TutorialGameDirector::Current() {
    if (GameManager* gm = GameManager::Instance()) {
        if (gm->tutorialGameDirector) return gm->tutorialGameDirector.get();
    }
    return current_;
}

void TutorialGameDirector::Awake() { current_ = this; }

void TutorialGameDirector::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->tutorialGameDirector = this;
}

void TutorialGameDirector::OnDestroy() {
    if (current_ == this) current_ = nullptr;
}
