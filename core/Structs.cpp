/*
 * Converts enumeration values into the texts the game uses as names and keys, picks the rarity
 * colours and fills the kit colour table. Every ToString overload casts its value to a number and
 * hands it to NameFrom with its own table, so the order of a table has to follow the numbers of
 * its enumeration. CreateKitColors rebuilds the shared listKitColors through AddKitColor, and the
 * order of those calls decides the kit colour ids. Until it has run, the list is empty and has no
 * entry for an id.
 */
#include "core/Structs.h"

#include <array>

namespace {

// Name of value v in a table of member names indexed by number; the number as text when there is none.
template <size_t N>
std::string NameFrom(const std::array<const char*, N>& names, int32_t v) {
    if (v >= 0 && static_cast<size_t>(v) < N) return names[static_cast<size_t>(v)];
    // Reached for numbers below zero or past the end of the table: with the four rarities, 2 gives
    // "Epic", while 4 gives "4" and -1 gives "-1".
    return std::to_string(v);
}

}  // namespace

std::string Structs::ToString(CardRarity v) {
    // The declared size has to equal the number of names: with a larger size the remaining entries
    // would be null pointers, and building a std::string from one is undefined behaviour.
    static constexpr std::array<const char*, 4> names = {"Common", "Rare", "Epic", "Legendary"};
    return NameFrom(names, static_cast<int32_t>(v));
}

std::string Structs::ToString(CapSize v) {
    static constexpr std::array<const char*, 3> names = {"Small", "Medium", "Big"};
    return NameFrom(names, static_cast<int32_t>(v));
}

std::string Structs::ToString(Affect v) {
    static constexpr std::array<const char*, 3> names = {"Friends", "Enemy", "Both"};
    return NameFrom(names, static_cast<int32_t>(v));
}

std::string Structs::ToString(ClubType v) {
    static constexpr std::array<const char*, 3> names = {"Open", "OnlyInvitation", "Private"};
    return NameFrom(names, static_cast<int32_t>(v));
}

std::string Structs::ToString(AlteredStates v) {
    static constexpr std::array<const char*, 7> names = {"None",      "Asleep",  "Confused", "Poisoned",
                                                         "Exhausted", "Stunned", "Sacred"};
    return NameFrom(names, static_cast<int32_t>(v));
}

std::string Structs::ToString(ChestType v) {
    static constexpr std::array<const char*, 9> names = {
        "Free", "Silver", "Gold", "Goals", "Magic", "Gigantic", "SuperMagic", "Season", "Legendary"};
    return NameFrom(names, static_cast<int32_t>(v));
}

std::string Structs::ToString(MainScreens v) {
    static constexpr std::array<const char*, 5> names = {"tienda", "cartas", "partidas", "chat", "eventos"};
    return NameFrom(names, static_cast<int32_t>(v));
}

std::string Structs::ToString(ButtonSelectDeck v) {
    static constexpr std::array<const char*, 4> names = {"cartas_mazo", "cartas_escudo", "cartas_equipacion",
                                                         "cartas_emoji"};
    return NameFrom(names, static_cast<int32_t>(v));
}

std::string Structs::ToString(Arenas v) {
    static constexpr std::array<const char*, 6> names = {"Tutorial", "Arena1", "Arena2",
                                                         "Arena3",   "Arena4", "Arena5"};
    return NameFrom(names, static_cast<int32_t>(v));
}

std::string Structs::ToString(VideoType v) {
    static constexpr std::array<const char*, 9> names = {"cardShop",    "refreshGoalSafe", "reduceTime",
                                                         "upgradeSafe", "changeCard",      "factorCoins",
                                                         "refreshShop", "recoverCups",     "openSilver"};
    return NameFrom(names, static_cast<int32_t>(v));
}

std::string Structs::ToString(SpriteButtonColor v) {
    // "Spr_Button_Red" has a second underscore that the other four lack. The texts are sprite
    // names, so evening out the spelling would ask for a different sprite.
    static constexpr std::array<const char*, 5> names = {
        "Spr_ButtonGreen", "Spr_ButtonBlue", "Spr_ButtonOrange", "Spr_Button_Red", "Spr_ButtonYellow"};
    return NameFrom(names, static_cast<int32_t>(v));
}

engine::Color Structs::GetColorRarity(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Rare:
            return colorRare;
        case CardRarity::Epic:
            return colorEpic;
        case CardRarity::Legendary:
            return colorLegendary;
        // Common and any number without a member both end here, so a rarity of 7 gets the common
        // grey, although ToString gives "7" for it.
        default:
            return colorCommon;
    }
}

engine::Color Structs::GetColorLightRarity(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Rare:
            return colorRareLight;
        case CardRarity::Epic:
            return colorEpicLight;
        case CardRarity::Legendary:
            return colorLegendaryLight;
        default:
            return colorCommonLight;
    }
}

void Structs::CreateKitColors() {
    // Emptying the list first makes a repeated call end with the same 20 entries, ids 0 to 19,
    // instead of appending a second set as ids 20 to 39.
    listKitColors = {};
    AddKitColor("#1191d4", "#dae4e4", "#dae4e4");
    AddKitColor("#cb1616", "#dae4e4", "#dae4e4");
    AddKitColor("#c25f0f", "#dae4e4", "#dae4e4");
    AddKitColor("#d4bb11", "#dae4e4", "#dae4e4");
    AddKitColor("#5ad411", "#dae4e4", "#dae4e4");
    AddKitColor("#11d4b2", "#dae4e4", "#dae4e4");
    AddKitColor("#1627a7", "#dae4e4", "#dae4e4");
    AddKitColor("#6416a7", "#dae4e4", "#dae4e4");
    AddKitColor("#c2009b", "#dae4e4", "#dae4e4");
    AddKitColor("#e294e5", "#dae4e4", "#dae4e4");
    AddKitColor("#7b0000", "#dae4e4", "#dae4e4");
    AddKitColor("#171717", "#dae4e4", "#dae4e4");
    // Ids 0 to 11 above differ only in their first colour. This is id 12, the one kit whose three
    // colours all differ; a row inserted above it would move every later id.
    AddKitColor("#ebf0f0", "#ef2f0e", "#1e587f");
    AddKitColor("#910307", "#053482", "#053482");
    AddKitColor("#fef7ff", "#7f10b8", "#fef7ff");
    AddKitColor("#ffffff", "#15b200", "#15b200");
    AddKitColor("#ff5a00", "#000000", "#000000");
    AddKitColor("#ffc000", "#0000f4", "#ffc000");
    AddKitColor("#ff0078", "#4b0023", "#ff0078");
    AddKitColor("#080808", "#ffffff", "#080808");
}

// The new kit's id is the size of the list before the call, so a call made after CreateKitColors
// has filled the 20 standard kits adds id 20.
void Structs::AddKitColor(std::string_view color1, std::string_view color2, std::string_view color3) {
    listKitColors.push_back(KitColor{CorvathUtils::HexToColor(color1), CorvathUtils::HexToColor(color2),
                                     CorvathUtils::HexToColor(color3)});
}
