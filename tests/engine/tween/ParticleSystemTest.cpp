/*
 * Steps particle systems through simulated frames and checks emission, lifetime, bursts, motion
 * and the reach of Play through children. The fixture sets up one system at ten particles a
 * second, each living one second, so expected counts follow from elapsed time. Tests change
 * settings before Play, advance time with Frame or Frames, then read counts and state flags.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;

class ParticleSystemTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("fx");
        // The object is inactive while the component is added and configured, so playOnAwake is
        // already false when SetActive(true) wakes it. Otherwise the tests could not rely on
        // starting in the stopped state.
        go->SetActive(false);
        ps = go->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->rateOverTime = 10.0f;
        ps->startLifetime = 1.0f;
        ps->startSpeed = 2.0f;
        // A fixed seed makes the random part of emission the same on each run.
        ps->SetRandomSeed(7);
        go->SetActive(true);
    }
    GameObject* go = nullptr;
    ParticleSystem* ps = nullptr;
};

TEST_F(ParticleSystemTest, PlayEmitsAtItsRateAndParticlesDieAtTheirLifetime) {
    EXPECT_TRUE(ps->isStopped());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    Frames(5, 0.1);
    EXPECT_EQ(ps->particleCount(), 5);
    // Fifteen particles have been emitted after 1.5 s, but the first five have outlived their
    // second, which leaves ten.
    Frames(10, 0.1);
    EXPECT_EQ(ps->particleCount(), 10);  // ten a second, each living one second
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndPlayingEndsWithTheLastParticle) {
    ps->Play();
    Frames(5, 0.1);
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    // Half a second after Stop the youngest particles are still within their one-second life, so
    // the system counts as playing though it emits nothing.
    Frames(5, 0.1);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
    // This brings the time since Stop to 1.1 s, longer than the lifetime of the last particle
    // emitted.
    Frames(6, 0.1);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->IsAlive());

    ps->Play();
    Frame(0.1);
    ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, EmissionOffKeepsPlayingAndTheLivingParticles) {
    ps->Play();
    Frames(5, 0.1);
    ps->SetEmissionEnabled(false);
    // At 0.8 s the oldest particle has not yet lived a second, so the count stays at the five
    // emitted before the switch.
    Frames(3, 0.1);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_TRUE(ps->isPlaying());
    Frames(10, 0.1);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
    ps->SetEmissionEnabled(true);
    Frames(2, 0.1);
    EXPECT_EQ(ps->particleCount(), 2);
}

TEST_F(ParticleSystemTest, OneShotBurstEndsByItself) {
    ps->rateOverTime = 0.0f;
    ps->looping = false;
    ps->duration = 0.5f;
    ps->bursts = {{0.0f, 12}, {0.25f, 3}};
    ps->Play();
    // The burst at time zero comes out within Play itself, before a frame has run.
    EXPECT_EQ(ps->particleCount(), 12);
    Frames(3, 0.1);
    EXPECT_EQ(ps->particleCount(), 15);
    // At 0.6 s the 0.5 s duration is over and emission ends, while both bursts are still alive.
    Frames(3, 0.1);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    Frames(10, 0.1);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesFlyFadeAndShrinkInWorldSpace) {
    go->SetPosition(engine::Vector3(10.0f, -4.0f, 0.0f));
    ps->rateOverTime = 0.0f;
    ps->spreadAngle = 0.0f;  // straight up
    ps->startColor = engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
    ps->colorOverLifeEnd = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    ps->sizeOverLifeEnd = 0.0f;
    ps->spriteName = "Spark";
    ps->Play();
    ps->Emit(1);
    Frames(5, 0.1);
    auto sprites = ps->WorldParticles();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_NEAR(sprites[0].position.x, 10.0f, 1e-4f);
    // Speed 2 for 0.5 s lifts the particle by 1, from -4 to -3.
    EXPECT_NEAR(sprites[0].position.y, -3.0f, 1e-4f);
    EXPECT_NEAR(sprites[0].color.a, 0.5f, 1e-4f);
    // The colour over life multiplies the start colour: green stays 0.5 times 1. A blend from 0.5
    // towards 1 would read 0.75 at half life.
    EXPECT_EQ(sprites[0].color.g, 0.5f);
    EXPECT_NEAR(sprites[0].size, 0.5f, 1e-4f);
    // Moving the emitter leaves world-space particles where they are.
    go->SetPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_NEAR(ps->WorldParticles()[0].position.x, 10.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, PlayReachesChildrenAndDeactivationClears) {
    auto* childObject = GameObject::Create("glow", go);
    auto* child = childObject->AddComponent<ParticleSystem>();
    child->playOnAwake = false;
    ps->Play();
    EXPECT_TRUE(child->isPlaying());
    Frames(3, 0.1);
    EXPECT_EQ(ParticleSystem::ActiveSystems().size(), 2u);
    // Deactivating the parent also stops the child system, and both leave the active list.
    go->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(child->isPlaying());
    EXPECT_TRUE(ParticleSystem::ActiveSystems().empty());
}

}  // namespace
