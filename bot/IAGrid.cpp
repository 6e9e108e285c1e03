/*
 * Scores points of the pitch by how crowded they are with caps. Each evaluation copies a base
 * field for the mode into one field per side, then adds a splat per cap around its position; a
 * query afterwards blends the four nodes around a point from both fields. So Evaluate has to run
 * before GetWeight, or the query reads an empty or outdated field. The static calls share the one
 * Field that Main returns, while other callers can bring their own.
 */
#include "bot/IAGrid.h"

#include <algorithm>
#include <cmath>

#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapSimulationCollider.h"

namespace {

using engine::Vector2;

// The world position of node (1, 1). Columns 1 to 5 span x -14.14 to 14.14 and rows 1 to 6 span y
// -18.35 to 18.35, so a ring of nodes lies outside and takes splats from caps near the edge.
constexpr float kLeft = -14.14f;
constexpr float kBottom = -18.35f;

bool Inside(int32_t column, int32_t row) {
    return column >= 0 && column < IAGrid::kWidth && row >= 0 && row < IAGrid::kHeight;
}

size_t Index(int32_t column, int32_t row) {
    return static_cast<size_t>(column + IAGrid::kWidth * row);
}

// Attack mode gives 0 to columns 2 to 4 of rows 2 to 5 and 1 to the rest. Defence mode starts at
// 1.5 or 2 and falls towards the human's goal mouth's opposite end: column 3 goes from 0.5 in row
// 2 to -0.25 in row 5, and row 6 gets 1.0 there.
IAGrid::Cells BuildCells(bool attack) {
    IAGrid::Cells cells{};
    for (int32_t i = 0; i < IAGrid::kHeight; ++i) {
        for (int32_t j = 0; j < IAGrid::kWidth; ++j) {
            IAGrid::WeightCell& cell = cells[Index(j, i)];
            cell.position = Vector2(static_cast<float>(j - 1) * IAGrid::CellSize.x + kLeft,
                                    static_cast<float>(i - 1) * IAGrid::CellSize.y + kBottom);
            const bool middle = j >= 2 && j <= 4;
            if (attack) {
                cell.weight = middle && i >= 2 && i <= 5 ? 0.0f : 1.0f;
                continue;
            }
            float w = middle ? 1.5f : 2.0f;
            const float r = static_cast<float>(i);
            if (i >= 2 && i <= 5 && (j == 2 || j == 4)) w = 1.0f - r / 8.0f;
            if (i >= 2 && i <= 5 && j == 3) w = 1.0f - 2.0f * r / 8.0f;
            if (i == 6 && (j == 2 || j == 4)) w -= 0.15f;
            if (i == 6 && j == 3) w -= 0.5f;
            cell.weight = w;
        }
    }
    return cells;
}

// The cell a point lies in: its lower-left node is (ix + 1, iy + 1); u and v place it inside, 0..1.
struct CellPoint {
    int32_t ix, iy;
    float u, v;
};

// Floor rather than a cast, so points left of or below the grid's origin get a negative cell with
// u and v still in 0..1.
CellPoint Locate(Vector2 p) {
    const float fx = (p.x - kLeft) / IAGrid::CellSize.x;
    const float fy = (p.y - kBottom) / IAGrid::CellSize.y;
    const float ix = std::floor(fx);
    const float iy = std::floor(fy);
    return {static_cast<int32_t>(ix), static_cast<int32_t>(iy), fx - ix, fy - iy};
}

// Splats reach up to two nodes beyond the cap's cell, so parts that fall off the grid are dropped
// here.
void Add(IAGrid::Cells& cells, int32_t column, int32_t row, float amount) {
    if (Inside(column, row)) cells[Index(column, row)].weight += amount;
}

float WeightAt(const IAGrid::Cells& cells, int32_t column, int32_t row) {
    return Inside(column, row) ? cells[Index(column, row)].weight : 0.0f;
}

}  // namespace

// Built once, so the node positions keep the CellSize of the first call, while Locate reads
// CellSize each time.
const IAGrid::Cells& IAGrid::originCellsAttack() {
    static const Cells cells = BuildCells(true);
    return cells;
}

const IAGrid::Cells& IAGrid::originCellsDefense() {
    static const Cells cells = BuildCells(false);
    return cells;
}

IAGrid::Field& IAGrid::Main() {
    static Field field;
    return field;
}

// Each corner of the cap's cell gets 1 plus its closeness, and the two outer neighbours of that
// corner get the closeness alone. A cap in the middle of a cell adds 1.5 to four nodes and 0.5 to
// eight; the total is 10 wherever it stands, unless the rim cuts some off.
void IAGrid::CalcWeights(Vector2 position, Cells& targetCells) {
    const CellPoint c = Locate(position);
    const float ll = (1.0f - c.u) / 2.0f + (1.0f - c.v) / 2.0f;
    const float lr = c.u / 2.0f + (1.0f - c.v) / 2.0f;
    const float ul = (1.0f - c.u) / 2.0f + c.v / 2.0f;
    const float ur = c.u / 2.0f + c.v / 2.0f;
    const int32_t x = c.ix, y = c.iy;
    Add(targetCells, x + 1, y + 1, 1.0f + ll);
    Add(targetCells, x, y + 1, ll);
    Add(targetCells, x + 1, y, ll);
    Add(targetCells, x + 2, y + 1, 1.0f + lr);
    Add(targetCells, x + 3, y + 1, lr);
    Add(targetCells, x + 2, y, lr);
    Add(targetCells, x + 1, y + 2, 1.0f + ul);
    Add(targetCells, x, y + 2, ul);
    Add(targetCells, x + 1, y + 3, ul);
    Add(targetCells, x + 2, y + 2, 1.0f + ur);
    Add(targetCells, x + 3, y + 2, ur);
    Add(targetCells, x + 2, y + 3, ur);
}

void IAGrid::Field::Evaluate(const std::vector<Vector2>& player, const std::vector<Vector2>& ia, bool isAttack) {
    const Cells& origin = isAttack ? originCellsAttack() : originCellsDefense();
    MyPlayersCells = origin;
    IAPlayersCells = origin;
    for (const Vector2& p : player) CalcWeights(p, MyPlayersCells);
    for (const Vector2& p : ia) CalcWeights(p, IAPlayersCells);
}

// The four factors sum to 4, hence the division. A point exactly on a node still takes half its
// value from the neighbours (factors 2, 1, 1, 0). The result is also stored in auxCell, so a query
// changes the field.
float IAGrid::Field::GetWeight(Vector2 position, float IAMultiply, float UserMultiply) {
    const CellPoint c = Locate(position);
    const int32_t x = c.ix, y = c.iy;
    const float fll = 2.0f - c.u - c.v;
    const float flr = 1.0f + c.u - c.v;
    const float ful = 1.0f - c.u + c.v;
    const float fur = c.u + c.v;
    auto sum = [&](const Cells& cells) {
        return fll * WeightAt(cells, x + 1, y + 1) + flr * WeightAt(cells, x + 2, y + 1) +
               ful * WeightAt(cells, x + 1, y + 2) + fur * WeightAt(cells, x + 2, y + 2);
    };
    const float weight = sum(IAPlayersCells) / 4.0f * IAMultiply + sum(MyPlayersCells) / 4.0f * UserMultiply;
    auxCell = {position, weight};
    return weight;
}

void IAGrid::EvaluateRegions(const std::vector<engine::Ref<CapController>>& player,
                             const std::vector<engine::Ref<CapController>>& IA, bool isAttack) {
    cellsWidth = kWidth;
    cellsHeight = kHeight;
    auto positions = [isAttack](const std::vector<engine::Ref<CapController>>& caps) {
        std::vector<Vector2> out;
        for (const auto& ref : caps) {
            CapController* cap = ref.get();
            if (!cap) continue;
            if (isAttack) {
                // Twins are read by local position, so they must have been reset to the real caps
                // before an attack evaluation.
                if (CapSimulationCollider* twin = cap->capSimulationCollider.get()) {
                    const engine::Vector3 p = twin->gameObject()->localPosition();
                    out.emplace_back(p.x, p.y);
                }
            } else if (cap->capPhysics) {
                out.push_back(cap->capPhysics->Position());
            }
        }
        return out;
    };
    Main().Evaluate(positions(player), positions(IA), isAttack);
}

float IAGrid::GetWeight(Vector2 position, float IAMultiply, float UserMultiply) {
    return Main().GetWeight(position, IAMultiply, UserMultiply);
}

// Sorting makes the order of the arguments irrelevant and lets the least covered point count most:
// 6, 2 and 4 give 1 + 1.3332 + 1.0002 = 3.3334.
float IAGrid::OrderedWeighting(float a, float b, float c) {
    float v[3] = {a, b, c};
    std::sort(v, v + 3);
    return 0.5f * v[0] + 0.3333f * v[1] + 0.1667f * v[2];
}
