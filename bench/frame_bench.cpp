// One frame of the engine loop with 10,000 active objects, each ticking a component.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

// Each object carries one of these, so a frame's cost is mostly reaching the component, not the
// single float addition in Update.
class Spinner : public engine::Component {
public:
    Spinner() { EnableTicks(engine::kTickUpdate); }
    void Update() override { angle += 1.0f; }
    float angle = 0.0f;
};

void BM_FrameWithTickingObjects(benchmark::State& state) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Engine eng({}, clock);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("o")->AddComponent<Spinner>();
    // This step runs before timing begins, so first-frame work for the new objects stays out of
    // the figure.
    eng.Step(1.0 / 30.0);
    for (auto _ : state) {
        eng.Step(1.0 / 30.0);
    }
    // kIsRate divides by elapsed time: 500 frames in 0.25 s show as 2000.
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameWithTickingObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
