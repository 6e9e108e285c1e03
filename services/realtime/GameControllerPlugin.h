// The match authority of a game room. It decides on a bot and fills the bot's side of the room, starts
// the match once every device has joined, gives the turns and runs the turn clock and the stages, relays
// the shots, summons and remote calls of the player in the match exactly once, takes the snapshot that
// counts after every shot (logging a desync when the two devices disagree), counts the goals and sends
// the final score. It takes from the devices only their shots and snapshots: turn order, turn length,
// stage and turn count are its own (the room creator's turn length and stage lengths are read within
// bounds), and a goal counts by its own turn counter.
//
// No device is trusted: a snapshot that cannot be is refused and the last good state stays; a goal
// counts only after the turn's shot, when its snapshot shows the ball in that goal and every present
// device reports the same scorer; shots, summons and remote calls out of their ranges are dropped, and
// remote calls above the rate an honest device sends are dropped too; a device writes only its own
// side's room keys.
//
// The match, by the authority's events:
//   every device sent 1 (or the bot was chosen) → 2 → every device sent 3 → 4 (turn 1, player 1)
//   → 17 every 5 s of the clock → 7 relayed (or 5 at 0 s, then the time-out shot) → 8 from every device
//   → 4 (the other side) ... → 14 when the last stage runs out.
//   A goal (13 from every present device after the turn's shot, agreeing): counted unless it fell in the
//   opening turn; at the goal target 14, otherwise every device sends 3 after its restart → 4 for the
//   side that conceded. A goal one device reports while another ends the shot without one is refused.
//   A rejoining device gets 16 (twice: its first event after a rejoin only wakes it).
//
// Waits for devices are bounded: a device that does not answer is not waited for again, and a side
// without a device plays its turns out on the clock. Durations are of the service's clock, so its clock
// scale shortens a whole match.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "protocol/DataGameFromNet.h"
#include "services/realtime/RoomPlugin.h"

namespace realtime {

class GameControllerPlugin : public RoomPlugin {
  public:
    static constexpr const char* kName = "GameControllerPlugin";

    // The clock sends its correction every this many seconds, and the time-up at 0.
    static constexpr int32_t kClockCorrectionSeconds = 5;
    // Waits for devices, in milliseconds of the service's clock.
    // The first ready of a device comes after it loaded the match scene and ran its versus screen, which
    // take real time whatever the clock scale; the ready after a goal needs only the restart.
    static constexpr int64_t kStartReadyWaitMs = 120000;
    static constexpr int64_t kReadyWaitMs = 30000;
    static constexpr int64_t kShotAfterTimeUpWaitMs = 10000;
    static constexpr int64_t kEndOfShotWaitMs = 60000;
    // Bounds of what the room creator announces; outside them (or absent) the default holds.
    static constexpr int32_t kMinTurnSeconds = 5;
    static constexpr int32_t kMaxTurnSeconds = 60;
    static constexpr int32_t kDefaultTurnSeconds = 20;
    static constexpr int32_t kMaxStageTurns = 100;
    static constexpr int32_t kDefaultGameTurns = 20;
    static constexpr int32_t kDefaultExtendedTurns = 6;
    static constexpr int32_t kMaxGoals = 20;
    static constexpr int32_t kDefaultGoals = 3;
    static constexpr int32_t kMaxWaitBotSeconds = 120;
    static constexpr int32_t kDefaultWaitBotSeconds = 8;
    // The bot's match deck: the first arena's cards, at level 1.
    static constexpr std::array<int32_t, 8> kBotDeck{1, 2, 3, 4, 5, 8, 9, 20};
    // Remote calls a device may send in one second of the service's clock; the rest are dropped. An
    // honest drag sends about ten aim updates a second, plus its start and its end.
    static constexpr int32_t kAimCallsPerSecond = 14;
    static constexpr int32_t kOtherCallsPerSecond = 6;
    // The emotes the game data knows.
    static constexpr int32_t kEmotes = 16;

    // The room's opponent types (property "C0").
    enum class OpponentType : int32_t {
        Normal = 0,
        ForceFriend = 1,
        ForceIA = 2,
        Tutorial = 3,
        Practice = 4
    };

    enum class Phase {
        // Waiting for the devices' joined events (and the bot's decision).
        Joining,
        // The match started: waiting for every device's ready.
        Starting,
        // The side in turn plans and shoots; the clock runs.
        Strategy,
        // The clock ran out: waiting for the time-out shot.
        TimeUp,
        // The shot runs: waiting for every device's end of shot (or a goal).
        Shot,
        // After a goal: waiting for every device's ready after its restart.
        Goal,
        // The final score was sent.
        Over,
        // A scripted first match runs on the device alone: nothing to run here after the start.
        Scripted,
    };

    bool OnCreate(RoomHost& room, std::string& refusal) override;
    void OnJoin(RoomHost& room, const protocol::ActorInfo& actor, bool rejoined) override;
    void OnLeave(RoomHost& room, int32_t actorNumber, bool seatKept) override;
    Delivery OnEvent(RoomHost& room, int32_t sender, uint8_t code, const std::string& payload) override;
    Delivery OnRemoteCall(RoomHost& room, int32_t sender, const std::string& name,
                          const std::vector<protocol::RoomValue>& args) override;
    void OnClose(RoomHost& room) override;
    bool AllowProperties(RoomHost& room, int32_t sender, const protocol::RoomProperties& changes,
                         std::string& refusal) override;

    [[nodiscard]] Phase phase() const { return phase_; }

  private:
    struct Seat {
        int32_t actor = 0;
        // The device sent its joined event.
        bool joined = false;
        // The device is connected (its seat may be kept while it is away).
        bool present = false;
    };
    struct EndOfShot {
        bool shooterOrBot = false;
        std::string snapshot;
    };

    // The player number (1 or 2) of an actor, 0 for none.
    [[nodiscard]] int32_t PlayerOf(int32_t actor) const;
    // The players whose device is connected (in a bot match only player 1 has one).
    [[nodiscard]] std::vector<int32_t> PresentDevices() const;
    [[nodiscard]] int32_t ShooterDevice() const;
    void ReadRoom();
    void CheckStart();
    void ChooseBot();
    void StartMatch();
    void OnReady(int32_t player);
    void OnShot(int32_t player, const std::string& payload, Delivery& delivery);
    void OnEndOfShot(int32_t player, const std::string& payload);
    void OnGoal(int32_t player, const std::string& payload);
    // Every present device answered the shot and one at least reported a goal: counts it or refuses it.
    void SettleGoal();
    // A goal (counted or not) sends every device to its restart.
    void Restart(bool counted, int32_t scorer);
    // False when the sender has used up its remote calls of this second.
    bool WithinRate(int32_t player, bool aim);
    void CheckAllReady();
    // The wait for the devices' ready is over (all came, or the wait ran out): the next turn.
    void ReadyWaitOver();
    void CheckAllEnded();
    // Takes the snapshot that counts from the ends of shot received, then moves on.
    void FinishShot();
    // The next turn for the side given, or the final score when the last stage is over.
    void NextTurn(int32_t side);
    void SendTurnState();
    void Tick();
    void TimeUp();
    void EndMatch(const std::string& why);
    [[nodiscard]] protocol::DataGameFromNet StateNow() const;
    void Wait(int64_t ms, void (GameControllerPlugin::*then)());
    void StopTimers();
    void Cancel(RoomHost::TimerId& timer);

    RoomHost* room_ = nullptr;
    Phase phase_ = Phase::Joining;
    std::array<Seat, 2> seats_{};
    bool bot_ = false;
    OpponentType type_ = OpponentType::Normal;
    int32_t waitBotSeconds_ = kDefaultWaitBotSeconds;
    std::array<int32_t, 3> turnSeconds_{kDefaultTurnSeconds, kDefaultTurnSeconds, kDefaultTurnSeconds};
    int32_t gameTurns_ = kDefaultGameTurns;
    int32_t extendedTurns_ = kDefaultExtendedTurns;
    int32_t maxGoals_ = kDefaultGoals;

    std::array<int32_t, 2> goals_{0, 0};
    int32_t globalTurn_ = 0;
    int32_t idTurn_ = 1;
    int32_t stage_ = 0;
    int32_t remainTurns_ = 0;
    int32_t secondsLeft_ = 0;
    // The snapshot that counts: positions, characters and spells of the last settled shot.
    protocol::DataGameFromNet state_;
    // The checksum of the last turn state sent, for the report of the end.
    float lastTurnChecksum_ = 0.0f;
    // A match the device plays alone from its script (the first matches).
    bool scripted_ = false;
    // The side that plays the turn after a goal.
    int32_t nextSide_ = 1;
    std::set<int32_t> ready_;
    std::set<int32_t> awaitingEnd_;
    std::array<std::optional<EndOfShot>, 2> ends_;
    bool goalThisTurn_ = false;
    // The goals reported in this turn's shot, by device: the scorer, or 0 for a report whose snapshot
    // does not show the ball in that goal.
    std::array<std::optional<int32_t>, 2> goalClaims_;
    std::optional<protocol::DataGameFromNet> goalState_;
    // Remote calls of this second, by device: aim updates and the others.
    std::array<std::array<int32_t, 2>, 2> calls_{};
    RoomHost::TimerId rateTimer_ = 0;

    RoomHost::TimerId botTimer_ = 0;
    RoomHost::TimerId clockTimer_ = 0;
    RoomHost::TimerId waitTimer_ = 0;
};

}  // namespace realtime
