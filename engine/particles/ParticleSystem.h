// A particle effect on a game object: emits simple sprites (rate over time and bursts) that fly, fade
// and shrink over their life. Simulated on the Update stage on game time with the cosmetic random
// generator; the window draws WorldParticles().
//
// States: stopped -> Play -> playing (emitting) -> Stop, or a non-looping system reaching its duration
// -> still playing while particles live, not emitting -> stopped once the last one has died.
// Switching emission off keeps the system playing and its particles alive; it only stops new ones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/particles/CosmeticRandom.h"

namespace engine {

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle
    int count = 1;
};

struct Particle {
    Vector3 position;  // world space, or the object's local space when simulated locally
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 1.0f;
    float size = 1.0f;
    Color color;
};

// A live particle as the window draws it.
struct ParticleSprite {
    Vector3 position;   // world
    float size = 1.0f;  // world units
    Color color;
};

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Component {
  public:
    ParticleSystem();
    ~ParticleSystem() override;

    // Parameters.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    float startLifetime = 1.0f;
    float startSpeed = 1.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    // Emission shape: a circle of this radius, directions spread around directionAngle (degrees, 90 = up).
    float shapeRadius = 0.0f;
    float directionAngle = 90.0f;
    float spreadAngle = 360.0f;
    // Colour and size multipliers from birth to death.
    Color colorOverLifeStart = Color::white();
    Color colorOverLifeEnd = Color::white();
    float sizeOverLifeEnd = 1.0f;
    bool worldSpace = true;
    std::string spriteName = "Particle";

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits count particles at once, whatever the state.
    void Emit(int count);

    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] bool isEmitting() const { return playing_ && emitting_; }
    [[nodiscard]] bool isStopped() const { return !playing_ && particles_.empty(); }
    // Playing, or particles of this system (or its children) still alive.
    [[nodiscard]] bool IsAlive(bool withChildren = true) const;
    [[nodiscard]] bool emissionEnabled() const { return emissionEnabled_; }
    void SetEmissionEnabled(bool enabled) { emissionEnabled_ = enabled; }
    [[nodiscard]] int particleCount() const { return static_cast<int>(particles_.size()); }
    [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }
    [[nodiscard]] std::vector<ParticleSprite> WorldParticles() const;
    // Seconds into the current cycle.
    [[nodiscard]] float time() const { return cycleTime_; }
    void SetRandomSeed(uint64_t seed) { random_.Seed(seed); }

    // Runs the simulation by dt seconds (the Update tick does this with the frame's game time).
    void Simulate(float dt);

    // The running engine's enabled particle systems, for the window to draw.
    [[nodiscard]] static const std::vector<ParticleSystem*>& ActiveSystems();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

  private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    void EmitOne();
    void EmitFromCycle(float from, float to);

    CosmeticRandom random_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool emissionEnabled_ = true;
    float delayLeft_ = 0.0f;
    float cycleTime_ = 0.0f;
    float rateCarry_ = 0.0f;
};

}  // namespace engine
