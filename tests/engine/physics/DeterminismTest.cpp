#include <string>
#include <thread>
#include <vector>

#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/engine/physics/PitchFixture.h"

namespace physics_test {
namespace {

using pitch_fixture::kBodies;

// Reference values from raw Box2D on the same fixture and flicks.
constexpr uint64_t kFlickZeroHash = 0x96c3b53507a2e4e5ull;
constexpr int kFlickZeroSteps = 212;
constexpr uint64_t kTwentyFlicksHash = 0xa15dd3c453f59636ull;
constexpr long kTwentyFlicksSteps = 6139;

struct Outcome {
    uint64_t hash = 0;
    int steps = 0;
};

Outcome FlickZero(pitch_fixture::Pitch& p) {
    std::vector<float> pos(kBodies * 2);
    Outcome o;
    o.steps = pitch_fixture::RunFlick(p, 0, pos.data());
    o.hash = pitch_fixture::Fnv1a(pos);
    return o;
}

TEST_F(PhysicsTest, ScriptedFlickEndsIdenticallyInFreshWorlds) {
    for (int run = 0; run < 2; ++run) {
        auto pitch = pitch_fixture::BuildPitch(physics->CreateScene("run"));
        Outcome o = FlickZero(pitch);
        EXPECT_EQ(o.hash, kFlickZeroHash) << "run " << run;
        EXPECT_EQ(o.steps, kFlickZeroSteps) << "run " << run;
    }
}

TEST_F(PhysicsTest, ParallelWorldsOnFourThreadsMatchTheSerialRun) {
    std::vector<pitch_fixture::Pitch> pitches;
    for (int t = 0; t < 4; ++t) pitches.push_back(pitch_fixture::BuildPitch(physics->CreateScene("thread")));
    std::vector<Outcome> outcomes(pitches.size());
    std::vector<std::thread> threads;
    for (size_t t = 0; t < pitches.size(); ++t) {
        threads.emplace_back([&, t] { outcomes[t] = FlickZero(pitches[t]); });
    }
    for (auto& th : threads) th.join();
    for (const Outcome& o : outcomes) {
        EXPECT_EQ(o.hash, kFlickZeroHash);
        EXPECT_EQ(o.steps, kFlickZeroSteps);
    }
}

// Worlds made again after every flick, on up to fifteen threads at once, each repeat raw Box2D's batch.
TEST_F(PhysicsTest, RebuiltWorldsOnManyThreadsRepeatRawBox2D) {
    for (int count : {2, 8, 15}) {
        SCOPED_TRACE(std::to_string(count) + " threads");
        std::vector<pitch_fixture::Pitch> pitches;
        for (int t = 0; t < count; ++t)
            pitches.push_back(pitch_fixture::BuildPitch(physics->CreateScene("batch")));
        std::vector<pitch_fixture::Batch> batches(pitches.size());
        std::vector<std::thread> threads;
        for (size_t t = 0; t < pitches.size(); ++t) {
            threads.emplace_back([&, t] { batches[t] = pitch_fixture::RunBatch(pitches[t], 20); });
        }
        for (auto& th : threads) th.join();
        for (const pitch_fixture::Batch& b : batches) {
            EXPECT_EQ(b.hash, kTwentyFlicksHash);
            EXPECT_EQ(b.steps, kTwentyFlicksSteps);
        }
        for (auto& p : pitches) engine::GameObject::Destroy(p.root);
        engine->RunFrame();
    }
}

TEST_F(PhysicsTest, RebuiltWorldRepeatsRawBox2DOverManyFlicks) {
    // The default world, stepped by hand: the bodies' transforms are reset and the world rebuilt per flick.
    auto pitch = pitch_fixture::BuildPitch();
    auto batch = pitch_fixture::RunBatch(pitch, 20);
    EXPECT_EQ(batch.hash, kTwentyFlicksHash);
    EXPECT_EQ(batch.steps, kTwentyFlicksSteps);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// A world whose bodies rest where a fresh world's stand, after a flick of its own, can still end the next
// flick elsewhere: it keeps the contacts of its history, in the order it found them. Made anew in play it
// ends every flick as the fresh world does.
TEST_F(PhysicsTest, AWorldMadeAnewInPlayEndsAFlickAsAFreshWorldDoes) {
    int apart = 0;
    int apartAfterRebuild = 0;
    for (int history = 0; history < 12; ++history) {
        for (int flick = 0; flick < 5; ++flick) {
            std::vector<float> at(kBodies * 2);
            std::vector<float> played(kBodies * 2);
            std::vector<float> fresh(kBodies * 2);
            std::vector<float> rebuilt(kBodies * 2);
            for (bool rebuild : {false, true}) {
                auto old = pitch_fixture::BuildPitch(physics->CreateScene("old"));
                pitch_fixture::RunFlick(old, history, at.data());
                auto anew = pitch_fixture::BuildPitch(physics->CreateScene("new"));
                for (int k = 0; k < kBodies; ++k) {
                    engine::Rigidbody2D* o = k < pitch_fixture::kCaps ? old.caps[k] : old.ball;
                    engine::Rigidbody2D* n = k < pitch_fixture::kCaps ? anew.caps[k] : anew.ball;
                    o->SetVelocity({});
                    o->SetAngularVelocity(0.0f);
                    o->gameObject()->SetLocalRotation(0.0f);
                    n->gameObject()->SetLocalPosition({at[2 * k], at[2 * k + 1], 0.0f});
                }
                anew.scene->Rebuild();
                if (rebuild) old.scene->RebuildInPlay();
                pitch_fixture::RunFlick(old, flick, rebuild ? rebuilt.data() : played.data());
                pitch_fixture::RunFlick(anew, flick, fresh.data());
            }
            apart += played != fresh ? 1 : 0;
            apartAfterRebuild += rebuilt != fresh ? 1 : 0;
        }
    }
    // The fixture shows the drift it guards against.
    EXPECT_GT(apart, 0);
    EXPECT_EQ(apartAfterRebuild, 0);
}

}  // namespace
}  // namespace physics_test
