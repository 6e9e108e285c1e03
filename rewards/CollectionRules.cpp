/*
 * Works out the texts and sizes for a card collection: sort names, the cycle of sort orders, the
 * height of the card area, and stat texts with an optional gain. The functions keep no state and
 * depend on their arguments alone. SpellEffect picks a format by spell and passes gains on to
 * UpgradeStat or UpgradeStatFloat.
 */
#include "rewards/CollectionRules.h"

#include <cmath>
#include <cstdio>

namespace {

std::string Digits(int32_t value, int width) {
    char text[24];
    std::snprintf(text, sizeof(text), "%0*d", width, value);
    return text;
}

// Rows of four for n cards, rounded up; none for n of 0 or less.
int32_t Rows(int32_t cards) {
    return cards > 0 ? (cards + 3) / 4 : 0;
}

int32_t RoundEven(float value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int32_t>(std::nearbyint(value));
}

}  // namespace

std::string CollectionRules::SortName(const GameInfoManager::CardStats& card, bool owned,
                                      Structs::SortCards sort) {
    int32_t key = 0;
    switch (sort) {
        case Structs::SortCards::Arena:
            key = card.idStadiums;
            break;
        case Structs::SortCards::Elixir:
            key = card.costElixir;
            break;
        case Structs::SortCards::Quality:
            return std::string("Card") + (owned ? "_1_" : "_2_") +
                   std::to_string(static_cast<int32_t>(card.cardRarity)) + "_" + Digits(card.idCard, 3);
    }
    // Made to be compared as text: owned cards (_1_) come before the others (_2_), then the key,
    // then the id. The zeros keep 9 ahead of 10. An owned card with id 7 and cost 3 gives
    // "Card_1_03_007" under Elixir.
    return std::string("Card") + (owned ? "_1_" : "_2_") + Digits(key, 2) + "_" + Digits(card.idCard, 3);
}

Structs::SortCards CollectionRules::NextSort(Structs::SortCards sort) {
    switch (sort) {
        case Structs::SortCards::Arena:
            return Structs::SortCards::Elixir;
        case Structs::SortCards::Elixir:
            return Structs::SortCards::Quality;
        case Structs::SortCards::Quality:
            break;
    }
    return Structs::SortCards::Arena;
}

const char* CollectionRules::SortTextKey(Structs::SortCards sort) {
    switch (sort) {
        case Structs::SortCards::Elixir:
            return "InventaryByElixir";
        case Structs::SortCards::Quality:
            return "InventaryByQuality";
        case Structs::SortCards::Arena:
            break;
    }
    return "InventaryByArena";
}

int32_t CollectionRules::ColliderHeight(int32_t ownedCards, int32_t cardsInData, int32_t init,
                                        int32_t rowRest, int32_t rowFounded) {
    const int32_t founded = Rows(ownedCards - 8);
    // With 17 owned of 30 cards, founded is Rows(9) = 3 and rest is Rows(21) - 3 = 3. For init
    // 100, rowRest 50 and rowFounded 60 the height is 100 + 150 + 180 = 430.
    const int32_t rest = Rows(cardsInData - 9) - founded;
    return init + rowRest * rest + rowFounded * founded;
}

int32_t CollectionRules::GetDiferenceStat(float base, float gain) {
    // Both ends are rounded before subtracting, so the shown base plus the shown gain equals the
    // rounded new value. From 10.4 with a gain of 0.4 this is 11 - 10 = 1, where rounding the gain
    // alone would give 0.
    return RoundEven(base + gain) - RoundEven(base);
}

CollectionRules::StatText CollectionRules::UpgradeStat(float base, float gain) {
    StatText out;
    const int32_t shown = RoundEven(base);
    const int32_t d = GetDiferenceStat(base, gain);
    out.text = std::to_string(shown);
    if (d <= 0) return out;
    out.text += kGainOpen + std::to_string(d) + kGainClose;
    out.grows = true;
    out.from = static_cast<float>(shown);
    out.gain = static_cast<float>(d);
    return out;
}

CollectionRules::StatText CollectionRules::UpgradeStatFloat(float base, float gain) {
    StatText out;
    out.text = Fixed(base, 2);
    if (gain <= 0.0f) return out;
    out.text += kGainOpen + Fixed(gain, 2) + kGainClose;
    out.grows = true;
    out.from = base;
    out.gain = gain;
    return out;
}

CollectionRules::StatText CollectionRules::SpellEffect(int32_t idSpell, float amount, float gain,
                                                       bool showGain) {
    const bool withGain = showGain && gain != 0.0f;
    switch (idSpell) {
        case 0:
        case 1:
        case 4:
        case 5:
            if (withGain) return UpgradeStat(std::fabs(amount), std::fabs(gain));
            return {Fixed(std::fabs(amount), 0)};
        case 3:
        case 6:
            // These amounts are fractions shown as whole percentages: 0.35 with a gain of 0.05
            // shows 35 and a gain of 5. Signs are dropped, as in the other cases.
            if (withGain) return UpgradeStat(std::fabs(amount) * 100.0f, std::fabs(gain) * 100.0f);
            return {std::to_string(std::abs(RoundEven(amount * 100.0f)))};
        default:
            if (withGain) return UpgradeStatFloat(std::fabs(amount), std::fabs(gain));
            return {Fixed(std::fabs(amount), 1)};
    }
}

std::string CollectionRules::Fixed(float value, int decimals) {
    char text[48];
    std::snprintf(text, sizeof(text), "%.*f", decimals, static_cast<double>(value));
    return text;
}

std::string CollectionRules::CountText(std::string_view labelName, float value) {
    if (labelName.find("LabEffect") == std::string_view::npos) return Fixed(value, 0);
    std::string text = Fixed(value, 2);
    while (!text.empty() && text.back() == '0') text.pop_back();
    // Trailing zeros are gone by now and the point stopped their removal, so 10.00 has become
    // "10." and ends as "10", while 1.50 ends as "1.5".
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A small negative such as -0.001 prints as "-0.00" and is trimmed to "-0".
    if (text == "-0") text = "0";
    return text;
}
