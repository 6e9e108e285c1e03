// The flick fixture shared by the determinism tests and the physics benchmark: the game's pitch
// frame (walls at x = +-14.14, y = +-18.35), ten caps of radius 1.5 and a ball, and a scripted flick
// of one cap toward the ball, stepped until every body rests. The same fixture and flicks as the
// raw Box2D benchmark, so the two can be compared bit for bit and in speed.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsScene2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace pitch_fixture {

inline constexpr float kDt = 0.02f;
inline constexpr int kMaxSteps = 10000;
inline constexpr float kRestSpeedSq = 0.1f;
inline constexpr float kHalfW = 14.14f;
inline constexpr float kHalfH = 18.35f;
inline constexpr int kCaps = 10;
inline constexpr int kBodies = kCaps + 1;
inline constexpr float kCapPos[kCaps][2] = {{0, -14}, {-6, -9}, {6, -9}, {-3, -4}, {3, -4},
                                            {0, 14},  {6, 9},   {-6, 9}, {3, 4},   {-3, 4}};

struct Pitch {
    engine::GameObject* root = nullptr;
    engine::PhysicsScene2D* scene = nullptr;
    engine::Rigidbody2D* caps[kCaps] = {};
    engine::Rigidbody2D* ball = nullptr;
};

inline engine::Rigidbody2D* AddDisc(engine::GameObject* parent, const char* name, float x, float y, float r,
                                    float mass, float drag,
                                    const std::shared_ptr<engine::PhysicsMaterial2D>& m, bool bullet) {
    auto* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition({x, y, 0.0f});
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    rb->SetMass(mass);
    rb->SetDrag(drag);
    rb->SetAngularDrag(drag);
    if (bullet) rb->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* circle = go->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(r);
    circle->SetSharedMaterial(m);
    return rb;
}

// Builds the pitch under a new root living in `scene` (the default world when null). The objects
// are set up inactive and switched on together, so bodies and shapes are created once, in order.
inline Pitch BuildPitch(engine::PhysicsScene2D* scene = nullptr) {
    auto& physics = engine::PhysicsSystem::Get();
    Pitch p;
    p.scene = scene ? scene : &physics.defaultScene();
    p.root = engine::GameObject::Create("Pitch");
    p.root->SetActive(false);
    if (scene) physics.AssignScene(p.root, scene);
    auto wallMaterial = engine::PhysicsMaterial2D::Create("Wall", 0.4f, 0.6f);
    auto capMaterial = engine::PhysicsMaterial2D::Create("Cap", 0.4f, 0.6f);
    auto ballMaterial = engine::PhysicsMaterial2D::Create("Ball", 0.3f, 0.8f);
    auto* walls = engine::GameObject::Create("Walls", p.root);
    const float e[4][4] = {{-kHalfW, -kHalfH, -kHalfW, kHalfH},
                           {kHalfW, -kHalfH, kHalfW, kHalfH},
                           {-kHalfW, -kHalfH, kHalfW, -kHalfH},
                           {-kHalfW, kHalfH, kHalfW, kHalfH}};
    for (const auto& s : e) {
        auto* edge = walls->AddComponent<engine::EdgeCollider2D>();
        edge->SetPoints({{s[0], s[1]}, {s[2], s[3]}});
        edge->SetSharedMaterial(wallMaterial);
    }
    for (int i = 0; i < kCaps; ++i) {
        p.caps[i] =
            AddDisc(p.root, "Cap", kCapPos[i][0], kCapPos[i][1], 1.5f, 1.0f, 1.0f, capMaterial, false);
    }
    p.ball = AddDisc(p.root, "Ball", 0.0f, 0.0f, 0.8f, 0.3f, 0.6f, ballMaterial, true);
    p.root->SetActive(true);
    return p;
}

// Puts every body back on its start point at rest and starts the world over, as a fresh one.
inline void ResetPitch(Pitch& p) {
    for (int i = 0; i < kBodies; ++i) {
        engine::Rigidbody2D* rb = i < kCaps ? p.caps[i] : p.ball;
        rb->gameObject()->SetLocalPosition(i < kCaps ? engine::Vector3(kCapPos[i][0], kCapPos[i][1], 0.0f)
                                                     : engine::Vector3());
        rb->gameObject()->SetLocalRotation(0.0f);
        rb->SetVelocity({});
        rb->SetAngularVelocity(0.0f);
    }
    p.scene->Rebuild();
}

inline bool Moving(const Pitch& p) {
    for (int i = 0; i < kBodies; ++i) {
        const engine::Rigidbody2D* rb = i < kCaps ? p.caps[i] : p.ball;
        if (rb->velocity().sqrMagnitude() >= kRestSpeedSq) return true;
    }
    return false;
}

// Flick i on a pitch at its start: cap i % 5 pushed toward the ball, turned by a small angle, for
// one step. Writes the final positions (caps, then ball) to out; returns the steps run.
inline int RunFlick(Pitch& p, int i, float* out) {
    const int k = i % 5;
    const double a = -0.3 + 0.6 * ((i * 37) % 100) / 100.0;
    const engine::Vector2 c = p.caps[k]->position();
    const engine::Vector2 t = p.ball->position();
    const double len = std::hypot(double(t.x) - c.x, double(t.y) - c.y);
    const double dx = (double(t.x) - c.x) / len, dy = (double(t.y) - c.y) / len;
    const double ca = std::cos(a), sa = std::sin(a);
    p.caps[k]->AddForce({float(4000.0 * (dx * ca - dy * sa)), float(4000.0 * (dx * sa + dy * ca))});
    int steps = 0;
    do {
        p.scene->Simulate(kDt);
    } while (++steps < kMaxSteps && Moving(p));
    for (int b = 0; b < kBodies; ++b) {
        const engine::Vector2 q = (b < kCaps ? p.caps[b] : p.ball)->position();
        out[2 * b] = q.x;
        out[2 * b + 1] = q.y;
    }
    return steps;
}

// 64-bit FNV-1a over the float bit patterns, low byte first, -0 hashed as +0.
inline uint64_t Fnv1a(const std::vector<float>& v) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (float f : v) {
        f += 0.0f;
        uint32_t u;
        std::memcpy(&u, &f, 4);
        for (int s = 0; s < 32; s += 8) h = (h ^ ((u >> s) & 0xffu)) * 0x100000001b3ull;
    }
    return h;
}

struct Batch {
    uint64_t hash = 0;
    long steps = 0;
};

// Flicks 0..n-1 on one pitch, each after a reset to a fresh world.
inline Batch RunBatch(Pitch& p, int n) {
    std::vector<float> pos(size_t(n) * kBodies * 2);
    Batch b;
    for (int i = 0; i < n; ++i) {
        ResetPitch(p);
        b.steps += RunFlick(p, i, &pos[size_t(i) * kBodies * 2]);
    }
    b.hash = Fnv1a(pos);
    return b;
}

}  // namespace pitch_fixture
