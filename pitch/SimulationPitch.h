// The bot's hidden pitch: a hand-stepped physics world holding a twin of every body and every fixed
// collider of the real pitch (walls, goals, posts, corner zones), with the same shapes, materials,
// layers and creation order, so a shot played on the twins ends where the same shot ends for real.
// Each cap reaches the twin of the match's hidden pitch as CapController::capSimulationCollider, the ball
// as BallController::ballSimulationCollider.
//
// The match's hidden pitch can hold further copies of itself, each a world of its own with its own twins
// and its own record, so candidate shots can be played on several threads at once: the twins of a copy
// report only into that copy's record and touch nothing outside it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

class BallSimulationCollider;
class CapController;
class CapSimulationCollider;
namespace engine {
class Collider2D;
class GameObject;
class PhysicsScene2D;
}  // namespace engine

class SimulationPitch : public engine::Component {
  public:
    // What the twins of one hidden pitch report while a shot is played on it. The settings at the top
    // are written before the shot; the twins only read them.
    struct Record {
        // The twin of the cap being shot: only its touch kicks the ball and counts as the shooter's.
        const CapSimulationCollider* selected = nullptr;
        // The side of that cap has the turn, so its touch adds the kick.
        bool selectedInTurn = false;
        // The match is in its strategy phase: the twins count contacts and kick the ball.
        bool strategyPhase = false;

        // The ball entered side 1's goal (a goal for the bot) / side 2's goal.
        bool goalSimulated = false;
        bool ownGoalSimulated = false;
        // The shot cap touched the ball; the ball struck a post of side 2's goal.
        bool ballHitted = false;
        bool stickHitted = false;
        // Contacts of cap twins and the ball twin.
        int32_t hitsNumber = 0;

        // Clears what the twins report (the settings stay).
        void ClearOutcome() {
            goalSimulated = ownGoalSimulated = ballHitted = stickHitted = false;
            hitsNumber = 0;
        }
    };

    // The physics layer of the ball twin.
    static constexpr int kBallTwinLayer = 27;
    // Raised at the start of a search; every twin copies its real body and switches on.
    static inline engine::Event<> OnStartSimulation;
    static void CastStartSimulation() { OnStartSimulation.Raise(); }

    Record record;
    // Raised after every fixed step of this hidden world, on the thread stepping it.
    engine::Event<> OnStep;

    // The hidden pitch of the match, or null.
    static SimulationPitch* Instance() { return instance_; }

    void Awake() override;
    void OnDestroy() override;

    // Creates the twins of what the real pitch holds now (call once the real pitch is built), in this
    // pitch and in each of its copies. Any earlier twins are removed first.
    void Build();
    // At least `count` hidden pitches: this one followed by its copies, made and built as needed. The
    // copies live as long as this pitch.
    std::vector<SimulationPitch*> Worlds(int count);
    // Every twin in its real body's state and at rest, with the speed cap of the ball twin cleared and
    // the hidden world started over, so a candidate shot does not depend on the one before it.
    void ResetTwins();
    // One fixed step of the hidden world, then every twin's rest rule; true once all twins rest.
    bool Step();
    [[nodiscard]] bool AllAtRest() const;

    [[nodiscard]] engine::PhysicsScene2D* world() const { return world_; }
    // The cap twins in the order of the real bodies.
    [[nodiscard]] const std::vector<CapSimulationCollider*>& caps() const { return caps_; }
    [[nodiscard]] BallSimulationCollider* ball() const { return ball_; }
    // The twin of a real cap on this pitch, or null.
    [[nodiscard]] CapSimulationCollider* TwinOf(const CapController* cap) const;

  private:
    engine::GameObject* MirrorCollider(engine::Collider2D* real);
    void BuildTwins();
    void Clear();

    engine::PhysicsScene2D* world_ = nullptr;
    std::vector<CapSimulationCollider*> caps_;
    BallSimulationCollider* ball_ = nullptr;
    std::vector<engine::GameObject*> twins_;
    // This pitch is a copy owned by another one (never the match's instance).
    bool isCopy_ = false;
    std::vector<engine::Ref<SimulationPitch>> copies_;

    static inline SimulationPitch* instance_ = nullptr;
    static inline bool makingCopy_ = false;
    static const bool resetRegistered_;
};
