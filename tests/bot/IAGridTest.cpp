// The influence grid: one cap's splat, the base weights of the two modes and the query between nodes.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "bot/IAGrid.h"

namespace {

using engine::Vector2;

float At(const IAGrid::Cells& cells, int column, int row) {
    return cells[static_cast<size_t>(column + 7 * row)].weight;
}

IAGrid::Cells Empty() {
    IAGrid::Cells cells{};
    return cells;
}

TEST(IAGridTest, ACapOnANodeSplatsTwoOneAndAHalfOneAndAHalf) {
    // Node (1, 1) is the pitch's corner at (-14.14, -18.35): u = v = 0.
    IAGrid::Cells cells = Empty();
    IAGrid::CalcWeights(Vector2(-14.14f, -18.35f), cells);
    const std::map<std::pair<int, int>, float> expected = {
        {{1, 1}, 2.0f},  {{2, 1}, 1.5f}, {{1, 2}, 1.5f}, {{2, 2}, 1.0f},  // the four corners
        {{0, 1}, 1.0f},  {{1, 0}, 1.0f},                                  // the node's own outer neighbours
        {{3, 1}, 0.5f},  {{2, 0}, 0.5f}, {{0, 2}, 0.5f}, {{1, 3}, 0.5f},  // those of the two corners beside
        {{3, 2}, 0.0f},  {{2, 3}, 0.0f},                                  // those of the opposite corner
    };
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 7; ++column) {
            auto it = expected.find({column, row});
            EXPECT_FLOAT_EQ(At(cells, column, row), it == expected.end() ? 0.0f : it->second)
                << "node " << column << ", " << row;
        }
    }
}

TEST(IAGridTest, ACapInsideTheBotsGoalSplatsIntoTheLastRow) {
    // y = 20 lies beyond the goal line at 18.35: its upper corners are in row 7 and their outer
    // neighbours in row 8, which does not exist.
    IAGrid::Cells cells = Empty();
    IAGrid::CalcWeights(Vector2(0.0f, 20.0f), cells);
    EXPECT_NEAR(At(cells, 3, 7), 1.6124f, 1e-3f);
    EXPECT_NEAR(At(cells, 4, 7), 1.1124f, 1e-3f);
    EXPECT_NEAR(At(cells, 3, 6), 1.8876f, 1e-3f);
    float total = 0.0f;
    for (const IAGrid::WeightCell& c : cells) total += c.weight;
    // Four corners (1 + closeness, closeness summing to 2) and the outer neighbours of rows 5 to 7.
    EXPECT_NEAR(total, 4.0f + 2.0f + 4.0f - (0.6124f + 0.1124f), 1e-3f);
}

TEST(IAGridTest, BaseWeightsOfTheTwoModes) {
    // Columns 2 to 4 of every row, from y = -25.69 to 25.69.
    const float defense[8][3] = {{1.5f, 1.5f, 1.5f},      {1.5f, 1.5f, 1.5f},   {0.75f, 0.5f, 0.75f},
                                 {0.625f, 0.25f, 0.625f}, {0.5f, 0.0f, 0.5f},   {0.375f, -0.25f, 0.375f},
                                 {1.35f, 1.0f, 1.35f},    {1.5f, 1.5f, 1.5f}};
    for (int row = 0; row < 8; ++row) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(At(IAGrid::originCellsDefense(), 2 + k, row), defense[row][k]) << "row " << row;
            EXPECT_FLOAT_EQ(At(IAGrid::originCellsAttack(), 2 + k, row), row >= 2 && row <= 5 ? 0.0f : 1.0f);
        }
        for (int column : {0, 1, 5, 6}) {
            EXPECT_FLOAT_EQ(At(IAGrid::originCellsDefense(), column, row), 2.0f);
            EXPECT_FLOAT_EQ(At(IAGrid::originCellsAttack(), column, row), 1.0f);
        }
    }
    const IAGrid::WeightCell& node = IAGrid::originCellsAttack()[static_cast<size_t>(3 + 7 * 4)];
    EXPECT_FLOAT_EQ(node.position.x, 0.0f);
    EXPECT_FLOAT_EQ(node.position.y, 3.67f);
}

TEST(IAGridTest, AQueryOfTheBareAttackFieldWeighsTheRimOnly) {
    IAGrid::Field field;
    field.Evaluate({}, {}, true);
    struct Case {
        Vector2 point;
        float IAMultiply, UserMultiply, weight;
    };
    const Case cases[] = {
        {{-3.535f, -7.34f}, 1.0f, 0.5f, 0.0f},    // all four corners in the inner block
        {{-17.0f, -21.0f}, 1.0f, 0.5f, 1.5f},     // none of them
        {{-17.0f, -21.0f}, 0.25f, 2.0f, 2.25f},
        {{-10.605f, -7.34f}, 1.0f, 1.0f, 1.0f},   // the centre of a cell with two corners in the block
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(field.GetWeight(c.point, c.IAMultiply, c.UserMultiply), c.weight)
            << c.point.x << ", " << c.point.y;
        EXPECT_EQ(field.auxCell.position, c.point);
    }
}

TEST(IAGridTest, TheQueryWeighsTheBotsAndTheHumansFieldsApart) {
    IAGrid::Field field;
    // One bot cap on the corner node (1, 1); the human's field keeps its base weights.
    field.Evaluate({}, {Vector2(-14.14f, -18.35f)}, true);
    // Corner factors 2, 1, 1, 0 on nodes (1, 1), (2, 1), (1, 2), (2, 2), over 4.
    EXPECT_FLOAT_EQ(field.GetWeight(Vector2(-14.14f, -18.35f), 1.0f, 0.0f), 2.75f);
    EXPECT_FLOAT_EQ(field.GetWeight(Vector2(-14.14f, -18.35f), 0.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(field.GetWeight(Vector2(-14.14f, -18.35f), 2.0f, 1.0f), 6.5f);
}

TEST(IAGridTest, OrderedWeightingFavoursTheSmallest) {
    EXPECT_FLOAT_EQ(IAGrid::OrderedWeighting(3.0f, 1.0f, 2.0f), 0.5f + 0.6666f + 0.5001f);
    EXPECT_FLOAT_EQ(IAGrid::OrderedWeighting(2.0f, 2.0f, 2.0f), 2.0f);
}

}  // namespace
