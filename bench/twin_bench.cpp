// One flick of a twin cap simulated to rest on the bot's hidden pitch (walls, goals, ten caps and the
// ball, with the shipped game data): flicks per second on one core.
#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <memory>
#include <sstream>

#include "bot/IABehaviour.h"
#include "bot/IAOfensive.h"
#include "cards/CharacterTemplates.h"
#include "core/GameInfoManager.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/PlayerController.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/Goal.h"
#include "pitch/PitchTemplates.h"
#include "pitch/SimulationPitch.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The constructor builds the whole scene. Only engine owns anything here; the other members are
// plain pointers to components it creates, so use them only while engine is alive.
struct BenchPitch {
    std::unique_ptr<engine::Engine> engine;
    GameInfoManager* data = nullptr;
    IABehaviour* bot = nullptr;
    CapController* shooter = nullptr;

    BenchPitch() {
        engine =
            std::make_unique<engine::Engine>(engine::EngineConfig{}, std::make_shared<engine::ManualClock>());
        engine::PhysicsSystem::Get();
        PitchTemplates::Register();
        CharacterTemplates::Register();
        GameObject* directors = GameObject::Create("GameManager");
        data = directors->AddComponent<GameInfoManager>();
        std::ifstream in(std::string(KICKVALE_DATA_DIR) + "/gamedata/Info.json");
        std::stringstream text;
        text << in.rdbuf();
        if (!data->LoadCardStats(text.str()).Ok()) throw std::runtime_error("game data");
        // Published only after the load has succeeded; a failed load throws before this point.
        // Later set-up reads gameplayStat from the same data.
        GameInfoManager::SetInstance(data);
        auto* director = directors->AddComponent<GameDirector>();
        director->gameState = Structs::GameState::StrategyPhase;
        // Turn 2 belongs to the side whose cap does the shooting below, sides[1].
        director->idTurn = 2;
        auto* scene = GameObject::Create("GameScene")->AddComponent<GameScene>();

        const auto& g = data->gameplayStat;
        auto wall = engine::PhysicsMaterial2D::Create("Wall", g.wallFriction, g.wallRestitution);
        // w, h and gw are half sizes around the origin and gd is the goal depth, so the pitch is
        // 28.28 by 36.7 with a goal mouth 8 wide.
        const float w = 14.14f, h = 18.35f, gw = 4.0f, gd = 3.0f;
        auto edge = [&](std::vector<Vector2> points) {
            GameObject* o = GameObject::Create("Wall");
            o->SetTag(Structs::TagBorder);
            auto* e = o->AddComponent<engine::EdgeCollider2D>();
            e->SetPoints(std::move(points));
            e->SetSharedMaterial(wall);
        };
        edge({{-w, -h}, {-w, h}});
        edge({{w, -h}, {w, h}});
        // s picks the end of the pitch. For s = 1 the end wall lies at y = 18.35 with a gap from x
        // = -4 to 4, and the third edge closes a pocket behind it reaching y = 21.35.
        for (int s : {-1, 1}) {
            const float y = s * h;
            edge({{-w, y}, {-gw, y}});
            edge({{gw, y}, {w, y}});
            edge({{-gw, y}, {-gw, y + s * gd}, {gw, y + s * gd}, {gw, y}});
            GameObject* goal = GameObject::Create("Goal");
            // Centres the trigger in the pocket: for s = 1 it sits at y = 19.85 and, being 3 high,
            // spans 18.35 to 21.35, so it begins right at the goal line.
            goal->SetPosition(Vector3(0, y + s * gd * 0.5f, 0));
            auto* area = goal->AddComponent<engine::BoxCollider2D>();
            area->SetSize(Vector2(2 * gw, gd));
            area->SetIsTrigger(true);
            // The upper goal gets isGoalP1; side 1 has its caps in the lower half, so this is the
            // goal opposite them.
            goal->AddComponent<Goal>()->isGoalP1 = s > 0;
        }
        PlayerController* sides[2];
        for (int id : {1, 2}) {
            GameObject* object = GameObject::Create("Player");
            // Sides 1 and 2 land on layers 9 and 10, apart from the ball on 12.
            object->SetLayer(8 + id);
            auto* side = object->AddComponent<PlayerController>();
            side->IDPlayer = id;
            const float sign = id == 1 ? -1.0f : 1.0f;
            // Written for the upper half. Side 1 gets it with y negated and x unchanged: {-6, 9}
            // becomes (-6, -9).
            const std::array<Vector2, 5> formation{{{0, 14}, {-6, 9}, {6, 9}, {-3.5f, 4}, {3.5f, 4}}};
            for (const Vector2& p : formation) {
                GameObject* cap = engine::Resources::Instantiate(PitchTemplates::kCapPath);
                cap->SetPosition(Vector3(p.x, sign * p.y, 0));
                side->listCaps.push_back(cap->GetComponent<CapController>());
            }
            // Setup waits until all five caps are in listCaps, and the index it receives is the
            // cap's position in that list.
            for (int i = 0; i < 5; ++i) side->listCaps[static_cast<size_t>(i)]->Setup(i, 0, side);
            sides[id - 1] = side;
        }
        scene->playerMe = sides[0];
        scene->playerOpp = sides[1];
        GameObject* ballObject = engine::Resources::Instantiate(PitchTemplates::kBallPath);
        ballObject->SetLayer(12);
        scene->ball = ballObject->GetComponent<BallController>();
        scene->ball->Setup();
        engine->Step(engine::Time::fixedDeltaTime());
        bot = GameObject::Create("Bot")->AddComponent<IABehaviour>();
        scene->iaController = bot;
        auto* pitch = GameObject::Create("SimulationPitch")->AddComponent<SimulationPitch>();
        pitch->Build();
        SimulationPitch::CastStartSimulation();
        // Index 3 is the formation entry {-3.5, 4}, so the shooter is a front cap of the upper
        // side.
        shooter = sides[1]->listCaps[3].get();
    }
};

void BM_TwinFlickToRest(benchmark::State& state) {
    BenchPitch pitch;
    const auto& g = pitch.data->gameplayStat;
    // A unit direction, down and slightly to the right, scaled to the full span between the
    // minimum and maximum shooting range.
    const Vector2 drag =
        Vector2(0.3f, -1.0f).normalized() * static_cast<float>(g.maxRangeShoot - g.minRangeShoot);
    // Worked out once before the loop, so the timing covers SimulateShot alone and each iteration
    // plays the same shot.
    const Vector2 force = IAOfensive::ShotForce(pitch.shooter, drag);
    int64_t steps = 0;
    for (auto _ : state) {
        const IAOfensive::SimulationResult r = pitch.bot->iaOfensive.SimulateShot(pitch.shooter, force);
        steps += r.steps;
        benchmark::DoNotOptimize(r);
    }
    state.counters["flicks/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Average length of a flick: 3000 steps over 10 iterations give 300.
    state.counters["steps/flick"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TwinFlickToRest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
