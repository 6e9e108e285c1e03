#include "tutorial/TutorialMenuDirector.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/Object.h"

void TutorialMenuDirector::tutorialMenuPhase(Structs::TutorialMenuPhase value) {
    const int32_t raw = std::clamp(static_cast<int32_t>(value), 0,
                                   static_cast<int32_t>(Structs::TutorialMenuPhase::FinishTutorial));
    tutorialMenuPhaseR = static_cast<Structs::TutorialMenuPhase>(raw);
}

TutorialMenuDirector* TutorialMenuDirector::Current() {
    if (GameManager* gm = GameManager::Instance()) {
        if (gm->tutorialMenuDirector) return gm->tutorialMenuDirector.get();
    }
    return current_;
}

void TutorialMenuDirector::Awake() {
    current_ = this;
    if (GameManager* gm = GameManager::Instance()) gm->tutorialMenuDirector = this;
}

void TutorialMenuDirector::OnDestroy() {
    if (current_ == this) current_ = nullptr;
}

void TutorialMenuDirector::NextPhase(bool withSave, bool withShow) {
    tutorialMenuPhase(static_cast<Structs::TutorialMenuPhase>(static_cast<int32_t>(tutorialMenuPhaseR) + 1));
    GameManager* gm = GameManager::Instance();
    if (withSave && gm && gm->playerManager) {
        gm->playerManager->tutorial_menu_phase = static_cast<int32_t>(tutorialMenuPhaseR);
        gm->playerManager->SaveUser(true, {PlayerManager::UserFields::tutorial_menu_phase});
    }
    if (withShow) ShowTutorialPhase();
}

void TutorialMenuDirector::ShowTutorialPhase() {}

engine::Routine TutorialMenuDirector::WaitForNextPhase(float t, bool withSave) {
    // The routine runs on the caller's component and may outlive this director.
    engine::Ref<TutorialMenuDirector> self(this);
    co_await engine::WaitForSeconds(t);
    if (self) self->NextPhase(withSave, true);
}
