// The director of the first-run drill in the scene "2-Tutorial": one cap a side and the ball, no turns,
// clock or opponent. A script of phases shows the player, one thing at a time, the flick, the tired cap, a
// summon by dragging a card onto the cap, a defence move and a flick helped by a character's ability; each
// phase shows a hint, waits for the player, lets the physics settle, judges the goal and repeats or moves
// on. At the end the drill marks itself done in the profile and hands over to the menu. The pitch's drill
// variants read its flags (canShot, canDefense, isShoting, tutorialPhase) and its aim arrow.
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
#include "engine/ui/UIRoot.h"

namespace engine {
class Camera;
class EdgeCollider2D;
}  // namespace engine
class ArrowCap;
class BackgroundController;
class BallController;
class CapController;
class CapControllerTutorial;
class PanelGameTutorial;
class PanelGameoverTutorial;
class PlayerControllerTutorial;

class TutorialGameDirector : public engine::Component {
  public:
    using Phase = Structs::TutorialGamePhase;
    using Step = PersistentDataObject::FTUE_STEP_NAME;

    // The stadium of the drill and the height of its camera.
    static constexpr int32_t kStadium = 0;
    static constexpr float kCameraZ = -20.0f;
    static constexpr float kCameraSizeNormal = 30.0f;
    static constexpr float kCameraSizeOther = 35.0f;
    // The goal push is zero at this distance from the explosion point (squared: 1600).
    static constexpr float kPushRadius = 40.0f;
    // The cards and characters the script uses.
    static constexpr int32_t kFirstCard = 4;
    static constexpr int32_t kSecondCard = 1;
    static constexpr int32_t kRivalFirstCharacter = 2;
    static constexpr int32_t kRivalSecondCharacter = 5;
    // Each summoning exercise makes the player's cap this much easier to hit with the card.
    static constexpr float kColliderGrowth = 2.0f;

    Phase tutorialPhase = Phase::Intro;
    engine::Ref<engine::UIRoot> rootTutorial;
    engine::Ref<engine::GameObject> cameraUI;
    engine::Ref<PanelGameTutorial> panelGameTutorial;
    // The victory screen, whose loading overlay hands the player over to the menu.
    engine::Ref<PanelGameoverTutorial> panelGameover;
    float fixedCameraPos = 6.0f;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<BackgroundController> backgroundController;
    engine::Ref<engine::GameObject> gameScene;
    engine::Ref<BallController> ball;
    engine::Ref<PlayerControllerTutorial> playerControllerTutorial;
    engine::Ref<PlayerControllerTutorial> playerControllerTutorialOpp;
    engine::Ref<CapControllerTutorial> capTutorial;
    engine::Ref<CapControllerTutorial> capTutorial2;
    // The aim arrow the caps draw while the player has no win yet.
    engine::Ref<ArrowCap> arrowCap;
    engine::Ref<engine::GameObject> sight;
    std::vector<engine::Ref<engine::EdgeCollider2D>> listWalls;
    engine::Ref<engine::GameObject> goalPlayerFX;
    engine::Ref<engine::GameObject> goalRivalFX;
    float factorGoalForce = 1.0f;
    // The player may flick the player's cap / make the defence move now.
    bool canShot = false;
    bool canDefense = false;
    // An exercise shot is under way: the drill caps' physics adjusts speeds only then.
    bool isShoting = false;

    // The game manager's drill director, else the last one created.
    static TutorialGameDirector* Current();

    TutorialGameDirector() = default;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The loading routine's start of the drill once its scene is active: the first phase.
    void Init();
    void NextPhase();
    void ShowTutorialPhase();
    // Hides the instruction box and stops and fades the hint hand.
    void HideInstruction();
    void OnGoal(bool isP1);
    // The force a cap at `capPosition` gets from a goal exploding at `point` (none for a cap on the point).
    [[nodiscard]] static engine::Vector2 GoalPush(engine::Vector2 capPosition, engine::Vector2 point,
                                                  float factor);
    void MoveCapsOnGoal(CapController* cap, bool isP1);
    // The aim correction of the flicks with a character: window A (first character) or B (second).
    enum class AimWindow { A, B };
    [[nodiscard]] static engine::Vector2 CorrectAim(engine::Vector2 shotDirection, AimWindow window);
    // Records the progress step only when the current step is the one before it.
    static void RecordStep(Step step);
    // One more try for the next progress landmark.
    static void CountMiss();
    // The end of the drill in the profile: the drill is played, one win, saved.
    static void SaveEndOfDrill();

    [[nodiscard]] bool isGoal() const { return isGoal_; }
    // How many phase routines have been started (tests follow the dispatch with it).
    [[nodiscard]] int32_t routinesStarted() const { return routinesStarted_; }

    // The phase routines and exercises of the script.
    engine::Routine PhaseIntro();
    engine::Routine PhaseShowAttack();
    engine::Routine PhaseShowHardAttack();
    engine::Routine PhaseShowHardAttackDialog();
    engine::Routine PhaseShowColmCard();
    engine::Routine PhaseShowDefenseMove();
    engine::Routine PhaseShowAbilityInfo();
    engine::Routine PhaseShowAbilityInfoSummonChip();
    void ShowAttack();
    void ShowHand1();
    void ShotShowAttack();
    engine::Routine PhaseShowPostAttack();
    void ShowHardAttack();
    void ShotShowHardAttack();
    engine::Routine PhaseShowPostHardAttack();
    void ShowColmCard();
    void ShowColmSummon();
    void ShowColmShot();
    void ShowHand2();
    void ShotShowColm();
    engine::Routine PhaseShowPostColm();
    void ShowDefenseMove();
    void DoDefenseShowDefense();
    engine::Routine PhaseDefensePostDoDefense();
    void ShotShowDefense();
    engine::Routine PhaseShowPostDefense();
    void ShowChipSummon();
    void ShowChipShot();
    void ShotShowChip();
    engine::Routine PhaseShowPostChip();
    void HideInstructionOnBegin();

  private:
    void PrepareTutorial();
    void DressSummoned(CapController* cap);
    void ScriptPhysics();
    void AutoPhysics();
    void RunCap(CapController* cap, std::vector<engine::Vector2> points, float time, float speed);
    void RunBall(engine::Vector2 at, float time);
    void ShowInstructionKeys(const char* title, const char* text, float y);
    void ShowCoach(const char* picture, const char* text);
    void AimRivalDown(int32_t phase);
    engine::Routine Settle(bool withRival);
    engine::Routine EndOfDrill();
    void Start(engine::Routine routine);

    bool isGoal_ = false;
    int32_t routinesStarted_ = 0;
    static inline TutorialGameDirector* current_ = nullptr;
    static const bool resetRegistered_;
};
