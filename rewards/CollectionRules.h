// The sums and texts behind the deck screen and the card panel, kept apart from their widgets: the
// collection's sort names and sort cycle, the height of the collection's scroll area, a stat with the gain
// of the next level (the whole-number and two-decimal forms and the spell effect by spell id), and the
// count a level-up show writes on a stat label.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/GameInfoManager.h"
#include "core/Structs.h"

class CollectionRules {
  public:
    CollectionRules() = delete;

    // "Card" + "_1_" (owned) or "_2_" + the sort key + "_" + the card id as three digits. The grid orders
    // its cards by these names, so owned cards come first, then ascending key, ties by card id.
    [[nodiscard]] static std::string SortName(const GameInfoManager::CardStats& card, bool owned,
                                              Structs::SortCards sort);
    // Arena -> Elixir -> Quality -> Arena.
    [[nodiscard]] static Structs::SortCards NextSort(Structs::SortCards sort);
    // "InventaryByArena", "InventaryByElixir", "InventaryByQuality".
    [[nodiscard]] static const char* SortTextKey(Structs::SortCards sort);

    // The collection's scroll area: init + rowRest x R + rowFounded x F, with F rows of owned cards
    // (four to a row, the eight deck cards left out) and R rows of the rest of the game data's cards
    // (card 0 and the deck left out). Fewer than eight owned cards make no row, not a negative one.
    [[nodiscard]] static int32_t ColliderHeight(int32_t ownedCards, int32_t cardsInData, int32_t init,
                                                int32_t rowRest, int32_t rowFounded);

    // round(base + gain) - round(base), each to the nearest whole number with halves to the even one.
    [[nodiscard]] static int32_t GetDiferenceStat(float base, float gain);

    // A stat label's text with the gain of the next level, and the pair a level-up show counts between.
    struct StatText {
        std::string text;
        bool grows = false;  // a gain is shown (and the pair is registered)
        float from = 0.0f;
        float gain = 0.0f;
    };
    // Whole numbers: round(base), and " [FFDA2DFF]+" d "[-]" when the rounded value grows by d > 0.
    [[nodiscard]] static StatText UpgradeStat(float base, float gain);
    // Two decimals: base, and " [FFDA2DFF]+" gain "[-]" when the gain is above 0.
    [[nodiscard]] static StatText UpgradeStatFloat(float base, float gain);
    // A spell's effect by its id: 0, 1, 4 and 5 in whole numbers; 3 and 6 as whole percentages; any other
    // id with one decimal. The gain is shown only when showGain and the gain is not 0.
    [[nodiscard]] static StatText SpellEffect(int32_t idSpell, float amount, float gain, bool showGain);
    // A value with format "F0" or "F1".
    [[nodiscard]] static std::string Fixed(float value, int decimals);

    // What a counting stat label shows: up to two decimals ("0.##") for a label whose object name holds
    // "LabEffect", else the whole number ("0").
    [[nodiscard]] static std::string CountText(std::string_view labelName, float value);

    // The markup around a shown gain.
    static constexpr const char* kGainOpen = " [FFDA2DFF]+";
    static constexpr const char* kGainClose = "[-]";
};
