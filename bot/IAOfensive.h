// The bot's attacker: the chosen shot the pitch reads, the counters and flags the simulation twins report
// into, the start-of-simulation event and the stepping of one candidate shot on the hidden pitch. Not
// built: the search of shots and the aim assist.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class CapController;

class IAOfensive {
  public:
    struct IAConditions {
        // The 2D force the bot's simulation used for the shot.
        engine::Vector2 dragForce;
    };
    struct SelectedShot {
        engine::Ref<CapController> cap;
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
    };

    // A simulated shot stops after this many fixed steps even if something still moves.
    static constexpr int32_t kMaxSimulationSteps = 10000;
    // The physics layer of the ball twin.
    static constexpr int kBallTwinLayer = 27;

    IAOfensive();
    ~IAOfensive();
    IAOfensive(const IAOfensive&) = delete;
    IAOfensive& operator=(const IAOfensive&) = delete;

    // The bot's attacker of the match (the last one created), or null.
    static IAOfensive* Instance() { return instance_; }

    SelectedShot selectedShot;
    // The cap whose shot is being simulated: the bot's cap, or the human's for the aim assist.
    engine::Ref<CapController> capSelectedToSimulate;
    // Contacts counted in the current simulated shot.
    int32_t hitsNumber = 0;
    bool goalSimulated = false;
    bool ownGoalSimulated = false;
    bool ballHitted = false;
    bool stickHitted = false;
    // Aim-assist requests taken (SimulatePlayerShot calls).
    int32_t simulatedShots = 0;
    // Set-ups for a match taken (Setup calls).
    int32_t setups = 0;

    // Raised at the start of a search of shots; the twins activate on it.
    static engine::Event<> OnStartSimulation;
    static engine::Event<> OnSimulatedGoal;
    static engine::Event<> OnSimulatedOwnGoal;
    static engine::Event<> OnBallHitted;
    static engine::Event<> OnStickHitted;

    static void CastStartSimulation() { OnStartSimulation.Raise(); }
    static void CastSimulatedGoal() { OnSimulatedGoal.Raise(); }
    static void CastSimulatedOwnGoal() { OnSimulatedOwnGoal.Raise(); }
    static void CastSimulatedBallHitted() { OnBallHitted.Raise(); }
    static void CastStickHit() { OnStickHitted.Raise(); }

    // The force a flick of `cap` with the drag vector `drag` gives the body, as the shot's wind-up
    // computes it (the card force clamp and the size factor).
    static engine::Vector2 ShotForce(const CapController* cap, engine::Vector2 drag);

    // Plays one candidate shot to the end on the hidden pitch: every twin is put in its real body's
    // state, the twin of `cap` is pushed with `dragForce` and the twins of `defenses` (cap to force)
    // with theirs, then the hidden world is stepped by hand, each step followed by every twin's rest
    // rule, until all twins rest or kMaxSimulationSteps have run. The caller sets the match state
    // (the twins' contact rules run in the strategy phase) and raises OnStartSimulation once per search.
    // Prepares the attacker for a match; the search of shots that it prepares is not built yet.
    void Setup() { ++setups; }

    // The handler of the aim assist: takes the vector to shoot.
    using OnShotCallback = std::function<void(engine::Vector2)>;
    // The aim assist of a human flick: ends by invoking `callback` exactly once with the vector to
    // shoot, on a later frame. Without the search of shots (not built) the vector is passed on unchanged.
    engine::Routine SimulatePlayerShot(CapController* cap, engine::Vector2 shotDirection,
                                       OnShotCallback callback);

    SimulationResult SimulateShot(CapController* cap, engine::Vector2 dragForce,
                                  const std::map<CapController*, engine::Vector2>& defenses = {});

  private:
    void SetGoal() { goalSimulated = true; }
    void SetOwnGoal() { ownGoalSimulated = true; }
    void SetBallHitted() { ballHitted = true; }
    void SetStickHitted() { stickHitted = true; }

    static inline IAOfensive* instance_ = nullptr;
    static const bool resetRegistered_;
};
