// The bot's defence plan, rebuilt on every aim update of the human: blocks on the ball's path by the
// human's cups, at most two of them, and steps towards emptier points.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "bot/IADefender.h"
#include "match/PlayerController.h"
#include "pitch/CapDirection.h"
#include "tests/bot/BotMatch.h"

namespace {

using bot_test::BotMatch;
using engine::Vector2;

class IADefenderTest : public BotMatch {
  protected:
    // The human aims cap 0 at (0, -10) straight at the ball at (0, -5): the ball will leave along +y.
    // Bot caps 0, 1 and 2 stand beside that path, 5, 8 and 11 from the ball; cap 3 in front of the
    // ball; cap 4 at y = 16 on the path itself.
    void SetUpDefence(int32_t cups) {
        StartBotMatch(cups);
        Layout({{2, 0}, {-2.5f, 3}, {3, 6}, {5, -8}, {0, 16}},
               {{0, -10}, {-8, -4}, {8, -4}, {-10, 2}, {10, 2}}, {0, -5});
        authority.SendTurnState(testing_support::ScriptedAuthority::FirstTurn(1));
    }
    // One aim update of the human's cap 0, upwards at full drag; the plan of the bot's side after it.
    std::map<int32_t, Vector2> Aim(uint32_t seed) {
        CorvathUtils::SetRandomSeed(seed);
        CapController* cap = Cap(1, 0);
        const Vector2 at = cap->capPhysics->Position();
        cap->capDirection->DoManagerDirection(2, at, at - Vector2(0, 300), true);
        std::map<int32_t, Vector2> plan;
        for (const auto& [index, direction] : Side(2)->listMoveDefenses) plan[index] = direction;
        return plan;
    }
    std::vector<int32_t> Candidates() const {
        std::vector<int32_t> out;
        for (const auto& c : bot->iaDefender.allCapsToDefend) out.push_back(c.idCap);
        return out;
    }
};

TEST_F(IADefenderTest, BlockingChancesAndTheTwoNearestBlockers) {
    struct Case {
        int32_t cups;
        int low, high;  // how often, in 200 aims, cap 0 is a blocker
    };
    const Case cases[] = {{0, 8, 35}, {1000, 175, 200}};
    const Vector2 block0(-1, 0);  // from (2, 0) to its meeting point (0, 0)
    const Vector2 block1(1, 0);   // from (-2.5, 3) to (0, 3)
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cups);
        Restart();
        SetUpDefence(c.cups);
        int blocks0 = 0, allThree = 0;
        for (uint32_t seed = 0; seed < 200; ++seed) {
            const std::map<int32_t, Vector2> plan = Aim(seed);
            const std::vector<int32_t> candidates = Candidates();
            for (int32_t id : candidates) {
                ASSERT_TRUE(id >= 0 && id <= 2) << "cap " << id << " is in front of the ball or on its path";
            }
            if (!candidates.empty() && candidates[0] == 0) ++blocks0;
            if (candidates == std::vector<int32_t>{0, 1, 2}) {
                ++allThree;
                ASSERT_NEAR(Vector2::Distance(plan.at(0), block0), 0.0f, 1e-4f);
                ASSERT_NEAR(Vector2::Distance(plan.at(1), block1), 0.0f, 1e-4f);
            }
            ASSERT_LE(plan.size(), 5u);
        }
        EXPECT_GE(blocks0, c.low);
        EXPECT_LE(blocks0, c.high);
        if (c.cups >= 1000) EXPECT_GT(allThree, 150);
    }
}

TEST_F(IADefenderTest, OfThreeEligibleBlockersOnlyTheTwoMeetingTheBallNearestBlock) {
    // The human's cap 0 aims along the diagonal at the ball, so every block runs across the diagonal, a
    // direction no repositioning step takes. Bot caps 0, 1 and 2 stand beside the ball's path, their
    // meeting points about 11, 5 and 8 from the ball: caps 1 and 2 block, cap 0 does not. Caps 3 and 4
    // stand in front of the ball.
    StartBotMatch(1000);
    const Vector2 ballAt(0, -5);
    const Vector2 n = Vector2(1, 1).normalized();
    const Vector2 m(-n.y, n.x);
    auto beside = [&](float t, float s) { return ballAt + n * t + m * s; };
    const std::vector<Vector2> botCaps = {
        beside(11, 2.5f), beside(5, -2.5f), beside(8, 2.5f), {-8, -12}, {6, -12}};
    Layout(botCaps, {{-5, -10}, {-11, -14}, {11, -14}, {-11, 2}, {11, 2}}, ballAt);
    authority.SendTurnState(testing_support::ScriptedAuthority::FirstTurn(1));
    // The way to the meeting point on the path, which runs from the ball toward 100 n from the pitch's
    // origin.
    auto block = [&](Vector2 p) {
        const Vector2 end = n * 100.0f;
        const float t = Vector2::Dot(p - ballAt, end - ballAt) / (end - ballAt).sqrMagnitude();
        return (ballAt + (end - ballAt) * t - p).normalized();
    };
    int allThree = 0;
    for (uint32_t seed = 0; seed < 100; ++seed) {
        CorvathUtils::SetRandomSeed(seed);
        CapController* cap = Cap(1, 0);
        const Vector2 at = cap->capPhysics->Position();
        cap->capDirection->DoManagerDirection(2, at, at - Vector2(300, 300), true);
        if (Candidates() != std::vector<int32_t>{1, 2, 0}) continue;
        ++allThree;
        std::map<int32_t, Vector2> plan;
        for (const auto& [index, direction] : Side(2)->listMoveDefenses) plan[index] = direction;
        ASSERT_NEAR(Vector2::Distance(plan.at(1), block(botCaps[1])), 0.0f, 1e-4f);
        ASSERT_NEAR(Vector2::Distance(plan.at(2), block(botCaps[2])), 0.0f, 1e-4f);
        const auto third = plan.find(0);
        if (third != plan.end()) {
            ASSERT_GT(Vector2::Distance(third->second, block(botCaps[0])), 0.1f) << "seed " << seed;
        }
    }
    EXPECT_GT(allThree, 50);
}

TEST_F(IADefenderTest, TheOtherCapsStepTowardsEmptierPoints) {
    struct Case {
        int32_t cups;
        int low, high;  // how often, in 200 aims, cap 3 (never a blocker) steps
    };
    const Case cases[] = {{0, 20, 70}, {1000, 200, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cups);
        Restart();
        SetUpDefence(c.cups);
        int steps3 = 0, steps4 = 0;
        for (uint32_t seed = 0; seed < 200; ++seed) {
            const std::map<int32_t, Vector2> plan = Aim(seed);
            if (plan.count(3)) ++steps3;
            if (auto it = plan.find(4); it != plan.end()) {
                ++steps4;
                // A cap at y >= 15.5 only steps away from its own goal line: 30 to 150 degrees.
                ASSERT_LT(it->second.y, -0.49f);
            }
            for (const auto& [index, direction] : plan) ASSERT_NEAR(direction.magnitude(), 1.0f, 1e-5f);
        }
        EXPECT_GE(steps3, c.low);
        EXPECT_LE(steps3, c.high);
        EXPECT_GT(steps4, 0);
    }
}

TEST_F(IADefenderTest, AnAimThatMissesTheBallPlansNoBlock) {
    SetUpDefence(1000);
    CapController* cap = Cap(1, 0);
    const Vector2 at = cap->capPhysics->Position();
    // Aimed to the right, away from the ball: nothing but repositioning.
    cap->capDirection->DoManagerDirection(2, at, at - Vector2(300, 0), true);
    EXPECT_TRUE(bot->iaDefender.allCapsToDefend.empty());
    for (const auto& [index, direction] : Side(2)->listMoveDefenses) {
        EXPECT_NE(direction, Vector2(-1, 0)) << "cap " << index;
    }
}

}  // namespace
