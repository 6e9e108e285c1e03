// The developer options of a headless run for tests of whole matches: autoplay plays the local side
// through the entry points a finger uses (in its turn mostly a flick that scores or gains ground when played
// on the hidden pitch, else a seeded cap straight at the ball; now and then a planned defence move in the
// opponent's), the match report writes the final score, the global turns and the last turn state's snapshot
// with its checksum as JSON when the match ends, and the exit after the match quits the program once the
// report is written, or with a failure status once the connection is lost for good (the disconnection
// message is up), so a run never waits on a message nobody answers. Without the exit, autoplay answers the
// disconnection message as a finger would, and once the menu is back a run that pressed Play presses it
// again; in such a run it also goes home from the result screen once its home button is up.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class CapController;
class GameScene;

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
    // Most flicks are chosen by playing candidates on the hidden pitch (see SearchShot), so soak matches
    // score, and goals, restarts and the goal target run in them.
    static constexpr float kAimedShare = 0.85f;
    // Places across the goal mouth the candidates aim the ball at.
    static constexpr float kMouthPlaces[] = {-2.5f, -1.25f, 0.0f, 1.25f, 2.5f};
    // A flick that scores nowhere is judged by where it leaves the ball: its distance from the goal mouth,
    // less this share of its distance from the nearest opponent cap (counted up to kClearanceCap).
    static constexpr float kClearanceWeight = 0.5f;
    static constexpr float kClearanceCap = 8.0f;

    Options options;

    // Set once before the game starts; the component goes on the game manager's object when the menu is up.
    static void Install(const Options& options);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Seconds of real time the autoplay leaves the disconnection message up before it answers it.
    static constexpr float kAnswerSeconds = 1.0f;

    // The report of the match as it stands.
    [[nodiscard]] static std::string Report();
    // The program's exit status: 0, or kLostExitCode once a lost connection ended the run.
    static constexpr int kLostExitCode = 3;
    [[nodiscard]] static int ExitCode() { return exitCode_; }

  private:
    void BeginTurn();
    void Tick();
    engine::Routine Flick(int32_t globalTurn);
    // The drag of a flick of `cap` straight at the ball, `force` long.
    static engine::Vector2 StraightAtBall(const CapController& cap, const GameScene& scene, float force);
    // Of candidate flicks of the local caps played on the hidden pitch in a seeded order, the first that
    // scores, else the one that leaves the ball nearest the goal mouth without an own goal; none when there
    // is no hidden pitch.
    std::optional<std::pair<CapController*, engine::Vector2>> SearchShot(
        const std::vector<CapController*>& caps, const GameScene& scene);
    engine::Routine Finish();
    engine::Routine AnswerLostConnection();

    std::mt19937 random_;
    // How the last flick was chosen, for the log.
    std::string lastSearch_;
    // The global turn of the run's one emote; -1 before it.
    int32_t expressedInTurn_ = -1;
    bool finished_ = false;
    bool answering_ = false;
    static inline int exitCode_ = 0;
};
