// The bot's whole shot decision on the hidden pitch and its copies, for 1, 2, 4 and 8 search threads:
// candidates per search, simulated flicks per second and the wall time of the decision (candidates,
// simulation, choice). Two positions: the twin fixture's formation and a crowded mid-match position.
// A small timing program; run it beside the raw Box2D tool in one session and compare the rates.
// With --abilities the caps carry characters whose abilities have mirrors on the hidden pitch (a level-3
// dash and an immovable cap for the bot, a wind and a volley for the human).
// With --anchor the raw Box2D flick program at that path runs on the same thread counts in the same run,
// and its flicks per second stand beside ours.
//   usage: bench_bot_search_bench [--reps N] [--abilities] [--anchor PROGRAM]
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bot/IABehaviour.h"
#include "bot/IAOfensive.h"
#include "cards/AbilityLayers.h"
#include "cards/CharacterTemplates.h"
#include "core/CorvathUtils.h"
#include "core/GameInfoManager.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/TweenSystem.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/PlayerController.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/Goal.h"
#include "pitch/PitchTemplates.h"
#include "pitch/SimulationPitch.h"
#include "pitch/StickCollision.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Clock = std::chrono::steady_clock;

// One formation to measure. Entry i of each array goes to cap i of that side in Place, so both
// arrays hold exactly as many points as a side has caps. Coordinates are pitch units around the
// centre spot, inside the walls built below (x within 14.14, y within 18.35).
struct Position {
    const char* name;
    std::array<Vector2, 5> bot;
    std::array<Vector2, 5> human;
    Vector2 ball;
};

// In both formations the bot's caps stand at positive y and the human's at negative y. The twin
// fixture is symmetric about the halfway line; the mid-match one is not, and its ball lies off the
// centre.
const Position kPositions[] = {
    {"twin fixture",
     {{{0, 14}, {-6, 9}, {6, 9}, {-3.5f, 4}, {3.5f, 4}}},
     {{{0, -14}, {-6, -9}, {6, -9}, {-3.5f, -4}, {3.5f, -4}}},
     {0, 0}},
    {"mid-match",
     {{{-3, 2}, {4, 5}, {-6, 10}, {7, 12}, {0, 16}}},
     {{{-2, -3}, {3, -6}, {-7, -9}, {8, -12}, {0, -16}}},
     {0.5f, 0.5f}},
};

// The match pitch with walls, goal mouths and posts, two sides of five caps, the ball, the bot and its
// hidden pitch, in the strategy phase of the bot's turn.
struct BenchMatch {
    // The only owning member. The pointers below refer to components on game objects created in
    // the constructor, and nothing here deletes them.
    std::unique_ptr<engine::Engine> engine;
    GameInfoManager* data = nullptr;
    GameScene* scene = nullptr;
    IABehaviour* bot = nullptr;
    // Index is player id minus one: sides[0] is the human (id 1), sides[1] the bot (id 2).
    PlayerController* sides[2] = {nullptr, nullptr};

    BenchMatch() {
        // The engine gets a manual clock and is moved on by explicit Step calls, while the
        // measurements read steady_clock, so game time and measured time stay apart.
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
        // The exception leaves the constructor and main does not catch it, so without usable card
        // data the program ends before it prints a figure.
        if (!data->LoadCardStats(text.str()).Ok()) throw std::runtime_error("game data");
        GameInfoManager::SetInstance(data);
        auto* director = directors->AddComponent<GameDirector>();
        director->gameState = Structs::GameState::StrategyPhase;
        director->vsIA = true;
        // Matches the bot side's IDPlayer, which makes the turn the bot's.
        director->idTurn = 2;
        director->numberCurrentTurn = 5;
        scene = GameObject::Create("GameScene")->AddComponent<GameScene>();

        const auto& g = data->gameplayStat;
        auto wall = engine::PhysicsMaterial2D::Create("Wall", g.wallFriction, g.wallRestitution);
        // Half width and half height of the pitch, half width of the goal mouth, and goal depth.
        const float w = 14.14f, h = 18.35f, gw = 4.0f, gd = 3.0f;
        auto edge = [&](std::vector<Vector2> points) {
            GameObject* o = GameObject::Create("Wall");
            o->SetTag(Structs::TagBorder);
            auto* e = o->AddComponent<engine::EdgeCollider2D>();
            e->SetPoints(std::move(points));
            e->SetSharedMaterial(wall);
        };
        // The side walls run the full length. The end walls in the loop leave a gap from x = -4 to
        // x = 4 for the goal mouth.
        edge({{-w, -h}, {-w, h}});
        edge({{w, -h}, {w, h}});
        for (int s : {-1, 1}) {
            const float y = static_cast<float>(s) * h;
            edge({{-w, y}, {-gw, y}});
            edge({{gw, y}, {w, y}});
            // Three sides of a box behind the mouth, open towards the pitch: for s = 1 the path
            // goes (-4, 18.35), (-4, 21.35), (4, 21.35), (4, 18.35).
            edge({{-gw, y},
                  {-gw, y + static_cast<float>(s) * gd},
                  {gw, y + static_cast<float>(s) * gd},
                  {gw, y}});
            GameObject* goal = GameObject::Create("Goal");
            // The area is centred half a depth behind the goal line, so for s = 1 it sits at y =
            // 18.35 + 1.5 = 19.85 and spans 18.35 to 21.35, filling the box exactly.
            goal->SetPosition(Vector3(0, y + static_cast<float>(s) * gd * 0.5f, 0));
            auto* area = goal->AddComponent<engine::BoxCollider2D>();
            area->SetSize(Vector2(2 * gw, gd));
            area->SetIsTrigger(true);
            goal->AddComponent<Goal>()->isGoalP1 = s > 0;
            // The posts stand at the ends of the mouth, where the end walls stop.
            for (float x : {-gw, gw}) {
                GameObject* post = GameObject::Create("Post");
                post->SetPosition(Vector3(x, y, 0));
                auto* stick = post->AddComponent<engine::CircleCollider2D>();
                stick->SetRadius(0.3f);
                post->AddComponent<StickCollision>()->isGoalP1 = s > 0;
            }
        }
        for (int id : {1, 2}) {
            GameObject* object = GameObject::Create("Player");
            object->SetLayer(id == 1 ? 9 : 18);
            auto* side = object->AddComponent<PlayerController>();
            side->IDPlayer = id;
            for (int i = 0; i < 5; ++i) {
                GameObject* cap = engine::Resources::Instantiate(PitchTemplates::kCapPath);
                // Each cap takes its side's layer, 9 for the human and 18 for the bot, before
                // Setup is called on it.
                cap->SetLayer(object->layer());
                side->listCaps.emplace_back(cap->GetComponent<CapController>());
            }
            // A second loop, so that the side's list is already complete when the first cap is set
            // up with a pointer to that side.
            for (int i = 0; i < 5; ++i) side->listCaps[static_cast<size_t>(i)]->Setup(i, 0, side);
            sides[id - 1] = side;
        }
        // The links between the sides can only be made here, once the loop above has created both.
        sides[0]->playerControllerOpp = sides[1];
        sides[1]->playerControllerOpp = sides[0];
        scene->playerMe = sides[0];
        scene->playerOpp = sides[1];
        scene->listPlayers = {sides[0], sides[1]};
        GameObject* ballObject = engine::Resources::Instantiate(PitchTemplates::kBallPath);
        ballObject->SetLayer(10);
        scene->ball = ballObject->GetComponent<BallController>();
        scene->ball->Setup();
        // The match objects go through one fixed step before the hidden pitch is created.
        engine->Step(engine::Time::fixedDeltaTime());
        GameObject::Create("SimulationPitch")->AddComponent<SimulationPitch>();
        bot = GameObject::Create("Bot")->AddComponent<IABehaviour>();
        scene->iaController = bot;
        bot->playerMe = sides[0];
        bot->playerIA = sides[1];
        bot->ball = scene->ball;
        // Called last, after the bot has been given both sides and the ball.
        bot->iaOfensive.Setup();
    }

    // Characters with mirrored abilities on four caps.
    void GiveAbilities() {
        AbilityLayers::Apply();
        // The summoned models grow in by a tween.
        engine->AddSystem<engine::TweenSystem>();
        sides[1]->listCaps[0]->SummonCharacter(1, 9);
        sides[1]->listCaps[2]->SummonCharacter(5, 5);
        sides[0]->listCaps[0]->SummonCharacter(14, 1);
        sides[0]->listCaps[1]->SummonCharacter(10, 1);
        // Sixty fixed steps let that growth run before anything is placed or timed.
        for (int i = 0; i < 60; ++i) engine->Step(engine::Time::fixedDeltaTime());
    }

    // Puts the caps and the ball of the shared match on a formation, then runs one step so the
    // engine has processed the move before a search starts. Only positions are set; characters
    // given by GiveAbilities stay on their caps.
    void Place(const Position& p) {
        for (size_t i = 0; i < 5; ++i) {
            sides[1]->listCaps[i]->capPhysics->Position(p.bot[i]);
            sides[0]->listCaps[i]->capPhysics->Position(p.human[i]);
        }
        scene->ball->Position(p.ball);
        engine->Step(engine::Time::fixedDeltaTime());
    }
};

// Result of one Decide call. The step count is summed over all candidates, and wholeMs spans the
// three phases from the start of the build to the end of the choice.
struct Figures {
    int candidates = 0;
    double steps = 0;
    double buildMs = 0, simulateMs = 0, chooseMs = 0, wholeMs = 0;
};

double Ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// One whole decision as the search routine makes it, the outcomes all read at once.
Figures Decide(IAOfensive& a) {
    Figures f;
    // The same seed before each decision restarts the random sequence, so repetitions and thread
    // counts are compared on the same draws.
    CorvathUtils::SetRandomSeed(42);
    a.mustBeGoal = false;
    // Shots left from the previous decision would otherwise still be in the lists when this one
    // chooses. The reset happens before t0 and is not timed.
    a.NormalShots.clear();
    a.GoalShots.clear();
    a.OwnGoalShots.clear();
    const auto t0 = Clock::now();
    a.BuildCandidates();
    const auto t1 = Clock::now();
    const std::vector<IAOfensive::SimulationResult> results = a.SimulateCandidates(false);
    const auto t2 = Clock::now();
    // Results are handed back by index, so the order SimulateCandidates returns them in has to
    // match the candidates. This loop falls between t2 and t3 and therefore counts towards the
    // choose time.
    for (size_t i = 0; i < results.size(); ++i) a.SaveShot(i, results[i]);
    a.ChooseShot();
    const auto t3 = Clock::now();
    f.candidates = static_cast<int>(results.size());
    for (const auto& r : results) f.steps += r.steps;
    f.buildMs = Ms(t0, t1);
    f.simulateMs = Ms(t1, t2);
    f.chooseMs = Ms(t2, t3);
    f.wholeMs = Ms(t0, t3);
    return f;
}

// Takes a copy, so sorting leaves the caller's samples in order. With 15 values it returns index
// 7, the true middle; with 4 it returns index 2, the upper of the two middle ones, without
// averaging. The vector must not be empty.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The raw program's flicks per second on that many threads (its median), or a negative number.
double AnchorFlicks(const std::string& program, int threads) {
    const std::string command = "'" + program + "' --threads " + std::to_string(threads) + " --reps 3 2>&1";
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) return -1.0;
    double flicks = -1.0;
    char line[512];
    // The label for one thread is padded to the width of the plural form, so it needs its own
    // spelling. A line counts only if it starts with the label, and the number is read from just
    // after it.
    const std::string marker = threads == 1 ? "1 thread :" : std::to_string(threads) + " threads:";
    while (std::fgets(line, sizeof line, out)) {
        const std::string text(line);
        if (text.rfind(marker, 0) == 0) flicks = std::atof(text.c_str() + marker.size());
    }
    // The exit status is known only after pclose, so a figure that was already read is dropped if
    // the program ended with a failure.
    return ::pclose(out) == 0 ? flicks : -1.0;
}

// The first three fields of /proc/loadavg are the averages over 1, 5 and 15 minutes. Printed
// before and after the table, they show whether other work on the machine may have affected the
// timings. If the file cannot be read, the fields come out empty.
std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string a, b, c;
    in >> a >> b >> c;
    return a + " " + b + " " + c;
}

}  // namespace

int main(int argc, char** argv) {
    int reps = 15;
    bool abilities = false;
    std::string anchor;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--reps") == 0 && i + 1 < argc) {
            // At least one repetition is kept: "--reps 0" or a word that is not a number gives 1,
            // so the sample vectors are never empty for Median and min_element.
            reps = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--abilities") == 0) {
            abilities = true;
        } else if (std::strcmp(argv[i], "--anchor") == 0 && i + 1 < argc) {
            anchor = argv[++i];
        } else {
            // An option given last without its value also ends up here, because the tests above
            // require a following argument.
            std::fprintf(stderr, "usage: %s [--reps N] [--abilities] [--anchor PROGRAM]\n", argv[0]);
            return 2;
        }
    }
    // Only errors get through, and they go to stderr, which keeps the table on stdout free of log
    // lines.
    engine::Log::SetSink([](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    });
    // One match serves all rows, so abilities are given once, before the first formation is
    // placed.
    BenchMatch match;
    if (abilities) match.GiveAbilities();
    IAOfensive& attacker = match.bot->iaOfensive;
    std::printf("load average at start: %s\n", LoadAverage().c_str());
    // The column widths must be kept equal to those in the row format below.
    std::printf("%-13s %7s %10s %11s %11s %22s %10s %9s %9s %12s\n", "position", "threads", "candidates",
                "steps/flick", "flicks/s", "whole ms min/med/max", "simulate", "build", "choose",
                "raw flicks/s");
    for (const Position& p : kPositions) {
        match.Place(p);
        for (int threads : {1, 2, 4, 8}) {
            attacker.searchThreads = threads;
            Decide(attacker);  // warm: the copies of the hidden pitch are made on first use
            std::vector<double> whole, simulate, build, choose;
            Figures last;
            for (int r = 0; r < reps; ++r) {
                last = Decide(attacker);
                whole.push_back(last.wholeMs);
                simulate.push_back(last.simulateMs);
                build.push_back(last.buildMs);
                choose.push_back(last.chooseMs);
            }
            const double sim = Median(simulate);
            // Runs after this row's own repetitions have finished, so the two programs do not
            // compete for cores. Without --anchor, or when the run fails, the column shows -1.0.
            const double raw = anchor.empty() ? -1.0 : AnchorFlicks(anchor, threads);
            char range[64];
            std::snprintf(range, sizeof range, "%.2f/%.2f/%.2f",
                          *std::min_element(whole.begin(), whole.end()), Median(whole),
                          *std::max_element(whole.begin(), whole.end()));
            // Candidate and step counts come from the last repetition, while the times are
            // medians. The rate uses simulation time alone: 500 candidates in a median of 25 ms
            // give 500 / 0.025 = 20000 flicks per second. The max with 1 keeps the steps average
            // defined when a search yields no candidates.
            std::printf("%-13s %7d %10d %11.1f %11.1f %22s %10.2f %9.3f %9.3f %12.1f\n", p.name, threads,
                        last.candidates, last.steps / std::max(1, last.candidates),
                        last.candidates / (sim / 1000.0), range, sim, Median(build), Median(choose), raw);
        }
    }
    std::printf("load average at end: %s\n", LoadAverage().c_str());
    return 0;
}
