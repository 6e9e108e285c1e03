// The pitch of a match: the two sides, the ball, the walls, the camera and the stadium dressing. It is
// made once from the template "Scenes/GameScene" and set up at every match: the camera and the stadium
// are turned by 180 degrees on side 2's device, so each player sees its own goal at the bottom. After
// every shot it waits until everything rests, moves caps left inside a goal back onto the pitch (only on
// the shooter's device), floors every position to five decimals so both devices report the same state,
// and hands the turn back to the match director and to the room client.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class ArrowCap;
class BackgroundController;
class BallController;
class CapController;
class IABehaviour;
class PlayerController;
class SimulationPitch;
namespace engine {
class Camera;
class Collider2D;
class ParticleSystem;
}  // namespace engine

class GameScene : public engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Scenes/GameScene";
    // The camera's distance above the pitch.
    static constexpr float kCameraHeight = -40.0f;
    // Seconds from the start of the wind-up of a shot to the first test for rest, on top of the wind-up.
    static constexpr float kRestCheckDelay = 1.0f;
    // How a cap left in a goal is moved out: one leg of this many seconds.
    static constexpr float kMoveOutTime = 0.5f;
    // The stadium's doors close this long after the set-up opened them.
    static constexpr float kDoorsCloseDelay = 3.5f;

    // Scene settings: offsets of the camera and of the stadium along the pitch's long axis.
    float fixedCameraPos = 0.0f;
    float fixedBackgroundPos = 0.0f;
    engine::Ref<engine::Camera> mainCamera;
    // The two sides in side-number order: element 0 is side 1, element 1 is side 2.
    std::vector<engine::Ref<PlayerController>> listPlayers;
    engine::Ref<BackgroundController> backgroundController;
    engine::Ref<SimulationPitch> simulationScene;
    engine::Ref<IABehaviour> iaController;
    engine::Ref<ArrowCap> arrowCap;
    std::vector<engine::Ref<engine::Collider2D>> listWalls;
    engine::Ref<PlayerController> playerMe;
    engine::Ref<PlayerController> playerOpp;
    engine::Ref<BallController> ball;
    // The goal that side 1 attacks and the goal that side 2 attacks.
    engine::Ref<engine::GameObject> geoGoalP1;
    engine::Ref<engine::GameObject> geoGoalP2;
    // Played at a goal when the local player scores, and when it concedes.
    engine::Ref<engine::ParticleSystem> goalPlayerFX;
    engine::Ref<engine::ParticleSystem> goalRivalFX;
    // The cap that shot in this turn, or none.
    engine::Ref<CapController> capSeletedToShoot;
    // Wind-up time of the running shot, in seconds.
    float capWaitShot = 0.0f;
    // The test for rest after a shot is armed.
    bool checkAllStop = false;

    // The pitch: the existing one, else one made from the template (when it is registered); null when
    // neither is possible.
    static GameScene* Instance();
    // A pitch exists (none is made).
    static bool isValid() { return instance_ != nullptr; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // playerMe and playerOpp from the local player's seat.
    void SetPlayers();
    // The set-up of a match: kits, walls, view tilt, stadium, orientation, both sides and their badges,
    // doors. A failure is logged with the step it stopped at.
    void Setup();
    // A shot begins: every cap stops its aura and clears its aiming aids.
    void DoShot();
    // Starts the end-of-shot check: disarmed now, armed capWaitShot + 1 s later.
    void StartCheckEndShot();
    engine::Routine CheckEndShot();
    // Ends once every cap and the ball report their reposition done, with the physics back on its step.
    engine::Routine WaitForReposition();
    // After a goal: the stop check disarmed, every cap back to its start marker, then the reposition wait.
    void Restart();
    // Each side's caps to their closing places, the ball reset to the centre.
    void Reset();

    [[nodiscard]] bool CheckAllStopped() const;
    [[nodiscard]] bool CheckAllRepositioned() const;

  private:
    void FixedTick();
    void BeginTurn();
    engine::Routine WaitForRepositionPlayerOnGoal();
    engine::Routine CloseDoorsLater();
    void MoveCapsOutOfGoals();
    void RoundPositions();

    engine::RoutineHandle checkEndShot_;
    engine::RoutineHandle doors_;
    static inline GameScene* instance_ = nullptr;
    static inline bool creating_ = false;
};
