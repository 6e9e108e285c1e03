// What `kickvale --open NAME` does, so that every screen of the menu can be seen (and taken with
// --screenshot) without a window to click in: once the menu is up it opens a menu tab or one of the menu's
// panels as its button does. With a screenshot path it waits for the screen's transitions to end, writes
// the PNG and quits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

class CommandLineOpen : public engine::Component {
  public:
    struct Screen {
        const char* name;
        const char* what;
    };
    // The time given to a screen's transitions before the screenshot.
    static constexpr float kSettleSeconds = 1.5f;
    // How long the menu may take to come up (real time) before the run gives up.
    static constexpr float kMenuSeconds = 60.0f;

    // Every name --open takes, with what it opens (for --help); "card:N" stands for any card id.
    [[nodiscard]] static const std::vector<Screen>& Screens();
    [[nodiscard]] static bool Knows(std::string_view name);

    // Puts the component on the game manager's object once the boot scene has made it.
    static void InstallOnBoot(std::string name, std::string screenshot);

    void Start() override;

  private:
    engine::Routine Open();
    // Opens the screen of that name in the menu that is up; false (logged) when it could not.
    static bool OpenScreen(const std::string& name);

    static inline std::string name_;
    static inline std::string screenshot_;
};
