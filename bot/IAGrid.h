// The bot's influence grid: the positions of the ten caps turned into a coarse weight field over the
// pitch, one field per side, so the bot can ask how crowded with caps of either side a point is. Attack
// mode splats the caps' twins on the hidden pitch and weighs the pitch's rim; defence mode splats the
// real caps and weighs the places a defender should not stand.
//
// The static operations work on the grid of the main thread. A search that plays candidates on several
// hidden pitches at once evaluates into a Field of its own per pitch, so no two threads share one.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

class CapController;

class IAGrid {
  public:
    struct WeightCell {
        engine::Vector2 position;
        float weight = 0.0f;
    };
    enum class WeightMode { None = 0, IAPlayers = 1, MyPlayers = 2, AllPlayers = 3 };

    static constexpr int32_t kWidth = 7;
    static constexpr int32_t kHeight = 8;
    static constexpr size_t kCells = static_cast<size_t>(kWidth * kHeight);
    using Cells = std::array<WeightCell, kCells>;

    // The two weight fields of one evaluation and the last query.
    struct Field {
        Cells MyPlayersCells{};
        Cells IAPlayersCells{};
        WeightCell auxCell;
        // Both fields from the base weights of the mode plus one splat per cap position.
        void Evaluate(const std::vector<engine::Vector2>& player, const std::vector<engine::Vector2>& ia,
                      bool isAttack);
        // The bot's field times IAMultiply plus the human's times UserMultiply, interpolated at position.
        float GetWeight(engine::Vector2 position, float IAMultiply, float UserMultiply);
    };

    static inline engine::Vector2 CellSize{7.07f, 7.34f};
    static inline int32_t cellsWidth = kWidth;
    static inline int32_t cellsHeight = kHeight;

    // The base fields of the two modes (built on first use, kept for the run).
    static const Cells& originCellsAttack();
    static const Cells& originCellsDefense();
    // The grid of the main thread.
    static Field& Main();

    // Rebuilds the main grid from the five caps of each side: their twins' positions in attack mode,
    // their own in defence mode.
    static void EvaluateRegions(const std::vector<engine::Ref<CapController>>& player,
                                const std::vector<engine::Ref<CapController>>& IA, bool isAttack);
    static float GetWeight(engine::Vector2 position, float IAMultiply, float UserMultiply);
    // Adds one cap's splat at position to a field.
    static void CalcWeights(engine::Vector2 position, Cells& targetCells);
    // 0.5 x smallest + 0.3333 x middle + 0.1667 x largest.
    static float OrderedWeighting(float a, float b, float c);
};
