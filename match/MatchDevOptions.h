// The developer options of a headless run for tests of whole matches: autoplay plays the local side
// through the entry points a finger uses (a seeded cap flicked towards the ball in its turn, now and then a
// planned defence move in the opponent's), the match report writes the final score, the global turns and
// the last turn state's snapshot with its checksum as JSON when the match ends, and the exit after the
// match quits the program once the report is written, or with a failure status once the connection is lost
// for good (the disconnection message is up), so a run never waits on a message nobody answers.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

class MatchDevOptions : public engine::Component {
  public:
    struct Options {
        std::optional<uint32_t> autoplaySeed;
        std::string matchReport;
        bool exitAfterMatch = false;
    };

    // Seconds of game time the autoplay waits before it flicks, at least and at most.
    static constexpr float kThinkMin = 0.5f;
    static constexpr float kThinkMax = 2.0f;
    // Length of the flick's drag, at least and at most (the drag of a finger gives up to 190).
    static constexpr float kForceMin = 110.0f;
    static constexpr float kForceMax = 190.0f;
    // Most flicks aim the ball at the goal (see Flick), so soak matches score, and goals, restarts and
    // the goal target run in them.
    static constexpr float kAimedShare = 0.85f;

    Options options;

    // Set once before the game starts; the component goes on the game manager's object when the menu is up.
    static void Install(const Options& options);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The report of the match as it stands.
    [[nodiscard]] static std::string Report();
    // The program's exit status: 0, or kLostExitCode once a lost connection ended the run.
    static constexpr int kLostExitCode = 3;
    [[nodiscard]] static int ExitCode() { return exitCode_; }

  private:
    void BeginTurn();
    void Tick();
    engine::Routine Flick(int32_t globalTurn);
    engine::Routine Finish();

    std::mt19937 random_;
    bool finished_ = false;
    static inline int exitCode_ = 0;
};
