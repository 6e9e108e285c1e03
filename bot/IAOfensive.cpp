/*
 * Finds and plays the bot's shot, and bends a human's shot slightly when that makes it score. For
 * the bot, a roll decides whether a goal is wanted, candidate drags are built per cap, worker
 * threads play them on hidden pitches, and the outcomes are sorted into goals, own goals and
 * normal shots, from which one is chosen by rules that depend on the human's cups. A second
 * routine then moves a finger to the chosen drag and releases it. The search and the aim assist
 * put the 2D physics into script mode and must put it back, also when they are stopped midway. The
 * shot and force lists, the results and the save step all share the candidate's index.
 */
#include "bot/IAOfensive.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <string>
#include <thread>

#include "bot/AbilityBaseIA.h"
#include "bot/IABehaviour.h"
#include "bot/IAGrid.h"
#include "bot/IASearchWorkers.h"
#include "bot/SpellBaseIA.h"
#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/PlayerManager.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/particles/CosmeticRandom.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsScene2D.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/MatchContext.h"
#include "match/PlayerController.h"
#include "pitch/BallController.h"
#include "pitch/BallSimulationCollider.h"
#include "pitch/CapController.h"
#include "pitch/CapDirection.h"
#include "pitch/CapEvents.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapSimulationCollider.h"
#include "pitch/SimulationPitch.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Clock = std::chrono::steady_clock;

constexpr int32_t kPhaseStarted = 1;
constexpr int32_t kPhaseUpdated = 2;
constexpr int32_t kPhaseEnded = 3;
// The bot defends the top goal and shoots towards negative y, so a cap with a larger y than the
// ball stands behind it.
constexpr Vector2 kBotGoal{0.0f, 18.35f};
constexpr Vector2 kHumanGoal{0.0f, -18.35f};
// Candidate fingers share this length, so those of one cap differ in direction alone.
constexpr float kFingerDistance = 600.0f;
// Points of the grid in front of each goal.
constexpr Vector2 kBotCover[3] = {{-5.0f, 13.5f}, {0.0f, 13.5f}, {5.0f, 13.5f}};
constexpr Vector2 kHumanCover[3] = {{0.0f, -13.5f}, {-5.0f, -13.5f}, {5.0f, -13.5f}};

// For rolls that affect the bot's decision; draws that serve the look of the aim go through
// ShowRandom instead.
float Random01() {
    return CorvathUtils::RandomRangeFloat(0.0f, 1.0f);
}

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

Vector2 Flat(Vector3 v) {
    return {v.x, v.y};
}

// The finger's sweep before the bot's shot only shows the aim (the release is at the chosen point), so it
// draws from the cosmetic stream.
float ShowRandom(float lo, float hi) {
    return engine::CosmeticRandom::Shared().Range(lo, hi);
}

// A point drawn inside the unit sphere, its x and y (for the sweep's show).
Vector2 InsideUnitCircleOfSphere() {
    // Draws in a cube and rejects points outside the sphere, which takes about two tries on
    // average. For example (0.9, 0.5, 0.1) has a squared length of 1.07 and is drawn again.
    // Dropping z crowds the points towards the middle.
    while (true) {
        const float x = ShowRandom(-1.0f, 1.0f);
        const float y = ShowRandom(-1.0f, 1.0f);
        const float z = ShowRandom(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1.0f) return {x, y};
    }
}

// Spherical interpolation of two points as vectors from the origin: direction by angle, length linearly.
Vector2 Slerp(Vector2 a, Vector2 b, float t) {
    t = engine::Mathf::Clamp01(t);
    const float la = a.magnitude();
    const float lb = b.magnitude();
    // A vector of no length has no direction to turn, and dividing by it would give no number, so
    // such pairs are blended in a straight line.
    if (la < 1e-6f || lb < 1e-6f) return Vector2::Lerp(a, b, t);
    const Vector2 ua(a.x / la, a.y / la);
    const Vector2 ub(b.x / lb, b.y / lb);
    const float dot = engine::Mathf::Clamp(Vector2::Dot(ua, ub), -1.0f, 1.0f);
    const float theta = std::acos(dot);
    Vector2 dir;
    // For nearly equal directions the sine below would be close to zero as a divisor. Otherwise
    // (10, 0) to (0, 20) at t = 0.5 gives a direction of 45 degrees and a length of 15.
    if (theta < 1e-5f) {
        dir = Vector2::Lerp(ua, ub, t).normalized();
    } else {
        const float s = std::sin(theta);
        dir = ua * (std::sin((1.0f - t) * theta) / s) + ub * (std::sin(t * theta) / s);
    }
    return dir * (la + (lb - la) * t);
}

GameDirector* Director() {
    return GameDirector::Current();
}

bool FirstTurnAfterGoal() {
    GameDirector* director = Director();
    return director && director->nextFirstTurnAfterGoal;
}

// Without a profile the count is 0, which gives the lowest difficulty.
int32_t HumanCups() {
    PlayerManager* profile = match::Profile();
    return profile ? profile->pCups() : 0;
}

// A negative index cast to size_t becomes huge, so it fails the range check like an index past the
// end and yields null.
CapController* CapAt(const engine::Ref<PlayerController>& side, size_t index) {
    PlayerController* s = side.get();
    if (!s || index >= s->listCaps.size()) return nullptr;
    return s->listCaps[index].get();
}

// A positive setting is taken as it is, without the cap on automatic threads. The standard library
// may report 0 cores when it cannot tell, hence the minimum of 1.
int AutoThreads() {
    const int setting = engine::Settings::Global().GetInt("botSearchThreads", 0);
    if (setting > 0) return setting;
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::min(cores, IAOfensive::kMaxAutoThreads);
}

// The twins of one hidden pitch, by side and cap index.
struct WorldCaps {
    // Both lists run parallel to listCaps. A missing twin stays in as null, since dropping it
    // would shift the indices that shots and defence moves use.
    std::vector<CapSimulationCollider*> bot;
    std::vector<CapSimulationCollider*> human;
};

WorldCaps CapsOf(const SimulationPitch& world, const PlayerController* botSide,
                 const PlayerController* human) {
    WorldCaps out;
    auto fill = [&](const PlayerController* side, std::vector<CapSimulationCollider*>& twins) {
        if (!side) return;
        for (const auto& cap : side->listCaps) twins.push_back(world.TwinOf(cap.get()));
    };
    fill(botSide, out.bot);
    fill(human, out.human);
    return out;
}

// Resets in one fixed order, the ball, then the bot's and the human's cap i for i = 0..4, so the hidden
// world is rebuilt alike every time; then it starts over so the shot does not depend on the one before it.
void ResetWorld(SimulationPitch& world, const WorldCaps& caps) {
    if (BallSimulationCollider* ball = world.ball()) {
        ball->ResetPosition();
        ball->Reset();
    }
    // The larger side sets the count, so that sides of unequal size are still reset completely.
    const size_t n = std::max(caps.bot.size(), caps.human.size());
    for (size_t i = 0; i < n; ++i) {
        if (i < caps.bot.size() && caps.bot[i]) caps.bot[i]->ResetPosition();
        if (i < caps.human.size() && caps.human[i]) caps.human[i]->ResetPosition();
    }
    if (engine::PhysicsScene2D* physics = world.world()) physics->Rebuild();
}

void BallTwinOnItsLayer(SimulationPitch& world) {
    if (BallSimulationCollider* ball = world.ball()) {
        if (ball->gameObject()->layer() != SimulationPitch::kBallTwinLayer)
            ball->gameObject()->SetLayer(SimulationPitch::kBallTwinLayer);
    }
}

// Expects the world to be reset and the forces applied. The outcome is cleared first so that the
// previous shot's goals and hits do not leak in, and defenseCover is left for the caller to fill.
IAOfensive::SimulationResult StepToRest(SimulationPitch& world) {
    IAOfensive::SimulationResult result;
    world.record.ClearOutcome();
    for (result.steps = 1; result.steps <= IAOfensive::kMaxSimulationSteps; ++result.steps) {
        if (world.Step()) {
            result.atRest = true;
            break;
        }
    }
    // When the loop runs out, the counter stands one above the limit, so it is set back to the
    // number of steps really made.
    if (!result.atRest) result.steps = IAOfensive::kMaxSimulationSteps;
    const SimulationPitch::Record& r = world.record;
    result.goalSimulated = r.goalSimulated;
    result.ownGoalSimulated = r.ownGoalSimulated;
    result.ballHitted = r.ballHitted;
    result.stickHitted = r.stickHitted;
    result.hitsNumber = r.hitsNumber;
    if (const BallSimulationCollider* ball = world.ball()) result.ballPosition = ball->Position();
    return result;
}

// The bot's cover in front of its own goal after a shot: the attack-mode grid of the twins at rest.
float DefenseCover(const WorldCaps& caps) {
    std::vector<Vector2> human, bot;
    for (CapSimulationCollider* twin : caps.human) {
        if (twin) human.push_back(Flat(twin->gameObject()->localPosition()));
    }
    for (CapSimulationCollider* twin : caps.bot) {
        if (twin) bot.push_back(Flat(twin->gameObject()->localPosition()));
    }
    // A field of its own, because this runs on worker threads and the main grid is shared. The
    // mode and the multipliers match those of DefensaIAInicial, which SaveShot divides by.
    IAGrid::Field field;
    field.Evaluate(human, bot, true);
    return IAGrid::OrderedWeighting(field.GetWeight(kBotCover[0], 1.0f, 0.5f),
                                    field.GetWeight(kBotCover[1], 1.0f, 0.5f),
                                    field.GetWeight(kBotCover[2], 1.0f, 0.5f));
}

// A whole-number point short of the human's goal line. It takes the goal's place as target on the
// first turn after a goal.
Vector2 RandomTarget() {
    const auto x = static_cast<float>(CorvathUtils::RandomRange(-10, 10));
    const auto y = static_cast<float>(CorvathUtils::RandomRange(-17, -10));
    return {x, y};
}

}  // namespace

// The bool exists so that the hook is registered during static initialisation. The hook clears
// static state that would otherwise outlast the match objects.
const bool IAOfensive::resetRegistered_ = engine::OnProcessReset([] {
    instance_ = nullptr;
    isSimulating = false;
});

// The newest instance becomes the current one. The event keeps a listener bound to this object,
// which is why the destructor has to remove it.
IAOfensive::IAOfensive() : workers_(std::make_unique<IASearchWorkers>()) {
    instance_ = this;
    EventsManager::OnDoGoal.Add(this, &IAOfensive::OnGoal);
}

IAOfensive::~IAOfensive() {
    EventsManager::OnDoGoal.Remove(this, &IAOfensive::OnGoal);
    UnsusbscribeDefenses();
    // An older instance may be destroyed after a newer one has taken over, so the pointer is
    // cleared only if it still refers to this one.
    if (instance_ == this) instance_ = nullptr;
}

// The strength is held between half the cap's base force, rounded down, and the shot maximum: a
// base of 75 gives a floor of 37, so a current Force of 20 counts as 37. A missing cap or body
// gives no force.
Vector2 IAOfensive::ShotForce(const CapController* cap, Vector2 drag) {
    if (!cap || !cap->capPhysics) return {};
    const float low = static_cast<float>(engine::Mathf::FloorToInt(cap->characterStats.force * 0.5f));
    const float f = engine::Mathf::Clamp(cap->capPhysics->Force, low, CapController::kMaxShotForce);
    return drag * f * CapController::SizeFactor(cap->capPhysics->CapSize);
}

// ---- set-up ----

void IAOfensive::Setup() {
    ++setups;
    if (!iaBehaviour) {
        GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
        iaBehaviour = scene ? scene->iaController.get() : nullptr;
    }
    if (iaBehaviour) {
        playerIA = iaBehaviour->playerIA;
        playerMe = iaBehaviour->playerMe;
        ball = iaBehaviour->ball;
    }
    // 4000 cups or more count as full difficulty. With 1000 cups it is 0.25, and the first goal
    // chance becomes 0.075.
    difficulty = static_cast<float>(std::min(4000, HumanCups())) / 4000.0f;
    nextGoalProbability = engine::Mathf::Lerp(0.0f, 0.3f, difficulty);
    if (SimulationPitch* pitch = SimulationPitch::Instance()) pitch->Build();
}

// When the bot scores, its chance of wanting a goal falls back to the starting value; a goal by
// the human leaves the build-up running.
void IAOfensive::OnGoal(bool isMeGoal) {
    if (isMeGoal) return;
    goalProbability = 0.0f;
    nextGoalProbability = engine::Mathf::Lerp(0.0f, 0.3f, difficulty);
}

// The mode is global to the 2D physics, not to one hidden pitch. Each path that turns it on has to
// turn it off, or the fixed update stays without physics steps.
void IAOfensive::SetSimulating(bool on) {
    isSimulating = on;
    engine::Physics2D::SetSimulationMode(on ? engine::SimulationMode2D::Script
                                            : engine::SimulationMode2D::FixedUpdate);
}

// ---- the search ----

void IAOfensive::StartSimulationShots() {
    if (!iaBehaviour || !playerIA || !playerMe) Setup();
    if (!iaBehaviour) {
        engine::Log::Error("IAOfensive.StartSimulationShots: no bot controller");
        return;
    }
    // The chance grows with each turn of the bot until it scores. At difficulty 0 it runs 0, 0.15,
    // 0.30; at full difficulty 0.3, 0.6, 0.9 and then above 1, which makes a goal certain to be
    // wanted.
    goalProbability = nextGoalProbability;
    nextGoalProbability += engine::Mathf::Lerp(0.15f, 0.3f, difficulty);
    mustBeGoal = Random01() <= goalProbability;
    if (BallController* b = ball.get()) {
        const Vector2 p = b->Position();
        // A ball in front of the human's goal, within 7.7 of the middle and 4.65 of the goal line,
        // makes the bot go for goal whatever the roll said.
        if (p.x > -7.7f && p.x < 7.7f && p.y < -13.7f) mustBeGoal = true;
    }
    // Has to come last, because it overrules both the roll and the ball's position.
    if (FirstTurnAfterGoal()) mustBeGoal = false;
    // The handle is kept so that CancelSimulation can stop this search and start another.
    iaBehaviour->iaRoutine = iaBehaviour->StartRoutine(SimulateAllShots());
}

// Fills shots and shotForces_ in step, nearest caps first. On a missing pitch, side or ball it
// returns with both empty, and the choice later finds nothing simulated.
void IAOfensive::BuildCandidates() {
    numeroDeFisicasSimuladas = 0;
    numeroDePhysicsSimulation = 0;
    shots.clear();
    distances.clear();
    shotForces_.clear();
    SimulationPitch::CastStartSimulation();
    SimulationPitch* pitch = SimulationPitch::Instance();
    PlayerController* botSide = playerIA.get();
    PlayerController* human = playerMe.get();
    BallController* realBall = ball.get();
    if (!pitch || !botSide || !human || !realBall) {
        engine::Log::Error("IAOfensive.BuildCandidates: no hidden pitch, sides or ball");
        return;
    }
    if (pitch->caps().empty()) pitch->Build();
    // The twins must stand where the real caps are before the grid is evaluated, since attack mode
    // reads the twins.
    ResetWorld(*pitch, CapsOf(*pitch, botSide, human));
    IAGrid::EvaluateRegions(human->listCaps, botSide->listCaps, true);
    // The cover of both goals before the shot. For the bot's goal its own caps count fully and the
    // human's half; for the human's goal it is the other way round.
    DefensaIAInicial = IAGrid::OrderedWeighting(IAGrid::GetWeight(kBotCover[1], 1.0f, 0.5f),
                                                IAGrid::GetWeight(kBotCover[0], 1.0f, 0.5f),
                                                IAGrid::GetWeight(kBotCover[2], 1.0f, 0.5f));
    AtaqueIAInicial = IAGrid::OrderedWeighting(IAGrid::GetWeight(kHumanCover[0], 0.5f, 1.0f),
                                               IAGrid::GetWeight(kHumanCover[1], 0.5f, 1.0f),
                                               IAGrid::GetWeight(kHumanCover[2], 0.5f, 1.0f));
    const Vector2 realBallAt = realBall->Position();
    firstTurnAfterGoal_ = FirstTurnAfterGoal();
    // On the first turn after a goal the aim gets a small error of up to 0.1 per axis and a random
    // target, which makes those shots less exact.
    Vector2 b = realBallAt;
    Vector2 t = kHumanGoal;
    if (firstTurnAfterGoal_) {
        t = RandomTarget();
        b.x += CorvathUtils::RandomRangeFloat(-0.1f, 0.1f);
        b.y += CorvathUtils::RandomRangeFloat(-0.1f, 0.1f);
    }
    ballPoint_ = b;
    target_ = t;
    // Maps distance to a scale that starts at 0.5, so that it can serve as a divisor even for a
    // ball on the goal itself. A ball at the centre gives 0.025 x 18.35 + 0.5 = 0.959.
    DistanciaGolIAInicial = 0.025f * Vector2::Distance(realBallAt, kBotGoal) + 0.5f;
    DistanciaGolUserInicial = 0.025f * Vector2::Distance(realBallAt, t) + 0.5f;

    for (size_t i = 0; i < botSide->listCaps.size(); ++i) {
        CapController* cap = botSide->listCaps[i].get();
        // A stunned cap cannot be shot, by a finger or by the bot.
        if (!cap || !cap->capPhysics || !cap->CanShoot()) continue;
        const Vector2 p = cap->capPhysics->Position();
        float d = (p - b).sqrMagnitude();
        // Caps on the far side of the ball would push it towards the bot's own goal, so their
        // squared distance counts double: 9 becomes 18 and ranks after a cap behind the ball at
        // 16.
        if (p.y < b.y) d *= 2.0f;
        distances.push_back({static_cast<int32_t>(i), d});
    }
    // A stable sort keeps caps at equal distance in list order, so the candidates come out in the
    // same order each time.
    std::stable_sort(distances.begin(), distances.end(),
                     [](const CapDistance& x, const CapDistance& y) { return x.distance < y.distance; });

    // Points from the target through the ball, so adding it to the ball gives the spot from which
    // a push sends the ball at the target.
    const Vector2 u = (b - t).normalized();
    // From 0.2 at no difficulty to certainty at 0.4, which is 1600 cups.
    const float bankChance = 2.0f * difficulty + 0.2f;
    bool seen = false;
    for (const CapDistance& entry : distances) {
        CapController* cap = botSide->listCaps[static_cast<size_t>(entry.cap)].get();
        const Vector2 p = cap->capPhysics->Position();
        const float r = CapController::GetRadiusCap(cap->capPhysics->CapSize);
        // Each call appends one entry to both lists. A cap without capDirection still gets a zero
        // force, because skipping it would pair later shots with the wrong force.
        auto add = [&](Vector2 aim) {
            // The finger is pulled away from the aim point, as in a slingshot.
            const Vector2 finger = (p - aim).normalized() * kFingerDistance;
            shots.push_back({entry.cap, finger});
            const Vector3 force = cap->capDirection ? cap->capDirection->GetDragForce(p, finger) : Vector3();
            shotForces_.push_back(Flat(force));
        };
        const bool behind = p.y > b.y;
        // Fan around the contact point.
        const Vector2 k = b + u * r;
        const Vector2 v = (k - p).normalized();
        // The fan is wide for every cap when a goal is wanted. Otherwise just the nearest cap
        // behind the ball gets the wide one, and the rest stay close to the exact line.
        float w = mustBeGoal ? 0.3f : 0.01f;
        if (!seen && behind) {
            w = 0.3f;
            seen = true;
        }
        const Vector2 side(v.y, -v.x);
        const Vector2 e1 = k + side * w;
        const Vector2 e2 = k - side * w;
        const float alpha = Vector2::Angle(e1 - p, e2 - p);
        // With no angle between the ends the division below would be 0 / 0, the loop condition
        // would fail at once, and the cap would lose its fan entirely.
        if (alpha == 0.0f) {
            add(e1);
        } else {
            // About one aim per unit of angle: an alpha of 3.4 gives four, at 0, 0.29, 0.59 and
            // 0.88 of the way from e1 to e2. An alpha below 1 gives e1 alone.
            for (int32_t step = 0; static_cast<float>(step) / alpha <= 1.0f; ++step) {
                add(e1 + (e2 - e1) * std::min(1.0f, static_cast<float>(step) / alpha));
            }
        }
        add(b);
        // A bank shot aims at the ball's mirror image in the side line at x = 14.14 or -14.14, on
        // the side where the ball lies: a ball at x = 5 is aimed at through x = 23.28. The roll
        // comes last in the condition, so it is drawn only for caps that qualify.
        if (!firstTurnAfterGoal_ && behind && Random01() < bankChance) {
            add(Vector2(b.x > 0.0f ? 28.28f - b.x : -28.28f - b.x, b.y));
        }
        if (!firstTurnAfterGoal_) {
            std::vector<std::pair<float, CapController*>> near;
            for (const auto& ref : human->listCaps) {
                CapController* other = ref.get();
                if (!other || !other->capPhysics) continue;
                near.emplace_back((other->capPhysics->Position() - p).sqrMagnitude(), other);
            }
            std::stable_sort(near.begin(), near.end(),
                             [](const auto& x, const auto& y) { return x.first < y.first; });
            // Shots straight at the two nearest human caps, which can push a defender away or
            // reach the ball by a detour.
            for (size_t n = 0; n < near.size() && n < 2; ++n) add(near[n].second->capPhysics->Position());
        }
        // The ball lies between the cap and the bot's own goal, so a direct shot would drive it
        // home. These aims mirror the ball in the lines y = 18.35 and y = 21.5: a ball at y = 15
        // gives 21.7 and 28.
        if (p.y > 6.35f && b.y > p.y) {
            add(Vector2(b.x, 36.7f - b.y));
            add(Vector2(b.x, 43.0f - b.y));
        }
    }
}

// Works out the human's prepared defence moves once per search, so that each candidate meets the
// same ones. TryShot holds the same formula for the aim assist; a change here belongs there too.
// Without a human side or game data the list is empty.
std::vector<std::pair<int32_t, Vector2>> IAOfensive::DefenseForces() const {
    std::vector<std::pair<int32_t, Vector2>> out;
    const PlayerController* human = playerMe.get();
    const GameInfoManager* data = match::GameData();
    if (!human || !data) return out;
    const auto maxRange = static_cast<float>(data->gameplayStat.maxRangeShoot);
    for (const auto& [index, direction] : human->listMoveDefenses) {
        CapController* cap = CapAt(playerMe, static_cast<size_t>(index));
        // As the shot applies the moves: a stunned cap keeps still, a confused one still moves.
        if (!cap || !cap->capPhysics || !cap->CanShoot()) continue;
        const CapPhysics* body = cap->capPhysics;
        const Vector2 force = CorvathUtils::RoundVector(
            direction * maxRange * body->Defense * engine::Mathf::Clamp(body->Force, 0.0f, 175.0f) * 0.01f);
        out.emplace_back(index, force);
    }
    return out;
}

// Returns one result per candidate, in candidate order. With stopAtGoal the list ends at the first
// candidate that scores. All shared data is prepared before the workers start.
std::vector<IAOfensive::SimulationResult> IAOfensive::SimulateCandidates(bool stopAtGoal) {
    // Sized up front, so that jobs write to separate slots and the vector does not move under
    // them.
    std::vector<SimulationResult> results(shots.size());
    SimulationPitch* pitch = SimulationPitch::Instance();
    if (!pitch || shots.empty()) return {};
    const int threads = searchThreads > 0 ? searchThreads : AutoThreads();
    workers_->Resize(threads);
    const std::vector<SimulationPitch*> worlds = pitch->Worlds(threads);
    std::vector<WorldCaps> caps;
    GameDirector* director = Director();
    const bool strategy = director && director->gameState == Structs::GameState::StrategyPhase;
    const bool inTurn = playerIA && playerIA->ItsTurn();
    // Only the worlds that take jobs need this decision's mirrors.
    const int used = workers_->ThreadsFor(static_cast<int>(shots.size()));
    for (int i = 0; i < used; ++i) {
        SimulationPitch* world = worlds[static_cast<size_t>(i)];
        AbilityBaseIA::MirrorAbilities(*world);
        SpellBaseIA::MirrorSpells(*world);
        caps.push_back(CapsOf(*world, playerIA.get(), playerMe.get()));
        // A fresh record per decision, then the turn facts are copied in, so that a job need not
        // ask the match for them.
        world->record = SimulationPitch::Record();
        world->record.strategyPhase = strategy;
        world->record.selectedInTurn = inTurn;
    }
    const std::vector<std::pair<int32_t, Vector2>> defenses = DefenseForces();
    // The highest index still of interest. Jobs lower it once they find a goal, and Run receives
    // it as well.
    std::atomic<int> last(static_cast<int>(shots.size()) - 1);
    // Each job touches only its own world and its own result; the real pitch is only read.
    workers_->Run(static_cast<int>(shots.size()), last, [&](int w, int index) {
        SimulationPitch& world = *worlds[static_cast<size_t>(w)];
        const WorldCaps& twins = caps[static_cast<size_t>(w)];
        const Shot& shot = shots[static_cast<size_t>(index)];
        CapSimulationCollider* twin = twins.bot.at(static_cast<size_t>(shot.cap));
        // The slot keeps its default result, so the indices of the others stay right.
        if (!twin) return;
        world.record.selected = twin;
        BallTwinOnItsLayer(world);
        // The reset has to precede the shot and the defence moves, as it puts every twin back.
        ResetWorld(world, twins);
        twin->DoShot(shotForces_[static_cast<size_t>(index)]);
        for (const auto& [defender, force] : defenses) {
            if (static_cast<size_t>(defender) < twins.human.size() &&
                twins.human[static_cast<size_t>(defender)])
                twins.human[static_cast<size_t>(defender)]->DoDefense(force);
        }
        SimulationResult r = StepToRest(world);
        r.defenseCover = DefenseCover(twins);
        if (stopAtGoal && r.goalSimulated) {
            // Lowers the bound to the smallest scoring index. A failed exchange reloads the
            // current value, and the loop ends once that is no longer above this index: goals at
            // 12 and 7 leave 7, whichever worker finishes first.
            int seen = last.load();
            while (index < seen && !last.compare_exchange_weak(seen, index)) {
            }
        }
        results[static_cast<size_t>(index)] = r;
    });
    // Drops what lies beyond the first goal, even if a worker had already played it. With 40
    // candidates and a goal at index 7, eight results remain.
    results.resize(static_cast<size_t>(last.load()) + 1);
    lastSearch.threads = threads;
    return results;
}

// Turns one result into a scored condition set and files it by outcome. The index has to be that
// of the candidate, since the cap, finger and force are looked up with it.
void IAOfensive::SaveShot(size_t index, const SimulationResult& result) {
    const Shot& shot = shots.at(index);
    CapController* cap = CapAt(playerIA, static_cast<size_t>(shot.cap));
    capSelectedToSimulate = cap;
    goalSimulated = result.goalSimulated;
    ownGoalSimulated = result.ownGoalSimulated;
    ballHitted = result.ballHitted;
    stickHitted = result.stickHitted;
    hitsNumber = result.hitsNumber;
    ++numeroDePhysicsSimulation;
    numeroDeFisicasSimuladas += result.steps;

    IAShot out;
    out.cap = cap;
    out.checkPosition = Vector3(shot.target.x, shot.target.y, 0.0f);
    IAConditions& c = out.iaConditions;
    const Vector2 r = result.ballPosition;
    c.ballYPosition = r.y;
    c.ballXPosition = std::fabs(r.x);
    c.hitsNumber = static_cast<float>(result.hitsNumber);
    c.dragForce = index < shotForces_.size() ? shotForces_[index] : Vector2();
    c.ballHitted = result.ballHitted;
    c.stickHitted = result.stickHitted;
    // Positive when the ball ends farther from the bot's goal. From the centre to (0, -10) the
    // value goes from 0.959 to 1.209, an improvement of 0.26. The next one is positive when the
    // ball comes nearer to the target, and gives 0.26 for the same move.
    c.DistanceIAImprovement = (0.025f * Vector2::Distance(r, kBotGoal) + 0.5f) / DistanciaGolIAInicial - 1.0f;
    const Vector2 target = firstTurnAfterGoal_ ? RandomTarget() : kHumanGoal;
    c.DistanceUserImprovement =
        1.0f - (0.025f * Vector2::Distance(r, target) + 0.5f) / DistanciaGolUserInicial;
    const float v = result.defenseCover;
    // Cover counts only if it was below 4 before or is after the shot; a goal that stays well
    // covered neither earns nor costs anything. Going from 2 to 3 gives 0.5.
    if (std::min(v, DefensaIAInicial) < 4.0f) c.DefensaIA = v / DefensaIAInicial - 1.0f;
    // A shot with both kinds of goal is filed as a goal.
    if (result.goalSimulated) {
        GoalShots.push_back(out);
    } else if (result.ownGoalSimulated) {
        OwnGoalShots.push_back(out);
    } else {
        NormalShots.push_back(out);
    }
}

// The sign of each term depends on difficulty. At 0 cups the improvements count negatively, so the
// bot prefers shots that worsen its position. The bot's distance term turns positive above about
// 333 cups, the target's above 250, and cover above about 342.
float IAOfensive::Score(const IAShot& shot) const {
    using engine::Mathf::Lerp;
    const IAConditions& c = shot.iaConditions;
    const float d = difficulty;
    const float a = c.DistanceIAImprovement, b = c.DistanceUserImprovement, e = c.DefensaIA, f = c.AtaqueIA;
    float score = Lerp(-a, a, 6.0f * d) + Lerp(-b, b, 8.0f * d) + Lerp(-e, 0.67f * e, 7.0f * d) +
                  Lerp(-f, f, 10.0f * d);
    // Touching the ball is worth a full point to the weakest bot and 0.1 at 1000 cups, where the
    // position terms take over.
    if (c.ballHitted) score += Lerp(1.0f, 0.1f, 4.0f * d);
    if (c.stickHitted) score += Lerp(1.0f, 0.2f, 4.0f * d);
    return score;
}

// Tries the rules in order and stops at the first that yields a shot: a wanted goal, an own goal
// by mistake, the best normal shot, the best of the rest, and last a plain shot at the ball.
void IAOfensive::ChooseShot() {
    using engine::Mathf::Lerp;
    selectedShot = IAShot();
    const size_t n = NormalShots.size() + GoalShots.size() + OwnGoalShots.size();
    const size_t g = GoalShots.size();
    const float d = difficulty;
    if (!mustBeGoal && n > 0) {
        GameDirector* director = Director();
        const int32_t turn = director ? director->numberCurrentTurn : 0;
        // Goals that are easy to find are taken even when none was wanted. At difficulty 0.5 the
        // share must exceed 0.15, so 7 goals in 40 are enough. On turn 1 a roll must also succeed,
        // with a 40 percent chance at no difficulty and none from about 217 cups.
        if (static_cast<float>(g) / static_cast<float>(n) > Lerp(0.25f, 0.05f, d) &&
            (turn > 1 || Random01() > 7.4f * d + 0.6f)) {
            mustBeGoal = true;
        }
    }
    if (mustBeGoal && g > 0) {
        // The draw must exclude its upper bound to stay inside the list. If the search itself was
        // for a goal, reading stopped at the first, so the list holds just that one.
        selectedShot = GoalShots[static_cast<size_t>(CorvathUtils::RandomRange(0, static_cast<int32_t>(g)))];
        return;
    }
    if (!OwnGoalShots.empty()) {
        const IAShot* most = &OwnGoalShots.front();
        for (const IAShot& s : OwnGoalShots) {
            if (s.iaConditions.hitsNumber > most->iaConditions.hitsNumber) most = &s;
        }
        // Weak bots may score an own goal, with a chance of 40 percent at difficulty 0. The
        // threshold passes 1, which no roll exceeds, at about 667 cups for shots with several hits
        // and 296 for the others.
        const float high = most->iaConditions.hitsNumber > 1.0f ? 3.0f : 6.0f;
        if (Random01() > Lerp(0.6f, high, d)) {
            selectedShot = *most;
            return;
        }
    }
    auto best = [this](const std::vector<IAShot>& list) -> const IAShot* {
        const IAShot* top = nullptr;
        float topScore = 0.0f;
        for (const IAShot& s : list) {
            const float score = Score(s);
            // Scores can be negative, so the first shot is taken whatever its score. On a tie the
            // earlier one stays, which comes from the cap ranked nearer.
            if (!top || score > topScore) {
                top = &s;
                topScore = score;
            }
        }
        return top;
    };
    if (const IAShot* normal = best(NormalShots)) {
        selectedShot = *normal;
        return;
    }
    // Nothing the rules pick: the best of every outcome by the normal score, else straight at the ball.
    std::vector<IAShot> all = GoalShots;
    all.insert(all.end(), OwnGoalShots.begin(), OwnGoalShots.end());
    if (const IAShot* any = best(all)) {
        selectedShot = *any;
        return;
    }
    // Reached when no result was filed, for example after an error in the search. The nearest
    // usable cap is shot straight at the ball.
    for (const CapDistance& entry : distances) {
        CapController* cap = CapAt(playerIA, static_cast<size_t>(entry.cap));
        if (!cap || !cap->capPhysics || !cap->capDirection) continue;
        const Vector2 p = cap->capPhysics->Position();
        const Vector2 finger = (p - ballPoint_).normalized() * kFingerDistance;
        selectedShot.cap = cap;
        selectedShot.checkPosition = Vector3(finger.x, finger.y, 0.0f);
        selectedShot.iaConditions.dragForce = Flat(cap->capDirection->GetDragForce(p, finger));
        return;
    }
    engine::Log::Warning("IAOfensive.ChooseShot: the bot has no cap to shoot");
}

// The whole simulation runs within one frame; the waiting comes afterwards, while the results are
// read. An error leaves no results but does not end the routine, so the bot still gets to choose
// and shoot.
engine::Routine IAOfensive::SimulateAllShots() {
    const Clock::time_point begin = Clock::now();
    lastSearch = SearchFigures();
    std::vector<SimulationResult> results;
    try {
        BuildCandidates();
        lastSearch.buildSeconds = Seconds(begin);
        NormalShots.clear();
        GoalShots.clear();
        OwnGoalShots.clear();
        SetSimulating(true);
        // Marks that script mode is on, so that StopRoutines can restore the physics if this
        // routine is stopped between two frames.
        searchOpen_ = true;
        const Clock::time_point simulate = Clock::now();
        results = SimulateCandidates(mustBeGoal);
        lastSearch.simulateSeconds = Seconds(simulate);
        lastSearch.candidates = static_cast<int32_t>(shots.size());
        lastSearch.simulated = static_cast<int32_t>(results.size());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("IAOfensive.SimulateAllShots: ") + e.what());
        results.clear();
    }
    // The outcomes are read one per frame at the normal time scale: the bot's visible thinking time.
    for (size_t i = 0; i < results.size(); ++i) {
        SaveShot(i, results[i]);
        // Later results are not needed once a wanted goal is filed.
        if (mustBeGoal && results[i].goalSimulated) break;
        if (engine::Time::timeScale() == 1.0f) co_await engine::NextFrame();
    }
    // The physics must run normally again before the shot is released, because the real pitch
    // depends on it.
    SetSimulating(false);
    searchOpen_ = false;
    UnsusbscribeDefenses();
    const Clock::time_point choose = Clock::now();
    try {
        ChooseShot();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("IAOfensive.ChooseShot: ") + e.what());
    }
    lastSearch.chooseSeconds = Seconds(choose);
    // The aim runs as a routine of its own with its own handle, so that it can be stopped
    // separately from the search.
    if (iaBehaviour) prepareShotRoutine = iaBehaviour->StartRoutine(PrepareShot());
}

// Looks the cap up afresh on each call, because frames pass between calls and the cap may be gone.
void IAOfensive::Aim(int32_t phase, Vector2 from, Vector2 point) {
    CapController* cap = selectedShot.cap.get();
    if (cap && cap->capDirection) cap->capDirection->DoManagerDirection(phase, from, point, true);
}

engine::Routine IAOfensive::PrepareShot() {
    CapController* cap = selectedShot.cap.get();
    if (!cap || !cap->capDirection) co_return;
    const Vector2 c = Flat(selectedShot.checkPosition);
    const Vector2 p = Flat(cap->gameObject()->position());
    // At any other time scale the show is skipped and the shot released at once.
    if (engine::Time::timeScale() != 1.0f) {
        Aim(kPhaseEnded, p, c);
        co_return;
    }
    // The finger starts up to 500 from the chosen point and first heads for a spot within 100 of
    // it, as if aiming roughly.
    Vector2 s = c + InsideUnitCircleOfSphere() * 500.0f;
    Vector2 r = c + InsideUnitCircleOfSphere() * 100.0f;
    preparedPosition = Vector3(r.x, r.y, 0.0f);
    Aim(kPhaseStarted, p, s);
    // Captures s and r by reference, so each sweep has to be awaited before they are changed.
    // Steps are random and average half of maxStep: about 10 frames for 0.2, 20 for 0.1 and 40 for
    // 0.05, so the finger slows as it nears the goal.
    auto sweep = [&](float maxStep) -> engine::Routine {
        for (float t = 0.0f; t <= 1.0f; t += ShowRandom(0.0f, maxStep)) {
            Aim(kPhaseUpdated, p, Slerp(s, r, t));
            co_await engine::WaitForEndOfFrame();
        }
    };
    co_await sweep(0.2f);
    // Up to three corrections, each with a chance of one half given the one before, so all three
    // happen in one of eight shots.
    for (int corrections = 0; ShowRandom(0.0f, 1.0f) <= 0.5f && corrections < 3; ++corrections) {
        s = r;
        r = c + InsideUnitCircleOfSphere() * 50.0f;
        preparedPosition = Vector3(r.x, r.y, 0.0f);
        co_await sweep(0.1f);
    }
    s = r;
    r = c;
    preparedPosition = Vector3(r.x, r.y, 0.0f);
    co_await sweep(0.05f);
    // Three to five holds of 0.1 seconds on the final point.
    const auto holds = static_cast<int32_t>(3 + engine::CosmeticRandom::Shared().NextUInt() % 3u);
    for (int32_t i = 0; i < holds; ++i) {
        Aim(kPhaseUpdated, p, c);
        co_await engine::WaitForSeconds(0.1f);
    }
    // Releases at exactly the finger that was simulated, whatever path the sweeps took.
    Aim(kPhaseEnded, p, c);
}

// ---- defence listeners, restart and stop ----

void IAOfensive::SubscribeDefenses() {
    // A second call while subscribed does nothing, so a cap's event does not hold this listener
    // twice.
    if (defensesSubscribed_) return;
    defensesSubscribed_ = true;
    defenseCaps_.clear();
    try {
        PlayerController* human = playerMe.get();
        if (!human) return;
        for (const auto& ref : human->listCaps) {
            CapController* cap = ref.get();
            if (!cap || !cap->capEvents) return;
            cap->capEvents->OnDefensePrepared.Add(this, &IAOfensive::CancelSimulation);
            // Remembers exactly the caps listened to, so that unsubscribing does not depend on the
            // side's list at that time.
            defenseCaps_.emplace_back(cap);
        }
    } catch (const std::exception&) {
    }
}

void IAOfensive::UnsusbscribeDefenses() {
    for (const auto& ref : defenseCaps_) {
        if (CapController* cap = ref.get(); cap && cap->capEvents)
            cap->capEvents->OnDefensePrepared.Remove(this, &IAOfensive::CancelSimulation);
    }
    defenseCaps_.clear();
    defensesSubscribed_ = false;
}

// Starts the search over when the human prepares a defence, since the running one used the old
// moves. The wish for a goal is not rolled again, as this goes past StartSimulationShots.
void IAOfensive::CancelSimulation() {
    GameDirector* director = Director();
    if (!director || !iaBehaviour) return;
    // With too little turn time left a new search would not fit, so the running one goes on.
    if (director->currentTurnTime <= static_cast<double>(iaBehaviour->timeLeftIA)) return;
    // Done before the restart, so that further defence moves do not restart it again and again.
    UnsusbscribeDefenses();
    if (iaBehaviour->iaRoutine.valid()) iaBehaviour->StopRoutine(iaBehaviour->iaRoutine);
    iaBehaviour->iaRoutine = iaBehaviour->StartRoutine(SimulateAllShots());
}

// Stops the aim and gives the physics its normal mode back if a search was open. The search
// routine itself belongs to iaBehaviour's iaRoutine and is left alone here.
void IAOfensive::StopRoutines() {
    if (prepareShotRoutine.valid() && iaBehaviour) iaBehaviour->StopRoutine(prepareShotRoutine);
    prepareShotRoutine = engine::RoutineHandle();
    if (searchOpen_) {
        searchOpen_ = false;
        SetSimulating(false);
    }
}

// ---- one shot on the hidden pitch ----

void IAOfensive::ResetSimulationPositions(SimulationPitch& world) {
    ResetWorld(world, CapsOf(world, playerIA.get(), playerMe.get()));
}

// Plays a world that is already reset and pushed, and copies the outcome into the members. The
// search's workers call StepToRest directly instead, because they would all write to these members
// at once.
IAOfensive::SimulationResult IAOfensive::PhysicsSimulation(SimulationPitch& world) {
    hitsNumber = 0;
    goalSimulated = ownGoalSimulated = ballHitted = stickHitted = false;
    SimulationResult r = StepToRest(world);
    ++numeroDePhysicsSimulation;
    numeroDeFisicasSimuladas += r.steps;
    goalSimulated = r.goalSimulated;
    ownGoalSimulated = r.ownGoalSimulated;
    ballHitted = r.ballHitted;
    stickHitted = r.stickHitted;
    hitsNumber = r.hitsNumber;
    return r;
}

// Plays one given shot against given defence forces, without scaling either. Without a world the
// main hidden pitch is used, and without a twin the result is empty. The reset comes before the
// forces, which it would otherwise undo.
IAOfensive::SimulationResult IAOfensive::SimulateShot(CapController* cap, Vector2 dragForce,
                                                      const std::map<CapController*, Vector2>& defenses,
                                                      SimulationPitch* world) {
    SimulationPitch* pitch = world ? world : SimulationPitch::Instance();
    CapSimulationCollider* twin = pitch ? pitch->TwinOf(cap) : nullptr;
    if (!twin) {
        engine::Log::Error("IAOfensive.SimulateShot: no hidden pitch or no twin for the cap");
        return {};
    }
    capSelectedToSimulate = cap;
    AbilityBaseIA::MirrorAbilities(*pitch);
    SpellBaseIA::MirrorSpells(*pitch);
    GameDirector* director = Director();
    pitch->record.selected = twin;
    pitch->record.selectedInTurn = cap->playerController && cap->playerController->ItsTurn();
    pitch->record.strategyPhase = director && director->gameState == Structs::GameState::StrategyPhase;
    BallTwinOnItsLayer(*pitch);
    pitch->ResetTwins();
    twin->DoShot(dragForce);
    for (const auto& [defender, force] : defenses) {
        if (CapSimulationCollider* other = pitch->TwinOf(defender)) other->DoDefense(force);
    }
    SimulationResult r = PhysicsSimulation(*pitch);
    return r;
}

// ---- aim assist ----

engine::Routine IAOfensive::SimulatePlayerShot(CapController* cap, Vector2 shotDirection,
                                               OnShotCallback callback) {
    return AimAssist(cap, shotDirection, std::move(callback));
}

// Turns the shot by the angle, plays it and reports whether it scores. shotDirection is
// overwritten on success alone, so further tries still turn from the original.
bool IAOfensive::TryShot(CapController* currentCap, Vector2& shotDirection, float angle) {
    const float a = angle * engine::Mathf::Deg2Rad;
    const float cs = std::cos(a);
    const float sn = std::sin(a);
    const Vector2 turned(shotDirection.x * cs - shotDirection.y * sn,
                         shotDirection.x * sn + shotDirection.y * cs);
    SimulationPitch* pitch = SimulationPitch::Instance();
    CapSimulationCollider* twin = pitch ? pitch->TwinOf(currentCap) : nullptr;
    if (!twin) return false;
    PlayerController* mine = currentCap->playerController.get();
    PlayerController* opponent = mine ? mine->playerControllerOpp.get() : nullptr;
    GameDirector* director = Director();
    pitch->record.selected = twin;
    pitch->record.selectedInTurn = mine && mine->ItsTurn();
    pitch->record.strategyPhase = director && director->gameState == Structs::GameState::StrategyPhase;
    SpellBaseIA::MirrorSpells(*pitch);
    pitch->ResetTwins();
    // The real shot scales the vector the same way, so the prediction matches it to the bit.
    twin->DoShot(ShotForce(currentCap, turned));
    if (opponent) {
        const GameInfoManager* data = match::GameData();
        // Without game data the range is 0 and the defenders get no push.
        const float maxRange = data ? static_cast<float>(data->gameplayStat.maxRangeShoot) : 0.0f;
        for (const auto& [index, direction] : opponent->listMoveDefenses) {
            if (index < 0 || static_cast<size_t>(index) >= opponent->listCaps.size()) continue;
            CapController* defender = opponent->listCaps[static_cast<size_t>(index)].get();
            CapSimulationCollider* other = pitch->TwinOf(defender);
            if (!other || !defender->capPhysics || !defender->CanShoot()) continue;
            const CapPhysics* body = defender->capPhysics;
            other->DoDefense(CorvathUtils::RoundVector(direction * maxRange * body->Defense *
                                                       engine::Mathf::Clamp(body->Force, 0.0f, 175.0f) *
                                                       0.01f));
        }
    }
    PhysicsSimulation(*pitch);
    // The record names goals from the bot's view, so for side 1 a score is the bot's own goal. A
    // cap without a side counts as side 1.
    const bool localIsSide1 = !mine || mine->IDPlayer == 1;
    const bool scores = localIsSide1 ? pitch->record.ownGoalSimulated : pitch->record.goalSimulated;
    if (scores) shotDirection = turned;
    return scores;
}

// Tries the shot as aimed, then turned by growing angles to both sides, and hands the result to
// the callback. If nothing scores, the callback gets the direction unchanged.
engine::Routine IAOfensive::AimAssist(CapController* cap, Vector2 shotDirection, OnShotCallback callback) {
    ++simulatedShots;
    SimulationPitch* pitch = SimulationPitch::Instance();
    if (pitch) BallTwinOnItsLayer(*pitch);
    // No help on the first turn after a goal, but the callback must still run, because the shot
    // waits for it.
    if (FirstTurnAfterGoal() || !pitch || !cap) {
        if (callback) callback(shotDirection);
        co_return;
    }
    if (pitch->caps().empty()) pitch->Build();
    SetSimulating(true);
    capSelectedToSimulate = cap;
    const GameInfoManager* data = match::GameData();
    const float c = static_cast<float>(HumanCups());
    const int32_t configured = data ? data->gameplayStat.maxCupsAimAssist : 0;
    const float m = static_cast<float>(configured > 0 ? configured : 2000);
    // Help shrinks as cups grow. With a maximum of 2000, 0 cups give 5, 1000 give 3, and from 2000
    // on it stays at 1.
    float bound = std::max(1.0f, std::nearbyint(5.49f - 5.0f * c / m));
    bool scored = false;
    try {
        scored = TryShot(cap, shotDirection, 0.0f);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("IAOfensive.SimulatePlayerShot: ") + e.what());
    }
    if (!scored) {
        float step = 1.0f;
        // Keeps the range but limits the tries to three per side: a bound of 5 becomes three steps
        // of 1.67.
        if (bound > 3.0f) {
            step = bound / 3.0f;
            bound = 3.0f;
        }
        // More cups also mean smaller angles. With the same maximum, 0 cups try 1.67, 3.33 and 5
        // degrees, 1000 cups 0.75, 1.5 and 2.25, and 2000 cups just 0.5.
        step *= 1.0f - 0.5f * std::min(1.8f, c / m);
        for (int32_t k = 1; static_cast<float>(k) <= bound && !scored; ++k) {
            // One pair of angles per frame spreads the cost; the first pair shares the frame of
            // the straight try.
            if (k > 1) co_await engine::NextFrame();
            if (!cap || !cap->capPhysics) break;
            try {
                const float angle = static_cast<float>(k) * step;
                // The opposite angle is played only if the first fails, and small angles come
                // first, so the shot is bent as little as the steps allow.
                scored = TryShot(cap, shotDirection, angle) || TryShot(cap, shotDirection, -angle);
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("IAOfensive.SimulatePlayerShot: ") + e.what());
                break;
            }
        }
    }
    // Normal physics must be back before the callback, which may launch the real shot.
    SetSimulating(false);
    if (callback) callback(shotDirection);
}
