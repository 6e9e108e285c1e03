// The base of the bot's mirror of an ability: on a cap's simulation twin it reproduces what the ability
// does to how bodies move, so the bot's predicted shots see it. The mirrors derive from it; the base takes
// the progression's values and the twin and wires nothing. Mirrors react to their twin's events, which
// the search raises on the thread stepping that twin's hidden pitch, so they touch nothing outside it and
// only read the real pitch.
#pragma once

#include <cstdint>

#include "core/GameInfoManager.h"
#include "engine/Component.h"

class CapSimulationCollider;
class SimulationPitch;

class AbilityBaseIA : public engine::Component {
  public:
    // The twins' layers: a dashing twin (6) passes the twins put on the passable layer (7); a lifted ball
    // twin (31) passes every cap twin; the ball twin lies on 27 otherwise.
    static constexpr int kLayerDashing = 6;
    static constexpr int kLayerPassable = 7;
    static constexpr int kLayerBall = 27;
    static constexpr int kLayerLiftedBall = 31;

    int32_t idAbility = 0;
    float amount = 0.0f;
    int32_t abilityLevel = 0;
    float radius = 0.0f;
    engine::Ref<CapSimulationCollider> capSimulationCollider;
    // The step the mirror was set up with (the copies of the other hidden pitches take it too).
    GameInfoManager::CharacterProgression progression;

    virtual void SubscribeEvents() {}
    virtual void UnsubscribeEvents() {}
    // Takes the step's id, amount, area radius and level, remembers the twin and subscribes.
    virtual void Setup(CapSimulationCollider* cap, const GameInfoManager::CharacterProgression& step);
    virtual void FinishAbility() {}

    void OnDestroy() override { Unsubscribe(); }
    // Ends the mirror now (it no longer answers its twin) and destroys its object.
    void Remove();

    // The pairs of the twins' layers on the running physics.
    static void ApplyLayers();
    // Gives the twins of a hidden pitch the mirrors of the abilities their real caps hold now, and takes
    // away those of abilities that ended: the match's hidden pitch and each of its copies carry the same.
    // Only in bot matches outside the scripted tutorial; main thread, before the pitch is stepped.
    static void MirrorAbilities(SimulationPitch& world);

  protected:
    [[nodiscard]] CapSimulationCollider* Twin() const { return capSimulationCollider.get(); }
    [[nodiscard]] SimulationPitch* World() const;

  private:
    void Unsubscribe();
    bool subscribed_ = false;
};
