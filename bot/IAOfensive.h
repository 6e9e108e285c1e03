// The bot's attacker. On the bot's turn it chooses a shot by playing candidate flicks on the hidden
// pitch: each candidate is played to rest, classed as goal, own goal or normal, described by its
// conditions and then one is chosen by rules that follow the human's cups and a goal chance growing every
// bot turn; the chosen flick is aimed and released through the cap's own drag input. The same stepping
// gives the human's flicks their aim assist.
//
// The candidates are played on several copies of the hidden pitch at once, one per search thread. The
// main thread builds the candidates, makes every game-rule draw and reads the outcomes in candidate
// order, so the choice does not depend on the number of threads.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class BallController;
class CapController;
class IABehaviour;
class IASearchWorkers;
class PlayerController;
class SimulationPitch;

class IAOfensive {
  public:
    // One candidate: a cap of the bot's side (its index) and the finger point of its drag.
    struct Shot {
        int32_t cap = 0;
        engine::Vector2 target;
    };
    struct CapDistance {
        int32_t cap = 0;
        float distance = 0.0f;
    };
    struct IAConditions {
        float busyWeight = 0.0f;
        float DefensaIA = 0.0f;
        float AtaqueIA = 0.0f;
        float ballYPosition = 0.0f;
        float ballXPosition = 0.0f;
        float hitsNumber = 0.0f;
        float DistanceIAImprovement = 0.0f;
        float DistanceUserImprovement = 0.0f;
        bool ballHitted = false;
        bool stickHitted = false;
        // The force the simulation gave the cap; the real shot of the chosen candidate uses it too.
        engine::Vector2 dragForce;
    };
    struct IAShot {
        engine::Ref<CapController> cap;
        engine::Vector3 checkPosition;
        float score = 0.0f;
        IAConditions iaConditions;
    };
    // What one simulated shot did.
    struct SimulationResult {
        bool goalSimulated = false;
        bool ownGoalSimulated = false;
        bool ballHitted = false;
        bool stickHitted = false;
        int32_t hitsNumber = 0;
        // Fixed steps run; equal to kMaxSimulationSteps when the twins never all came to rest.
        int32_t steps = 0;
        bool atRest = false;
        // Where the ball twin came to rest, and the bot's cover of its goal there (grid weights at
        // y = 13.5, bot 1 and human 0.5, ordered weighting).
        engine::Vector2 ballPosition;
        float defenseCover = 0.0f;
    };
    // The figures of the last search.
    struct SearchFigures {
        int32_t candidates = 0;
        int32_t simulated = 0;
        int32_t threads = 0;
        // Wall time of the candidate generation, of playing them and of the choice, in seconds.
        double buildSeconds = 0.0;
        double simulateSeconds = 0.0;
        double chooseSeconds = 0.0;
    };

    using OnShotCallback = std::function<void(engine::Vector2)>;

    // A simulated shot stops after this many fixed steps even if something still moves.
    static constexpr int32_t kMaxSimulationSteps = 10000;
    // Search threads when the setting "botSearchThreads" is 0 or absent: the cores, at most this many.
    static constexpr int kMaxAutoThreads = 8;

    IAOfensive();
    ~IAOfensive();
    IAOfensive(const IAOfensive&) = delete;
    IAOfensive& operator=(const IAOfensive&) = delete;

    // The bot's attacker of the match (the last one created), or null.
    static IAOfensive* Instance() { return instance_; }
    // True while a search or an aim assist steps the hidden pitch.
    static inline bool isSimulating = false;

    IABehaviour* iaBehaviour = nullptr;
    engine::Ref<PlayerController> playerIA;
    engine::Ref<PlayerController> playerMe;
    engine::Ref<BallController> ball;
    std::vector<IAShot> NormalShots;
    std::vector<IAShot> GoalShots;
    std::vector<IAShot> OwnGoalShots;
    // The outcome of the candidate read last.
    bool goalSimulated = false;
    bool ownGoalSimulated = false;
    bool ballHitted = false;
    bool stickHitted = false;
    engine::Ref<CapController> capSelectedToSimulate;
    IAShot selectedShot;
    engine::Vector3 preparedPosition;
    int32_t hitsNumber = 0;
    engine::RoutineHandle prepareShotRoutine;
    float difficulty = 0.0f;
    float goalProbability = 0.0f;
    float nextGoalProbability = 0.0f;
    bool mustBeGoal = false;
    int32_t numeroDeFisicasSimuladas = 0;
    int32_t numeroDePhysicsSimulation = 0;
    std::vector<Shot> shots;
    std::vector<CapDistance> distances;
    float DefensaIAInicial = 0.0f;
    float AtaqueIAInicial = 0.0f;
    float DistanciaGolIAInicial = 0.0f;
    float DistanciaGolUserInicial = 0.0f;
    // Threads of the search (0: from the setting "botSearchThreads", else the cores up to 8).
    int32_t searchThreads = 0;
    SearchFigures lastSearch;
    // Aim-assist requests taken (SimulatePlayerShot calls).
    int32_t simulatedShots = 0;
    // Set-ups for a match taken (Setup calls).
    int32_t setups = 0;

    // Binds the controller's sides and ball, the difficulty from the human's cups and the first goal
    // chance, and builds the hidden pitch's twins.
    void Setup();
    // Starts a search (the controller's turn routine hands over here).
    void StartSimulationShots();
    void SubscribeDefenses();
    void UnsusbscribeDefenses();
    // Stops the animated aim, and a search stopped before its end gives the physics its fixed step back.
    void StopRoutines();
    // Every twin of `world` in its real body's state: the ball, then bot and human cap i for i = 0..4.
    void ResetSimulationPositions(SimulationPitch& world);
    // Steps `world` to rest (at most kMaxSimulationSteps fixed steps).
    SimulationResult PhysicsSimulation(SimulationPitch& world);

    // The aim assist of a human flick: ends by invoking `callback` exactly once with the vector to shoot.
    engine::Routine SimulatePlayerShot(CapController* cap, engine::Vector2 shotDirection,
                                       OnShotCallback callback);

    // Plays one shot to rest on `world` (the match's hidden pitch when null): every twin in its real
    // body's state, the twin of `cap` pushed with `dragForce`, the twins of `defenses` with theirs.
    SimulationResult SimulateShot(CapController* cap, engine::Vector2 dragForce,
                                  const std::map<CapController*, engine::Vector2>& defenses = {},
                                  SimulationPitch* world = nullptr);

    // The force a flick of `cap` with the drag vector `drag` gives the body, as the shot's wind-up
    // computes it (the card force clamp and the size factor).
    static engine::Vector2 ShotForce(const CapController* cap, engine::Vector2 drag);

    // Parts of a search, also used by its tests and benchmark.
    // Steps 1 to 5 of a search: the twins switched on and reset, the grid and the baselines, the cap
    // order and the candidates (in `shots`).
    void BuildCandidates();
    // Plays `shots` on the search threads; with stopAtGoal the candidates after the first scoring one
    // are skipped. One result per candidate played, in candidate order.
    std::vector<SimulationResult> SimulateCandidates(bool stopAtGoal);
    // Records the outcome of candidate `index` into the three lists.
    void SaveShot(size_t index, const SimulationResult& result);
    // Chooses selectedShot among the recorded outcomes.
    void ChooseShot();
    // Score of a normal outcome.
    [[nodiscard]] float Score(const IAShot& shot) const;
    // The human's planned defence moves as forces for their twins (cap index, force).
    [[nodiscard]] std::vector<std::pair<int32_t, engine::Vector2>> DefenseForces() const;

  private:
    engine::Routine SimulateAllShots();
    engine::Routine PrepareShot();
    engine::Routine AimAssist(CapController* cap, engine::Vector2 shotDirection, OnShotCallback callback);
    // One direction of the aim assist, turned by angle degrees; written back when it scores.
    bool TryShot(CapController* currentCap, engine::Vector2& shotDirection, float angle);
    // One phase of the animated aim on the chosen cap's drag input.
    void Aim(int32_t phase, engine::Vector2 from, engine::Vector2 point);
    void CancelSimulation();
    void OnGoal(bool isMeGoal);
    void SetSimulating(bool on);
    // A search has switched the physics to stepping by hand and not yet back.
    bool searchOpen_ = false;
    bool defensesSubscribed_ = false;
    std::vector<engine::Ref<CapController>> defenseCaps_;
    // The ball point and the target of the current search.
    engine::Vector2 ballPoint_;
    engine::Vector2 target_;
    // The force of each candidate in `shots`.
    std::vector<engine::Vector2> shotForces_;
    bool firstTurnAfterGoal_ = false;
    std::unique_ptr<IASearchWorkers> workers_;

    static inline IAOfensive* instance_ = nullptr;
    static const bool resetRegistered_;
};
