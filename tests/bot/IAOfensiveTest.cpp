// The bot's shot search: the candidates of cap layouts, the goal chance, the choice, the restart on the
// human's defence, the pace of the search and the same choice on one and on eight threads.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "cards/CharacterAlteredStates.h"
#include "cards/CharacterBase.h"
#include "core/EventsManager.h"
#include "engine/physics/Physics2D.h"
#include "match/GameDirector.h"
#include "pitch/CapDirection.h"
#include "pitch/CapEvents.h"
#include "pitch/CapSimulationCollider.h"
#include "pitch/ElementsCap.h"
#include "tests/bot/BotMatch.h"

namespace {

using bot_test::BotMatch;
using engine::Vector2;
using engine::Vector3;
using State = Structs::GameState;

class IAOfensiveTest : public BotMatch {};

// Bot caps at y below the ball's (all in front of it) and the human's far away.
const std::vector<Vector2> kInFront = {{-8, 4}, {8, 4}, {-4, 8}, {4, 8}, {0, 8.5f}};
const std::vector<Vector2> kHumanFar = {{-6, -6}, {6, -6}, {-3, -12}, {3, -12}, {0, -15}};

TEST_F(IAOfensiveTest, CandidatesOfCapLayouts) {
    struct Case {
        const char* name;
        int32_t cups;
        bool firstTurnAfterGoal;
        std::vector<Vector2> botCaps;
        Vector2 ballAt;
        std::vector<int> perCap;
    };
    const Case cases[] = {
        // One fan candidate, the straight one, two opponents, and the two end-wall banks above y = 6.35.
        {"all caps in front of the ball", 0, false, kInFront, {0, 12}, {4, 4, 6, 6, 6}},
        // No opponents and no side-wall banks after a goal.
        {"first turn after a goal", 0, true, kInFront, {0, 12}, {2, 2, 4, 4, 4}},
        // The first cap behind the ball (radius 1.5, 5 from its contact point) gets the wide fan of
        // about 6.9 degrees: 7 candidates; every cap behind the ball banks off the side wall at 4000 cups.
        {"caps behind the ball", 4000, false, {{0, 6.5f}, {-8, 10}, {8, 10}, {-5, 15}, {5, 15}}, {0, 0},
         {11, 5, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        StartBotMatch(c.cups);
        Layout(c.botCaps, kHumanFar, c.ballAt);
        director->nextFirstTurnAfterGoal = c.firstTurnAfterGoal;
        attacker->mustBeGoal = false;
        attacker->BuildCandidates();
        EXPECT_EQ(CandidatesPerCap(), c.perCap);
        // The target point: side 1's goal line, or a random point after a goal.
        const float toGoalLine = 0.025f * Vector2::Distance(c.ballAt, Vector2(0, -18.35f)) + 0.5f;
        if (c.firstTurnAfterGoal) {
            EXPECT_NE(attacker->DistanciaGolUserInicial, toGoalLine);
        } else {
            EXPECT_FLOAT_EQ(attacker->DistanciaGolUserInicial, toGoalLine);
        }
    }
}

TEST_F(IAOfensiveTest, EveryCandidateHasTheFullDragTowardsItsAimPoint) {
    StartBotMatch(0);
    Layout(kInFront, kHumanFar, {0, 12});
    attacker->mustBeGoal = false;
    attacker->BuildCandidates();
    ASSERT_FALSE(attacker->shots.empty());
    // The straight candidate of cap 4 at (0, 8.5) aims at the ball at (0, 12): the finger point lies
    // 600 away on the other side.
    bool found = false;
    for (const IAOfensive::Shot& s : attacker->shots) {
        EXPECT_NEAR(s.target.magnitude(), 600.0f, 1e-2f);
        if (s.cap == 4 && std::fabs(s.target.x) < 1e-3f) found = found || s.target.y == -600.0f;
    }
    EXPECT_TRUE(found);
}

TEST_F(IAOfensiveTest, TheGoalChanceGrowsEveryBotTurnAndFallsBackWhenTheBotScores) {
    struct Case {
        int32_t cups;
        float chances[4];
        float afterBotGoal;
    };
    const Case cases[] = {{0, {0.0f, 0.15f, 0.3f, 0.45f}, 0.0f}, {4000, {0.3f, 0.6f, 0.9f, 1.2f}, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cups);
        Restart();
        StartBotMatch(c.cups);
        MidMatch();
        CorvathUtils::SetRandomSeed(3);
        for (float chance : c.chances) {
            attacker->StartSimulationShots();
            EXPECT_FLOAT_EQ(attacker->goalProbability, chance);
            bot->FinishIA();
        }
        if (c.cups == 4000) EXPECT_TRUE(attacker->mustBeGoal) << "a chance of 1.2 insists on a goal";
        EventsManager::CastDoGoal(true);  // the human's goal changes nothing
        attacker->StartSimulationShots();
        bot->FinishIA();
        EventsManager::CastDoGoal(false);
        attacker->StartSimulationShots();
        EXPECT_FLOAT_EQ(attacker->goalProbability, c.afterBotGoal);
        bot->FinishIA();
    }
}

TEST_F(IAOfensiveTest, TheFirstTurnAfterAGoalNeverInsistsOnAGoal) {
    StartBotMatch(4000);
    MidMatch();
    PlaceBall({0, -15});  // in front of side 1's goal: insists on a goal on any other turn
    attacker->nextGoalProbability = 5.0f;
    director->nextFirstTurnAfterGoal = true;
    attacker->StartSimulationShots();
    EXPECT_FALSE(attacker->mustBeGoal);
    bot->FinishIA();
    director->nextFirstTurnAfterGoal = false;
    attacker->nextGoalProbability = 0.0f;
    attacker->StartSimulationShots();
    EXPECT_TRUE(attacker->mustBeGoal);
}

// ---- the choice ----

IAOfensive::IAShot Outcome(CapController* cap, float a, float b, bool ballHit, float hits = 0.0f) {
    IAOfensive::IAShot s;
    s.cap = cap;
    s.iaConditions.DistanceIAImprovement = a;
    s.iaConditions.DistanceUserImprovement = b;
    s.iaConditions.ballHitted = ballHit;
    s.iaConditions.hitsNumber = hits;
    return s;
}

TEST_F(IAOfensiveTest, TheChoiceFollowsTheDifficulty) {
    StartBotMatch(0);
    CapController* improving = Cap(2, 0);
    CapController* worsening = Cap(2, 1);
    CapController* ownGoal = Cap(2, 2);
    CapController* goal = Cap(2, 3);
    struct Case {
        const char* name;
        float difficulty;
        bool mustBeGoal;
        int32_t turn;
        int goals;
        bool withOwnGoal;
        CapController* chosen;
    };
    const Case cases[] = {
        // At d = 0 every improvement counts against a shot and a touch of the ball earns a point.
        {"d = 0 favours the worsening touch", 0.0f, false, 3, 0, false, worsening},
        {"d = 1 favours the improvement", 1.0f, false, 3, 0, false, improving},
        // With no goal to pick the own-goal rule runs; at d = 1 it never takes the own goal.
        {"mustBeGoal without a scorer", 1.0f, true, 3, 0, true, improving},
        // One goal in eleven outcomes is above Lerp(0.25, 0.05, 1) from the second turn on.
        {"a goal share above the bound insists", 1.0f, false, 2, 1, false, goal},
        {"in the first turn only a draw above 8 would", 1.0f, false, 1, 1, false, improving},
        {"at d = 0 one in eleven is below the bound", 0.0f, false, 2, 1, false, worsening},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        attacker->difficulty = c.difficulty;
        attacker->mustBeGoal = c.mustBeGoal;
        director->numberCurrentTurn = c.turn;
        attacker->NormalShots.clear();
        attacker->GoalShots.clear();
        attacker->OwnGoalShots.clear();
        attacker->NormalShots.push_back(Outcome(improving, 0.5f, 0.5f, false));
        attacker->NormalShots.push_back(Outcome(worsening, -0.5f, -0.5f, true));
        for (int i = 0; i < 8; ++i) attacker->NormalShots.push_back(Outcome(Cap(2, 4), 0.0f, 0.0f, false));
        for (int i = 0; i < c.goals; ++i) attacker->GoalShots.push_back(Outcome(goal, 0, 0, true));
        if (c.withOwnGoal) attacker->OwnGoalShots.push_back(Outcome(ownGoal, 0, 0, true, 4));
        for (uint32_t seed = 0; seed < 20; ++seed) {
            CorvathUtils::SetRandomSeed(seed);
            attacker->mustBeGoal = c.mustBeGoal;
            attacker->ChooseShot();
            ASSERT_EQ(attacker->selectedShot.cap.get(), c.chosen) << "seed " << seed;
        }
    }
}

TEST_F(IAOfensiveTest, AWeakBotTakesAnOwnGoalWithSeveralContactsFourTimesInTen) {
    StartBotMatch(0);
    attacker->difficulty = 0.0f;
    attacker->NormalShots = {Outcome(Cap(2, 0), 0.5f, 0.5f, false)};
    attacker->OwnGoalShots = {Outcome(Cap(2, 1), 0, 0, true, 1), Outcome(Cap(2, 2), 0, 0, true, 3),
                              Outcome(Cap(2, 3), 0, 0, true, 3)};
    int ownGoals = 0;
    for (uint32_t seed = 0; seed < 400; ++seed) {
        CorvathUtils::SetRandomSeed(seed);
        attacker->mustBeGoal = true;
        attacker->ChooseShot();
        CapController* chosen = attacker->selectedShot.cap.get();
        ASSERT_TRUE(chosen == Cap(2, 0) || chosen == Cap(2, 2)) << "the most contacts, the earliest of equals";
        ownGoals += chosen == Cap(2, 2) ? 1 : 0;
    }
    EXPECT_GT(ownGoals, 120);
    EXPECT_LT(ownGoals, 200);
}

TEST_F(IAOfensiveTest, WithNothingToPickTheBotStillShoots) {
    StartBotMatch(0);
    Layout(kInFront, kHumanFar, {0, 12});
    attacker->mustBeGoal = false;
    attacker->BuildCandidates();
    director->numberCurrentTurn = 1;
    attacker->difficulty = 0.5f;  // a goal share of 1 insists only with a draw above 4.3: never
    attacker->NormalShots.clear();
    attacker->OwnGoalShots.clear();
    attacker->GoalShots = {Outcome(Cap(2, 1), -1.0f, 0, false), Outcome(Cap(2, 3), 1.0f, 0, false)};
    attacker->ChooseShot();
    EXPECT_EQ(attacker->selectedShot.cap.get(), Cap(2, 3)) << "the best of every outcome by the normal score";

    attacker->GoalShots.clear();
    attacker->ChooseShot();
    // No outcome at all: straight at the ball with the first cap of the order, (0, 8.5) below the ball.
    ASSERT_EQ(attacker->selectedShot.cap.get(), Cap(2, 4));
    EXPECT_EQ(attacker->selectedShot.checkPosition, Vector3(0, -600, 0));
    EXPECT_EQ(attacker->selectedShot.iaConditions.dragForce.x, 0.0f);
    EXPECT_GT(attacker->selectedShot.iaConditions.dragForce.y, 0.0f);
}

// The shot applies a planned defence move of a confused cap and drops one of a stunned cap; the bot's
// search and the human's aim assist play the move the same way, so their prediction matches the shot.
TEST_F(IAOfensiveTest, PlannedDefenceMovesAreSimulatedAsTheShotAppliesThem) {
    using S = Structs::AlteredStates;
    struct Case {
        const char* name;
        std::optional<S> state;
        bool applied;
    };
    const Case cases[] = {
        {"free", std::nullopt, true}, {"confused", S::Confused, true}, {"stunned", S::Stunned, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        StartBotMatch(0);
        MidMatch();
        attacker->searchThreads = 1;
        int moves = 0;
        auto watch = [&](CapController* defender) {
            defender->capSimulationCollider->OnDefense.Add(&moves, "count", [&moves] { ++moves; });
            if (c.state) defender->elements->character->characterAlteredState->AddAlteredState(*c.state, 2);
        };

        // The bot's search, with a move planned for the human's cap 0.
        CapController* human = Cap(1, 0);
        watch(human);
        Side(1)->listMoveDefenses[0] = Vector2(1, 0);
        EXPECT_EQ(human->CanShoot(), c.applied);
        attacker->mustBeGoal = false;
        attacker->BuildCandidates();
        const size_t played = attacker->SimulateCandidates(false).size();
        ASSERT_GT(played, 0u);
        EXPECT_EQ(moves, c.applied ? static_cast<int>(played) : 0) << "the bot's search";

        // The aim assist of the human's flick, with a move planned for the bot's cap 0.
        authority.SendTurnState(testing_support::ScriptedAuthority::FirstTurn(1));
        moves = 0;
        watch(Cap(2, 0));
        Side(2)->listMoveDefenses.clear();
        Side(2)->listMoveDefenses[0] = Vector2(-1, 0);
        int callbacks = 0;
        Cap(1, 1)->capDirection->StartRoutine(attacker->SimulatePlayerShot(
            Cap(1, 1), Vector2(0, -150), [&callbacks](Vector2) { ++callbacks; }));
        for (int i = 0; i < 5; ++i) Frame();
        ASSERT_EQ(callbacks, 1);
        EXPECT_GT(attacker->numeroDePhysicsSimulation, 0);
        EXPECT_EQ(moves, c.applied ? attacker->numeroDePhysicsSimulation : 0) << "the aim assist";
    }
}

TEST_F(IAOfensiveTest, AStunnedCapIsNeverShot) {
    StartBotMatch(0);
    Layout(kInFront, kHumanFar, {0, 12});
    attacker->mustBeGoal = false;
    auto stun = [&](int32_t index) {
        Cap(2, index)->elements->character->characterAlteredState->AddAlteredState(Structs::AlteredStates::Stunned,
                                                                                  2);
    };
    stun(2);
    attacker->BuildCandidates();
    EXPECT_EQ(CandidatesPerCap(), (std::vector<int>{4, 4, 0, 6, 6}));
    // A confused cap still shoots, as a human's does.
    Cap(2, 3)->elements->character->characterAlteredState->AddAlteredState(Structs::AlteredStates::Confused, 2);
    attacker->BuildCandidates();
    EXPECT_EQ(CandidatesPerCap(), (std::vector<int>{4, 4, 0, 6, 6}));

    // With every cap stunned the bot has nothing to shoot, not even the straight shot of the last resort.
    for (int32_t i = 0; i < 5; ++i) stun(i);
    attacker->BuildCandidates();
    EXPECT_TRUE(attacker->shots.empty());
    attacker->NormalShots.clear();
    attacker->GoalShots.clear();
    attacker->OwnGoalShots.clear();
    attacker->ChooseShot();
    EXPECT_EQ(attacker->selectedShot.cap.get(), nullptr);
}

// ---- the search as it runs ----

int RecordedOutcomes(const IAOfensive& a) {
    return static_cast<int>(a.NormalShots.size() + a.GoalShots.size() + a.OwnGoalShots.size());
}

TEST_F(IAOfensiveTest, TheSameChoiceOnOneAndOnEightThreads) {
    StartBotMatch(2000);
    MidMatch();
    Cap(1, 0)->capPhysics->Position({-1, 4});
    struct Run {
        std::vector<IAOfensive::SimulationResult> results;
        std::vector<IAOfensive::IAShot> normal, goals, own;
        IAOfensive::IAShot chosen;
    };
    auto search = [&](int threads) {
        attacker->searchThreads = threads;
        CorvathUtils::SetRandomSeed(1234);
        attacker->mustBeGoal = false;
        attacker->NormalShots.clear();
        attacker->GoalShots.clear();
        attacker->OwnGoalShots.clear();
        attacker->BuildCandidates();
        Run run;
        run.results = attacker->SimulateCandidates(false);
        for (size_t i = 0; i < run.results.size(); ++i) attacker->SaveShot(i, run.results[i]);
        attacker->ChooseShot();
        run.normal = attacker->NormalShots;
        run.goals = attacker->GoalShots;
        run.own = attacker->OwnGoalShots;
        run.chosen = attacker->selectedShot;
        return run;
    };
    const Run one = search(1);
    const Run eight = search(8);
    ASSERT_EQ(one.results.size(), attacker->shots.size());
    ASSERT_GT(one.results.size(), 10u);
    ASSERT_EQ(eight.results.size(), one.results.size());
    for (size_t i = 0; i < one.results.size(); ++i) {
        SCOPED_TRACE("candidate " + std::to_string(i));
        EXPECT_EQ(eight.results[i].steps, one.results[i].steps);
        EXPECT_EQ(eight.results[i].ballPosition, one.results[i].ballPosition);
        EXPECT_EQ(eight.results[i].hitsNumber, one.results[i].hitsNumber);
        EXPECT_EQ(eight.results[i].goalSimulated, one.results[i].goalSimulated);
        EXPECT_EQ(eight.results[i].defenseCover, one.results[i].defenseCover);
    }
    EXPECT_EQ(eight.normal.size(), one.normal.size());
    EXPECT_EQ(eight.goals.size(), one.goals.size());
    EXPECT_EQ(eight.chosen.cap.get(), one.chosen.cap.get());
    EXPECT_EQ(eight.chosen.checkPosition, one.chosen.checkPosition);
    EXPECT_EQ(eight.chosen.iaConditions.dragForce, one.chosen.iaConditions.dragForce);
    ASSERT_NE(one.chosen.cap.get(), nullptr);
    // The real pitch has not moved.
    EXPECT_EQ(Cap(1, 0)->capPhysics->Position(), Vector2(-1, 4));
    EXPECT_EQ(scene->ball->Position(), Vector2(0.5f, 0.5f));
}

TEST_F(IAOfensiveTest, AtTheNormalTimeScaleTheBotThinksOneCandidatePerFrame) {
    struct Case {
        int32_t cups;
        double searchFrom, searchTo;
    };
    // The opening pause (1 to 1.5 s) and the closing one (2 s), both times the pace factor.
    const Case cases[] = {{0, 3.0, 3.5}, {4000, 1.636, 1.91}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cups);
        Restart();
        StartBotMatch(c.cups);
        MidMatch();
        auto turn = testing_support::ScriptedAuthority::FirstTurn(2);
        turn.trnTm = turn.maxTime = 60.0;
        authority.SendTurnState(turn);
        ASSERT_TRUE(bot->doingTurn);
        // Without elixir the bot plays no card, so only the two pauses count.
        Side(2)->currentElixir(0.0f);
        const double start = engine::Time::timeAsDouble();
        int frames = 0;
        while (attacker->shots.empty() && frames < 300) {
            Frame();
            ++frames;
        }
        const double searchAt = engine::Time::timeAsDouble() - start;
        EXPECT_GE(searchAt, c.searchFrom);
        EXPECT_LE(searchAt, c.searchTo + 1.0 / 30.0);
        EXPECT_EQ(engine::Physics2D::simulationMode(), engine::SimulationMode2D::Script);
        int thinking = 0;
        while (!attacker->prepareShotRoutine.valid() && thinking < 500) {
            Frame();
            ++thinking;
        }
        const bool stoppedAtGoal = attacker->mustBeGoal && !attacker->GoalShots.empty();
        EXPECT_EQ(thinking, attacker->lastSearch.simulated - (stoppedAtGoal ? 1 : 0));
        EXPECT_EQ(RecordedOutcomes(*attacker), attacker->lastSearch.simulated);
        EXPECT_EQ(engine::Physics2D::simulationMode(), engine::SimulationMode2D::FixedUpdate);
        EXPECT_FALSE(IAOfensive::isSimulating);
        // The animated aim ends in the release: the shot phase.
        EXPECT_TRUE(StepUntil([&] { return director->gameState == State::ShotingPhase; }, 1000));
        ASSERT_FALSE(authority.Shots().empty());
        EXPECT_EQ(authority.Shots().back().cap, attacker->selectedShot.cap->idElement);
    }
}

TEST_F(IAOfensiveTest, AtAnotherTimeScaleTheWholeTurnRunsInTheFrameOfItsStart) {
    for (float scale : {2.0f, 4.0f}) {
        SCOPED_TRACE(scale);
        Restart();
        StartBotMatch(1000);
        MidMatch();
        engine::Time::SetTimeScale(scale);
        authority.SendTurnState(testing_support::ScriptedAuthority::FirstTurn(2));
        EXPECT_EQ(director->gameState, State::ShotingPhase);
        ASSERT_EQ(authority.Shots().size(), 1u);
        EXPECT_GT(attacker->lastSearch.simulated, 0);
        EXPECT_EQ(engine::Physics2D::simulationMode(), engine::SimulationMode2D::FixedUpdate);
    }
}

TEST_F(IAOfensiveTest, AHumanDefenceRestartsTheSearchOnceWhileTimeIsLeft) {
    struct Case {
        double timeLeft;
        bool restarts;
    };
    const Case cases[] = {{15.0, true}, {10.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeLeft);
        Restart();
        StartBotMatch(4000);
        MidMatch();
        bot->timeLeftIA = 12.0f;
        auto turn = testing_support::ScriptedAuthority::FirstTurn(2);
        turn.trnTm = turn.maxTime = 60.0;
        authority.SendTurnState(turn);
        ASSERT_TRUE(StepUntil([&] { return !attacker->shots.empty(); }, 300));
        Frames(3);
        ASSERT_GT(RecordedOutcomes(*attacker), 0);
        const auto search = bot->iaRoutine.lock();
        director->currentTurnTime = c.timeLeft;
        // The human plans a move for cap 0: the next search pushes that cap's twin.
        Side(1)->listMoveDefenses[0] = Vector2(1, 0);
        Cap(1, 0)->capEvents->CastOnDefensePrepared();
        const auto afterFirst = bot->iaRoutine.lock();
        EXPECT_EQ(afterFirst != search, c.restarts);
        Cap(1, 1)->capEvents->CastOnDefensePrepared();
        EXPECT_EQ(bot->iaRoutine.lock(), afterFirst) << "at most one restart per turn";
        ASSERT_TRUE(StepUntil([&] { return attacker->prepareShotRoutine.valid(); }, 500));
        // The stale search's outcomes are gone: only the last search's are recorded.
        EXPECT_EQ(RecordedOutcomes(*attacker), attacker->lastSearch.simulated);
    }
}

TEST_F(IAOfensiveTest, AnEndOfTurnDuringTheSearchGivesThePhysicsItsStepBack) {
    StartBotMatch(4000);
    MidMatch();
    auto turn = testing_support::ScriptedAuthority::FirstTurn(2);
    turn.trnTm = turn.maxTime = 60.0;
    authority.SendTurnState(turn);
    ASSERT_TRUE(StepUntil([&] { return !attacker->shots.empty(); }, 300));
    ASSERT_EQ(engine::Physics2D::simulationMode(), engine::SimulationMode2D::Script);
    EventsManager::CastEndTurn();
    EXPECT_FALSE(bot->doingTurn);
    EXPECT_FALSE(bot->iaRoutine.valid());
    EXPECT_EQ(engine::Physics2D::simulationMode(), engine::SimulationMode2D::FixedUpdate);
    EXPECT_FALSE(IAOfensive::isSimulating);
    Frames(60);
    EXPECT_TRUE(authority.Shots().empty()) << "the stopped search shoots nothing";
}

TEST_F(IAOfensiveTest, ALostConnectionStopsTheBot) {
    struct Case {
        const char* name;
        bool duringSearch;
    };
    const Case cases[] = {{"during the opening pause", false}, {"during the search", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        StartBotMatch(4000);
        MidMatch();
        auto turn = testing_support::ScriptedAuthority::FirstTurn(2);
        turn.trnTm = turn.maxTime = 60.0;
        authority.SendTurnState(turn);
        ASSERT_TRUE(bot->doingTurn);
        if (c.duringSearch) {
            ASSERT_TRUE(StepUntil([&] { return !attacker->shots.empty(); }, 300));
        } else {
            Frames(3);
            ASSERT_TRUE(attacker->shots.empty());
        }
        network->OnDisconnected(0, "test drop");
        EXPECT_EQ(director->gameState, State::Disconnected);
        EXPECT_FALSE(bot->doingTurn);
        EXPECT_FALSE(bot->iaRoutine.valid());
        EXPECT_EQ(engine::Physics2D::simulationMode(), engine::SimulationMode2D::FixedUpdate);
        EXPECT_FALSE(IAOfensive::isSimulating);
        const size_t searched = attacker->shots.size();
        Frames(200);
        EXPECT_EQ(attacker->shots.size(), searched) << "no search starts";
        EXPECT_TRUE(authority.Shots().empty()) << "the stopped bot shoots nothing";
    }
}

}  // namespace
