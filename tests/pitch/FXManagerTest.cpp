// The pooled effects: pools that grow under load and get their effects back, the lasting effects of a cap
// with one entry per request, the turn for player 2's view, and templates that cannot make a pool.
#include <gtest/gtest.h>

#include "cards/CharacterAlteredStates.h"
#include "cards/CharacterBase.h"
#include "engine/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "pitch/CapParticles.h"
#include "pitch/ElementsCap.h"
#include "pitch/FXManager.h"
#include "tests/pitch/PitchInputFixture.h"

namespace pitch_test {
namespace {

class FXManagerTest : public PitchInputTest {
  protected:
    // The base SetUp has to come first, because it prepares the pitch on which the manager is
    // looked up. A failed assertion here makes GoogleTest skip the test body, so the tests use the
    // manager without checking it.
    void SetUp() override {
        PitchInputTest::SetUp();
        manager = FXManager::Instance();
        ASSERT_NE(manager, nullptr);
        manager->Setup(nullptr);
    }
    FXManager* manager = nullptr;
};

// Six effects are started with no frame in between, so none can come back early and the pool has
// to grow to six. Once they have finished the used count drops to zero but the size stays at six:
// added effects are kept for reuse.
TEST_F(FXManagerTest, PoolGrowsUnderLoadAndGetsItsEffectsBack) {
    auto* pool = manager->PoolOf(FX_TYPE::FX_HIT);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetSize(), manager->normalPoolSize);
    EXPECT_EQ(manager->PoolOf(FX_TYPE::FX_BIG_ENTRANCE)->GetSize(), manager->entrancePoolSize);
    EXPECT_EQ(manager->PoolOf(FX_TYPE::FX_BUFF)->GetSize(), manager->singlePoolSize);
    std::vector<FXSettings*> played;
    for (int i = 0; i < 6; ++i)
        played.push_back(manager->PlayOneShot(FX_TYPE::FX_HIT, engine::Vector3(i, 0, 0)));
    EXPECT_EQ(pool->GetSize(), 6);
    EXPECT_EQ(pool->UsedObjects(), 6);
    for (FXSettings* fx : played) {
        ASSERT_NE(fx, nullptr);
        EXPECT_TRUE(fx->gameObject()->activeSelf());
        EXPECT_TRUE(fx->particles->isPlaying());
    }
    EXPECT_FLOAT_EQ(played[5]->gameObject()->position().x, 5.0f);
    // Nobody stops these effects. The frames let them play out, and the pool takes them back and
    // deactivates them by itself.
    Frames(40);
    EXPECT_EQ(pool->UsedObjects(), 0);
    EXPECT_EQ(pool->GetSize(), 6);
    for (FXSettings* fx : played) EXPECT_FALSE(fx->gameObject()->activeSelf());
    // A new match frees everything at once.
    manager->Play(FX_TYPE::FX_HIT, engine::Vector3());
    manager->Setup(nullptr);
    EXPECT_EQ(pool->UsedObjects(), 0);
}

// The particles are stopped and cleared first, so StopAtEnd has nothing left to wait for and must
// free the effect within the call. That is why no frame is run before the checks.
TEST_F(FXManagerTest, StopAtEndOfAFinishedEffectReturnsItAtOnce) {
    FXSettings* fx = manager->Play(FX_TYPE::FX_SMALL_HIT, engine::Vector3());
    ASSERT_NE(fx, nullptr);
    fx->particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    manager->StopAtEnd(fx);
    EXPECT_EQ(manager->PoolOf(FX_TYPE::FX_SMALL_HIT)->UsedObjects(), 0);
    EXPECT_FALSE(fx->gameObject()->activeSelf());
    // Both stop calls must accept null, so a caller may pass on the result of a Play that found no
    // effect.
    manager->StopAtEnd(nullptr);
    manager->Stop(nullptr);
}

// Each request adds an entry, but the entries of one type share a single effect: two requests give
// two equal pointers and one used pool object. The effect is let go when the last entry is
// removed.
TEST_F(FXManagerTest, LastingEffectStaysUntilEveryRequestEnded) {
    CapController* cap = Cap(1, 0);
    CapParticles* particles = cap->capParticles;
    particles->AddFXActive(FX_TYPE::FX_BUFF);
    particles->AddFXActive(FX_TYPE::FX_BUFF);
    ASSERT_EQ(particles->fxActives[FX_TYPE::FX_BUFF].size(), 2u);
    FXSettings* fx = particles->fxActives[FX_TYPE::FX_BUFF][0];
    EXPECT_EQ(particles->fxActives[FX_TYPE::FX_BUFF][1], fx);
    EXPECT_EQ(fx->gameObject()->parent(), particles->fxParent);
    EXPECT_EQ(manager->PoolOf(FX_TYPE::FX_BUFF)->UsedObjects(), 1);

    particles->RemoveFXActive(FX_TYPE::FX_BUFF);
    Frames(10);
    EXPECT_TRUE(fx->particles->isPlaying());
    particles->RemoveFXActive(FX_TYPE::FX_BUFF);
    // The last removal stops the emission and hands the effect back to the manager's object at
    // once, so it no longer hangs on the cap. It still counts as used until its remaining
    // particles have died, which the 60 frames allow for.
    EXPECT_FALSE(fx->particles->isEmitting());
    EXPECT_EQ(fx->gameObject()->parent(), manager->gameObject());
    Frames(60);
    EXPECT_EQ(manager->PoolOf(FX_TYPE::FX_BUFF)->UsedObjects(), 0);
    // The check uses count because indexing the map would create an empty entry, and the final
    // check that the map is empty would then fail.
    EXPECT_EQ(particles->fxActives.count(FX_TYPE::FX_BUFF), 0u);

    particles->RemoveFXActive(FX_TYPE::FX_STUNNED);  // never added: nothing happens
    EXPECT_TRUE(particles->fxActives.empty());
}

// A lasting effect is a child of its cap, so destroying the cap destroys the effect while the pool
// still lists it. The pool must drop it altogether, down to size 0, instead of handing out a dead
// object, and the next Play has to build a new one.
TEST_F(FXManagerTest, EffectDestroyedWithItsCapLeavesThePool) {
    CapController* cap = Cap(2, 4);
    cap->capParticles->AddFXActive(FX_TYPE::FX_POISONED);
    ASSERT_EQ(manager->PoolOf(FX_TYPE::FX_POISONED)->UsedObjects(), 1);
    engine::GameObject::Destroy(cap->gameObject());
    // The destroyed cap leaves its side's list before the next frame runs. Cap 4 must be the last
    // entry for pop_back to remove the right one.
    side2->listCaps.pop_back();
    Frame();
    auto* pool = manager->PoolOf(FX_TYPE::FX_POISONED);
    EXPECT_EQ(pool->UsedObjects(), 0);
    EXPECT_EQ(pool->GetSize(), 0);
    FXSettings* again = manager->Play(FX_TYPE::FX_POISONED, engine::Vector3());
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->gameObject()->IsDestroyed());
}

// The turn is applied in Setup, so it has to be called again after each change of player ID. Four
// of the auras turn by 180 degrees with the view, while the defensable one stays at 0.
TEST_F(FXManagerTest, Player2SeesTheEffectsAndAurasTurned) {
    network->myPlayerID = 2;
    manager->Setup(nullptr);
    EXPECT_FLOAT_EQ(manager->gameObject()->localRotation(), 180.0f);
    CapParticles* particles = Cap(1, 0)->capParticles;
    particles->Setup(Cap(1, 0));
    for (engine::ParticleSystem* ps : {particles->particlesAttackMax, particles->particlesSelectable,
                                       particles->particlesPlayable, particles->particlesSumonable}) {
        EXPECT_FLOAT_EQ(ps->gameObject()->localRotation(), 180.0f);
    }
    EXPECT_FLOAT_EQ(particles->particlesDefensable->gameObject()->localRotation(), 0.0f);
    network->myPlayerID = 1;
    manager->Setup(nullptr);
    EXPECT_FLOAT_EQ(manager->gameObject()->localRotation(), 0.0f);
}

// Starting one aura switches the object of the previous one off. When the cap is stunned the
// request is dropped, and the current aura stays None.
TEST_F(FXManagerTest, AurasAreExclusiveAndAStunnedCapShowsNone) {
    BeginTurn(1);
    CapParticles* particles = Cap(1, 0)->capParticles;
    particles->DoPlayable();
    EXPECT_TRUE(particles->particlesPlayable->isPlaying());
    particles->DoSumonable();
    EXPECT_FALSE(particles->particlesPlayable->gameObject()->activeSelf());
    EXPECT_TRUE(particles->hasFlash());
    particles->StopAuras();
    EXPECT_FALSE(particles->hasFlash());
    Cap(1, 0)->elements->character->characterAlteredState->AddAlteredState(Structs::AlteredStates::Stunned,
                                                                           1);
    particles->DoPlayable();
    for (engine::ParticleSystem* ps :
         {particles->particlesPlayable, particles->particlesDefensable, particles->particlesSelectable,
          particles->particlesSumonable, particles->particlesTurnEnemy}) {
        EXPECT_FALSE(ps->gameObject()->activeSelf());
    }
    EXPECT_EQ(particles->aura, CapParticles::Aura::None);
}

TEST_F(FXManagerTest, SummonPlaysTheEntranceOfTheCapsSize) {
    CapController* cap = Cap(1, 1);
    // The size is set on the cap just before the call, since DoSummon picks the entrance from it.
    // Checking the small pool as well shows that a single entrance was played.
    cap->characterStats.capSize = Structs::CapSize::Big;
    cap->capParticles->DoSummon();
    EXPECT_EQ(manager->PoolOf(FX_TYPE::FX_BIG_ENTRANCE)->UsedObjects(), 1);
    EXPECT_EQ(manager->PoolOf(FX_TYPE::FX_SMALL_ENTRANCE)->UsedObjects(), 0);
}

// A separate manager gets its own list, so the faulty templates do not touch the pools of the
// shared one. The first FX_HIT template still makes a normal pool; the repeated one and the group
// marker are logged and make none.
TEST_F(FXManagerTest, TemplatesThatCannotMakeAPoolAreReported) {
    engine::GameObject* object = engine::GameObject::Create("OtherManager");
    auto* other = object->AddComponent<FXManager>();
    const engine::TemplateBuilder plain = [](engine::GameObject& root) {
        root.AddComponent<engine::ParticleSystem>()->playOnAwake = false;
    };
    other->effectList = {{FX_TYPE::FX_HIT, plain}, {FX_TYPE::FX_HIT, plain}, {FX_TYPE::FX_HITS_____, plain}};
    // The capture must begin before Setup, because that is where the first two errors are logged.
    engine::LogCapture logs;
    other->Setup(nullptr);
    EXPECT_TRUE(logs.ContainsError("second template"));
    EXPECT_TRUE(logs.ContainsError("group marker"));
    EXPECT_EQ(other->PoolOf(FX_TYPE::FX_HIT)->GetSize(), other->normalPoolSize);
    EXPECT_EQ(other->PoolOf(FX_TYPE::FX_HITS_____), nullptr);
    // A type without a template gives null and a logged error, so callers have to check what Play
    // returns.
    EXPECT_EQ(other->Play(FX_TYPE::FX_SPELL_MUD, engine::Vector3()), nullptr);
    EXPECT_TRUE(logs.ContainsError("no effect of type"));
    // Setting up a second manager must not replace the shared instance.
    EXPECT_EQ(FXManager::Instance(), manager);
}

}  // namespace
}  // namespace pitch_test
