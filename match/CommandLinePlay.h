// What `kickvale --play` does, so that a run without menus reaches a room: once the game manager exists
// it waits for the loading routine to bring the menu up, loads what the Play button relies on should it
// still be missing (the version record, the profile, the game data), then does what the Play button does:
// the maintenance check, then the menu's Play button (without a menu, its steps: the opponent type Normal,
// the game state Matchmaking, the matchmaking screen, NetworkDirector::Connect).
// With practice set, it presses the practice button instead (PracticeMode::InitMatch): a practice match
// against the bot. A load that does not finish within kLoadSeconds of real time is logged and the run stops
// there. With a screenshot file it writes a PNG of the versus screen once the opponent shows, and plays on.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

class CommandLinePlay : public engine::Component {
  public:
    static constexpr float kLoadSeconds = 30.0f;
    // The longest wait for an opponent on the versus screen, and the wait for its reveal to settle.
    static constexpr float kVersusSeconds = 120.0f;
    static constexpr float kRevealSettle = 1.0f;

    void Start() override;
    // Does it all again: waits for the menu and presses Play (after a restart from the loading scene).
    void PlayAgain();

    // Puts the component on the game manager's object once the boot scene has made it.
    static void InstallOnBoot(bool practice = false, std::string versusScreenshot = {});

  private:
    engine::Routine Play();
    engine::Routine ShootVersus();
    static inline bool practice_ = false;
    static inline std::string versusScreenshot_;
};
