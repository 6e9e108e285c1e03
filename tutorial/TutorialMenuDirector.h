// The menu walkthrough's director, with what the chest show needs: the current phase, the step to the next
// phase (saved in the profile when asked) and the routine that takes that step after a wait. It shows no
// overlay or hints.
#pragma once

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Routine.h"

class TutorialMenuDirector : public engine::Component {
  public:
    Structs::TutorialMenuPhase tutorialMenuPhaseR = Structs::TutorialMenuPhase::TapPlayMatch;

    [[nodiscard]] Structs::TutorialMenuPhase tutorialMenuPhase() const { return tutorialMenuPhaseR; }
    // Stored clamped to TapPlayMatch..FinishTutorial.
    void tutorialMenuPhase(Structs::TutorialMenuPhase value);

    // The game manager's walkthrough director, else the last one created.
    [[nodiscard]] static TutorialMenuDirector* Current();

    void Awake() override;
    void OnDestroy() override;

    // One phase on (up to FinishTutorial); withSave saves the phase in the profile (field 14).
    void NextPhase(bool withSave, bool withShow);
    // Shows the hint of the current phase; the walkthrough has no overlay, so nothing is shown.
    void ShowTutorialPhase();
    // Waits t seconds, then NextPhase(withSave, true). Callers start it on their own component.
    engine::Routine WaitForNextPhase(float t, bool withSave);

  private:
    static inline TutorialMenuDirector* current_ = nullptr;
};
