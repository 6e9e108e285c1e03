// The director of the player's first real match: it takes the match over from the match director, drops the
// room connection and plays the match on the device alone against a scripted opponent, through the 17
// phases of Structs::TutorialMatchPhase (the coach's talk, the opponent's shot, two summons, a shot on goal,
// the opponent's summon and aim, two defence moves, a third summon and a second shot on goal), and at the
// end hands the match to the match director's ordinary end of match. A missed shot puts the pitch back and
// repeats its phase.
#pragma once

#include <cstdint>
#include <vector>

#include "core/PersistentDataObject.h"
#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "tutorial/TutorialMatchShots.h"

class CapController;
class GameDirector;
class PanelGame;
class PlayerController;

class TutorialMatchDirector : public engine::Component {
  public:
    using Phase = Structs::TutorialMatchPhase;
    using Step = PersistentDataObject::FTUE_STEP_NAME;

    Phase phase = Phase::InitTutorial;
    engine::Ref<GameDirector> gameDirector;
    engine::Ref<PlayerController> playerControlerP1;
    engine::Ref<PlayerController> playerControlerP2;
    // The pitch before a player's shot, for the retry: the ball and each side's caps by element id.
    engine::Vector3 posBall;
    std::vector<engine::Vector3> listPositionP1;
    std::vector<engine::Vector3> listPositionP2;
    // The marker shown while the opponent aims.
    engine::Ref<engine::GameObject> sightObject;

    // The game manager's director, else the last one created.
    [[nodiscard]] static TutorialMatchDirector* Current();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Takes the running match over; the matchmaking screen has taken the match director's and the match
    // screen's hub handlers away.
    void StartMatch();
    // An ordinary match: only the coach dialog is hidden.
    void DisableTutorial();

    void BeginTurn();
    void NextPhase();
    void ContinueTutorial();
    void DoGoal(bool isP1);

    void ShowInstruction(const std::string& title, const std::string& instruction, float posY);
    void HideInstruction();

    // Handlers of the phase scripts' one-shot subscriptions.
    void SummonCard(CapController* cap);
    void ShotColm();
    void ShotEngy();

    // Records the progress step only when the current step is the one before it.
    static void RecordStep(Step step);

    // How many phase routines have been started (tests follow the dispatch with it).
    [[nodiscard]] int32_t routinesStarted() const { return routinesStarted_; }

    // The phase routines.
    engine::Routine ShowDialog1();
    engine::Routine ShowSummonShotTamsin();
    engine::Routine ShowDialog2();
    engine::Routine ShowSummonGordon();
    engine::Routine ShowSummonColm();
    engine::Routine ShowShotColm();
    engine::Routine DetectGoalColm();
    engine::Routine ShowSummonShotRognar();
    engine::Routine ShowDialog3();
    engine::Routine ShowPreDefense();
    engine::Routine ShowPreDefense3();
    engine::Routine ShowDefense();
    engine::Routine ShowSummonEngy();
    engine::Routine ShowShotEngy();
    engine::Routine DetectEngyGoal();
    engine::Routine FinishTutorial();

  private:
    engine::Routine WaitMatchPrepared();
    engine::Routine WaitGoalRoutine();
    void ListenToHub(bool on);
    void Run(engine::Routine routine);
    // The match screen's parts.
    PanelGame* Hud() const;
    void ShowCoach(const char* picture, const char* textKey);
    void HideCoach();
    void StopHand();
    // One of the player's (P1) or the opponent's caps by element id; null when it is not there.
    CapController* CapP1(int32_t id) const;
    CapController* CapP2(int32_t id) const;
    // Only cap `id` of the player's takes the card: its physics collider on and its drop target enlarged.
    void OnlyCapTakesCard(int32_t id);
    void AllPhysicsColliders(bool on);
    // Only cap `id` may be dragged (aura: shoot or defend); the others are off with their auras stopped.
    void OnlyCapDraggable(int32_t id, bool defence);
    void CardCollider(int32_t slot, bool on);
    void SetGestures(bool on);
    void ClearDefences();
    void AimOpponent(int32_t gesturePhase, engine::Vector2 dragVector);
    void SetDefence(CapController* cap, engine::Vector2 direction);
    engine::Routine FillElixir(float target);
    void SavePitch(bool bothSides);
    // The player's shot with cap `capId`: snapped into its window, the step reported, the cap and the
    // finger off, and the wait for the pitch to settle.
    void PlayerShoots(int32_t capId, tutorial_match::ShotWindow window, Step step);
    void ScriptShotPhase();

    bool hubOn_ = false;
    int32_t routinesStarted_ = 0;
    static inline TutorialMatchDirector* current_ = nullptr;
    static const bool resetRegistered_;
};
