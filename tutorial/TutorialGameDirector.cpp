#include "tutorial/TutorialGameDirector.h"

#include "core/GameManager.h"
#include "engine/ProcessReset.h"
#include "pitch/PitchTutorial.h"

namespace {

// The pitch's view of the scripted match.
class TutorialOnPitch final : public PitchTutorial {
  public:
    [[nodiscard]] ArrowCap* arrowCap() const override { return Director()->arrowCap.get(); }
    [[nodiscard]] Structs::TutorialGamePhase tutorialPhase() const override {
        return Director()->tutorialPhase;
    }
    [[nodiscard]] bool canShot() const override { return Director()->canShot; }
    [[nodiscard]] bool canDefense() const override { return Director()->canDefense; }
    [[nodiscard]] bool isShoting() const override { return Director()->isShoting; }

  private:
    static TutorialGameDirector* Director() { return TutorialGameDirector::Current(); }
};

PitchTutorial* FindOnPitch() {
    static TutorialOnPitch view;
    return TutorialGameDirector::Current() ? &view : nullptr;
}

}  // namespace

const bool TutorialGameDirector::resetRegistered_ = engine::OnProcessReset([] { current_ = nullptr; });

TutorialGameDirector* TutorialGameDirector::Current() {
    if (GameManager* gm = GameManager::Instance()) {
        if (gm->tutorialGameDirector) return gm->tutorialGameDirector.get();
    }
    return current_;
}

void TutorialGameDirector::Awake() {
    current_ = this;
    PitchTutorial::Install(&FindOnPitch);
}

void TutorialGameDirector::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->tutorialGameDirector = this;
}

void TutorialGameDirector::OnDestroy() {
    if (current_ == this) current_ = nullptr;
}
