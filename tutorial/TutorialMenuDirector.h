// The menu walkthrough after the drill: the game presses Play for the first match, then the player is led,
// one hotspot at a time, to open the free chest won, to open the deck, to upgrade a card, back to the main
// screen and to choose a nickname. The director holds the phase, keeps it in the profile (resumed at a
// checkpoint) and shows each phase's hint through the menu overlay; the screens involved advance it.
#pragma once

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Routine.h"

class TutorialMenuDirector : public engine::Component {
  public:
    using Phase = Structs::TutorialMenuPhase;

    // Seconds before the hand taps the unlocked chest.
    static constexpr float kOpenChestDelay = 5.0f;
    // The home match tab's hand keeps pointing at Play on finishing with this many wins or fewer.
    static constexpr int32_t kHintPlayWins = 5;

    Phase tutorialMenuPhaseR = Phase::TapPlayMatch;

    [[nodiscard]] Phase tutorialMenuPhase() const { return tutorialMenuPhaseR; }
    // Stored clamped to TapPlayMatch..FinishTutorial.
    void tutorialMenuPhase(Phase value);

    // The game manager's walkthrough director, else the last one created.
    [[nodiscard]] static TutorialMenuDirector* Current();
    // The phase a walkthrough stored at `stored` resumes at.
    [[nodiscard]] static Phase Checkpoint(int32_t stored);

    void Awake() override;
    void OnDestroy() override;

    // Restores the phase at its checkpoint (saved when it moved) and sets up the overlay.
    void InitTutorial();
    // Sets up the overlay.
    void Setup();
    // One phase on (up to FinishTutorial); withSave saves the phase in the profile (field 14).
    void NextPhase(bool withSave, bool withShow);
    // Shows the hint of the current phase.
    void ShowTutorialPhase();
    // The player is back from a match: the result screen's way home moves the walkthrough on from
    // WaitGoMenu (step 34), and the overlay blocks the menu again unless the walkthrough is over.
    void LeaveMatch();
    // Waits t seconds, then NextPhase(withSave, true). Callers start it on their own component.
    engine::Routine WaitForNextPhase(float t, bool withSave);

  private:
    void Finish();
    static inline TutorialMenuDirector* current_ = nullptr;
};
