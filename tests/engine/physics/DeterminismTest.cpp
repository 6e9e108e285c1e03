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
