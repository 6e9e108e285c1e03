// The match director: where the running match stands (game state, turn owner, turn counters, the turn
// clock and the extended-time stage) and what happens on this device in each turn: its start (elixir,
// bot hooks, badges), the clock with the finish-turn warning, the time-out with its empty shot, the shot
// phase and the end of the turn. The match authority decides turn order, length, count and stage; its
// turn state writes them here, and the director only reacts.
#pragma once

#include <cstdint>
#include <map>

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"

class PanelExtendedTime;
class PanelGameover;
class PanelGameOverUI;
class PanelInfoMatch;

class GameDirector : public engine::Component {
  public:
    // The local player's finish-turn warning shows from this many seconds left.
    static constexpr double kFinishTurnAdviseTime = 5.0;
    // The tint of the waiting side's badge.
    static constexpr engine::Color kWaitingColor{0x5C / 255.0f, 0x5C / 255.0f, 0x5C / 255.0f, 1.0f};
    // idTurn before the first turn state arrives.
    static constexpr int32_t kNoTurnYet = 3;

    Structs::GameState gameState = Structs::GameState::NoGame;
    Structs::MatchOpponentType matchOpponentType = Structs::MatchOpponentType::Normal;
    // The side in turn (1 or 2), kNoTurnYet before the first turn state.
    int32_t idTurn = kNoTurnYet;
    // The current match is against the bot.
    bool vsIA = false;
    int32_t numberCaps = 0;
    // The authority's global turn, and the one whose start was last handled here.
    int32_t numberGlobalTurn = 0;
    int32_t numberGlobalTurnPrev = 0;
    // The authority's current-turn counter; a goal scored while it is below 2 does not count.
    int32_t numberCurrentTurn = 0;
    // Turns left in the current stage.
    int32_t remainTurns = 0;
    Structs::ExtendedState extendedState = Structs::ExtendedState::Normal;
    // Seconds left in the turn, counted down here, and the turn's full length.
    double currentTurnTime = 0.0;
    double maxTurnTime = 0.0;
    // A goal is being handled (until the next turn start).
    bool isGoal = false;
    // The local player made a non-zero shot in this turn.
    bool hasShot = false;
    // From the first turn start after a goal until the next end of turn.
    bool nextFirstTurnAfterGoal = false;
    // Scene setting: strength of the push of the caps after a goal.
    float factorGoalForce = 0.0f;
    engine::RoutineHandle startMatchRoutine;
    engine::RoutineHandle startGoalRoutine;
    bool needToReconnect = false;
    bool scheduledPopUp = false;
    engine::Ref<PanelGameover> panelGameover;
    engine::Ref<PanelExtendedTime> panelExtendedTime;
    engine::Ref<PanelGameOverUI> panelGameOverUI;

    // Card costs changed for this match only (card id to cost); the game data keeps the real ones, so the
    // menus and later matches are untouched.
    std::map<int32_t, int32_t> cardCostOverrides;

    [[nodiscard]] int32_t cupsToWin() const { return cupsToWin_; }
    void cupsToWin(int32_t value) { cupsToWin_ = value; }
    [[nodiscard]] int32_t cupsToLose() const { return cupsToLose_; }
    void cupsToLose(int32_t value) { cupsToLose_ = value; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The director's handlers of the hub (goal, turn start and end, reconnect turn, the per-frame clock and
    // the called-off match) on or off. The scripted first match takes them away while the director stays
    // enabled, since the director's routines (preparation, goal, end of match) still run for it.
    void ListenToHub(bool on);

    // The match director of the running match: the game manager's, else the last one created.
    static GameDirector* Current();
    // The given side id is the local player's seat.
    [[nodiscard]] bool IsMyTurn(int32_t id) const;
    [[nodiscard]] bool isMyTurn() const { return IsMyTurn(idTurn); }
    // The local pitch is being set up (the preparation) or restarted after a goal, up to its ready
    // message: the room client holds what comes for the next turn until then.
    [[nodiscard]] bool IsRestartingPitch() const {
        return startMatchRoutine.IsRunning() || startGoalRoutine.IsRunning();
    }
    // The match counts for statistics: not a friend match and not practice.
    [[nodiscard]] bool IsGameMatch() const;

    // The start of a turn (the hub's begin-turn and reconnect-turn events): state, phase and badges
    // every time; the elixir, the bot hooks and the first-turn sound once per global turn.
    void BeginTurn();
    // The hub's end of turn.
    void EndTurn();
    // The turn clock, every frame.
    void DoUpdate();
    // The authority's time-up: the empty shot in the local turn, then the shot phase.
    void EndTimeTurn();
    // The shot phase begins; with withCheckEnd the pitch starts its end-of-shot check.
    void DoShot(bool withCheckEnd);
    void FinishTurn();

    // ---- the match around the turns ----
    // Seconds of the preparation's waits, of the goal routine's and of the match-over show.
    static constexpr float kPrepareShowTime = 4.0f;
    static constexpr float kPrepareBadgesTime = 2.0f;
    static constexpr float kMatchOverGoalWait = 2.3f;
    static constexpr float kMatchOverShowTime = 4.0f;
    static constexpr float kExitFadeTime = 0.3f;
    // Wins of a day that still pay coins ("goldAmountOfVictories" counts the day's wins after the first).
    static constexpr int32_t kPaidWinsPerDay = 20;
    static constexpr const char* kGoldLastDate = "goldLastDate";
    static constexpr const char* kGoldAmountOfVictories = "goldAmountOfVictories";

    // The outcome FinishGame handed to the match-over show: the result and the chest slot (0 to 3, -1 when
    // every slot was taken).
    Structs::ResultMatch lastResult = Structs::ResultMatch::Tie;
    int32_t lastSlot = 0;
    engine::Ref<PanelInfoMatch> panelInfoMatch;

    // The matchmaking screen (and the scripted first match) start the match: the HUD's timer shown and the
    // preparation started.
    void StartMatch();
    // The hub's goal event: while Disconnected the turn only ends; otherwise the goal routine runs.
    void DoGoal(bool isMeGoal);
    // The match is called off before it started: ends it as a tie while the preparation runs.
    void CancelInitMatch();
    // The authority's final score: waits for a running shot to settle, takes the score, ends the match.
    void WaitForFinishGame(int32_t p1Goals, int32_t p2Goals);
    // The end of the match: the result written into the profile (cups, statistics, streaks, coins, chest)
    // in a counting match, then the match-over show.
    void FinishGame();
    // Advances the daily win counter by the server clock's UTC date; true while the win is still paid.
    bool DayGoldCounter();
    // The match-over show: the caption, the characters' victory or defeat, then the result screen.
    void ShowMatchOver(Structs::ResultMatch result, int32_t idSlot);
    // Back to the menu: the room left, then under the fade the pitch and the HUD put away.
    void ExitGame();
    // Hides the match-over holder and resets the pitch.
    void ResetGame();

  private:
    engine::Routine FinishGameAfterShot(int32_t p1Goals, int32_t p2Goals);
    engine::Routine PrepareMatch();
    // Waits for the reposition of every cap and the ball, then the ball at the centre and the ready
    // message.
    engine::Routine InitialPositionWait();
    engine::Routine GoalRoutine(bool isMeGoal);
    engine::Routine MatchOverShow(Structs::ResultMatch result, int32_t idSlot);
    // Cups taken in advance in a counting match of a player past the first matches.
    void TakeCupsInAdvance();
    void WriteOutcome(int32_t myGoals, int32_t otherGoals);
    void ExitToMenu();
    void ShowBadges();

    // Once per shot phase, before any force of the shot: the pitch's world is made anew from the bodies
    // as they stand, so both devices play the shot alike whatever their worlds kept from earlier shots
    // (contacts and the order they were found in, the sleep of resting bodies), which no snapshot carries.
    void FreshWorldForShot();

    Structs::ExtendedState checkExtendedState = Structs::ExtendedState::Normal;
    bool shotWorldFresh_ = false;
    engine::Tween punchTween_;
    int32_t cupsToWin_ = 0;
    int32_t cupsToLose_ = 0;
    static inline GameDirector* current_ = nullptr;
};
