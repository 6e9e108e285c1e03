// The flick fixture simulated to rest through our physics layer (components, transform sync,
// callbacks), as flicks per second on one core, on eight and on all cores. Each flick starts in a rebuilt,
// fresh Box2D world, as the bot's look-ahead does. Compare with the raw Box2D figure from the same
// machine and session.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "tests/engine/physics/PitchFixture.h"

namespace {

std::vector<pitch_fixture::Pitch> g_pitches;

void BM_FlickToRest(benchmark::State& state) {
    pitch_fixture::Pitch& pitch = g_pitches[static_cast<size_t>(state.thread_index())];
    std::vector<float> pos(pitch_fixture::kBodies * 2);
    int i = 0;
    long steps = 0;
    for (auto _ : state) {
        pitch_fixture::ResetPitch(pitch);
        steps += pitch_fixture::RunFlick(pitch, i, pos.data());
        benchmark::DoNotOptimize(pos.data());
        i = (i + 1) % 200;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["steps/flick"] =
        benchmark::Counter(static_cast<double>(steps) / state.iterations(), benchmark::Counter::kAvgThreads);
}

// Building the whole pitch of objects and components for every flick: the cost of a fresh scene.
void BM_FlickToRestFreshObjects(benchmark::State& state) {
    static engine::PhysicsScene2D* scene = engine::PhysicsSystem::Get().CreateScene("fresh");
    std::vector<float> pos(pitch_fixture::kBodies * 2);
    int i = 0;
    for (auto _ : state) {
        auto pitch = pitch_fixture::BuildPitch(scene);
        pitch_fixture::RunFlick(pitch, i, pos.data());
        engine::GameObject::Destroy(pitch.root);
        engine::Engine::Get().RunFrame();  // the destroy takes effect at the end of a frame
        i = (i + 1) % 200;
    }
    state.SetItemsProcessed(state.iterations());
}

// Flicks 0..199 on each of `threads` pitches at once; prints the position hash (the raw Box2D program's
// own hash of the same flicks) and whether every thread got it.
void PrintHash(int threads) {
    std::vector<pitch_fixture::Batch> out(static_cast<size_t>(threads));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back(
            [&out, t] { out[size_t(t)] = pitch_fixture::RunBatch(g_pitches[size_t(t)], 200); });
    for (std::thread& w : workers) w.join();
    bool same = true;
    for (const pitch_fixture::Batch& b : out) same = same && b.hash == out[0].hash && b.steps == out[0].steps;
    std::printf("position hash, 200 flicks, %2d threads: %016llx%s\n", threads,
                static_cast<unsigned long long>(out[0].hash), same ? "" : "  (threads differ)");
}

}  // namespace

int main(int argc, char** argv) {
    engine::Engine eng;
    auto* physics = eng.AddSystem<engine::PhysicsSystem>();
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int t = 0; t < cores; ++t)
        g_pitches.push_back(pitch_fixture::BuildPitch(physics->CreateScene("bench")));

    for (int t : {1, 2, 4, 8, cores})
        if (t <= cores) PrintHash(t);

    auto* flicks = benchmark::RegisterBenchmark("FlickToRest", BM_FlickToRest)->Threads(1);
    if (cores > 8) flicks->Threads(8);
    flicks->Threads(cores)->UseRealTime();
    benchmark::RegisterBenchmark("FlickToRestFreshObjects", BM_FlickToRestFreshObjects)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_pitches.clear();
    return 0;
}
