/*
 * Emits, ages and draws up a list of simple particles. Play starts an emission cycle, Update feeds
 * frame time to Simulate, and WorldParticles hands out the result in world space. Two flags carry
 * the state: emitting_ means the cycle still runs, while playing_ also covers the time until the
 * last particle dies. Enabled systems are listed in engine state, which ActiveSystems exposes as a
 * live reference.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

namespace {
// The running engine's enabled particle systems.
struct EnabledSystems {
    std::vector<ParticleSystem*> list;
};

std::vector<ParticleSystem*>& Registry() {
    return Engine::Get().State<EnabledSystems>().list;
}

Color LerpColor(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}
}  // namespace

// Each system draws its own seed from the shared generator, so reseeding that one beforehand makes
// the looks repeatable.
ParticleSystem::ParticleSystem() : random_(CosmeticRandom::Shared().NextUInt()) {
    EnableTicks(kTickUpdate);
}

ParticleSystem::~ParticleSystem() {
    if (Engine* e = Engine::Current()) {
        if (auto* systems = e->FindState<EnabledSystems>()) std::erase(systems->list, this);
    }
}

const std::vector<ParticleSystem*>& ParticleSystem::ActiveSystems() {
    return Registry();
}

void ParticleSystem::OnEnable() {
    Registry().push_back(this);
    // Only this system starts here.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    std::erase(Registry(), this);
    // An inactive effect keeps nothing on screen; a pooled one starts clean when taken again.
    playing_ = false;
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::OnDestroy() {
    std::erase(Registry(), this);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        // A system that was stopped but still has living particles passes this check: its cycle
        // restarts and the old particles stay.
        if (ps->playing_ && ps->emitting_) continue;  // already playing: carries on
        ps->playing_ = true;
        ps->emitting_ = true;
        ps->delayLeft_ = std::max(0.0f, ps->startDelay);
        ps->cycleTime_ = 0.0f;
        ps->rateCarry_ = 0.0f;
        // Bursts at time 0 come out at once.
        if (ps->delayLeft_ <= 0.0f && ps->emissionEnabled_) ps->EmitFromCycle(-1.0f, 0.0f);
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->particles_.clear();
        // Playing lasts while particles live; the next simulation step ends it when none are left.
        if (ps->particles_.empty()) ps->playing_ = false;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->particles_.clear();
        // While emission goes on, clearing removes only the particles and the effect keeps
        // playing.
        if (!ps->emitting_) ps->playing_ = false;
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (playing_ || !particles_.empty()) return true;
    if (!withChildren || !gameObject()) return false;
    for (const ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        if (ps != this && (ps->playing_ || !ps->particles_.empty())) return true;
    }
    return false;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the limit new particles are dropped, not postponed.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    // The square root spreads particles evenly over the disc. With radius 2, a random value of
    // 0.25 gives r = 1: a quarter of them fall in the inner quarter of the area.
    float r = shapeRadius > 0.0f ? shapeRadius * std::sqrt(random_.Value()) : 0.0f;
    float a = random_.Range(0.0f, 2.0f * Mathf::PI);
    Vector3 local(std::cos(a) * r, std::sin(a) * r, 0.0f);
    // The spread is centred on the direction: 90 with a spread of 30 gives angles from 75 to 105
    // degrees.
    float dir = (directionAngle + random_.Range(-0.5f, 0.5f) * spreadAngle) * Mathf::Deg2Rad;
    Vector3 v(std::cos(dir) * startSpeed, std::sin(dir) * startSpeed, 0.0f);
    float sizeScale = 1.0f;
    GameObject* go = gameObject();
    // In world space the object's position, rotation and scale are baked in at birth, so later
    // movement of the object leaves the particle alone. Otherwise values stay local and
    // WorldParticles applies the transform.
    if (worldSpace && go) {
        p.position = go->TransformPoint(local);
        float rot = go->rotation() * Mathf::Deg2Rad;
        float c = std::cos(rot), s = std::sin(rot);
        v = Vector3(v.x * c - v.y * s, v.x * s + v.y * c, 0.0f);
        sizeScale = std::fabs(go->lossyScale().x);
        v = v * sizeScale;
    } else {
        p.position = local;
    }
    p.velocity = v;
    // The lower bound keeps Simulate from dividing by zero.
    p.lifetime = std::max(1e-3f, startLifetime);
    p.startSize = startSize * sizeScale;
    p.size = p.startSize;
    p.color = startColor * colorOverLifeStart;
    particles_.push_back(p);
}

void ParticleSystem::EmitFromCycle(float from, float to) {
    for (const ParticleBurst& b : bursts) {
        // Open at the start and closed at the end, so adjoining steps do not fire the same burst
        // twice.
        if (b.time > from && b.time <= to) Emit(b.count);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0.0f) dt = 0.0f;
    // Age, move and fade the living particles.
    for (Particle& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
        float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        p.size = p.startSize * Mathf::LerpUnclamped(1.0f, sizeOverLifeEnd, life);
        // Colour is worked out from the current startColor, so changing that recolours living
        // particles; their size keeps the startSize of their birth.
        p.color = startColor * LerpColor(colorOverLifeStart, colorOverLifeEnd, life);
    }
    // Runs before emission, so expired particles free room under maxParticles and new ones start
    // at age 0.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (playing_ && emitting_) {
        float t = dt;
        if (delayLeft_ > 0.0f) {
            delayLeft_ -= t;
            if (delayLeft_ > 0.0f) return;
            // Time beyond the delay counts towards the cycle: 0.2 left and a dt of 0.5 leave t =
            // 0.3.
            t = -delayLeft_;
            delayLeft_ = 0.0f;
            if (emissionEnabled_) EmitFromCycle(-1.0f, 0.0f);
        }
        const float cycle = std::max(duration, 1e-3f);
        while (t > 0.0f && emitting_) {
            // Steps stop at the cycle's end so that no burst is skipped. With a duration of 1, a
            // cycleTime_ of 0.9 and t = 0.3, a step of 0.1 ends the cycle and one of 0.2 opens the
            // next.
            const float step = std::min(t, cycle - cycleTime_);
            const float from = cycleTime_;
            cycleTime_ += step;
            t -= step;
            if (emissionEnabled_) {
                // The fraction is carried over: at a rate of 10, steps of 0.25 emit 2 and then 3
                // particles. Cycle time advances even with emission disabled, so a one-shot effect
                // still ends.
                rateCarry_ += rateOverTime * step;
                int n = static_cast<int>(rateCarry_);
                rateCarry_ -= static_cast<float>(n);
                Emit(n);
                EmitFromCycle(from, cycleTime_);
            }
            if (cycleTime_ >= cycle) {
                if (looping) {
                    cycleTime_ = 0.0f;
                    // The next step starts from 0 exclusive, so bursts at time 0 must be fired
                    // here.
                    if (emissionEnabled_) EmitFromCycle(-1.0f, 0.0f);
                } else {
                    emitting_ = false;
                }
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

std::vector<ParticleSprite> ParticleSystem::WorldParticles() const {
    std::vector<ParticleSprite> out;
    out.reserve(particles_.size());
    const GameObject* go = gameObject();
    // World-space sizes were already scaled in EmitOne; scaling again would apply it twice.
    const float localScale = (!worldSpace && go) ? std::fabs(go->lossyScale().x) : 1.0f;
    for (const Particle& p : particles_) {
        Vector3 pos = (!worldSpace && go) ? go->TransformPoint(p.position) : p.position;
        out.push_back({pos, p.size * localScale, p.color});
    }
    return out;
}

}  // namespace engine
