/*
 * Builds the property keys of a match room from a side number, a card position and fixed suffixes.
 * The longer keys are made from the shorter ones, and LobbyKeys gathers them with the fixed names
 * into one list.
 */
#include "protocol/RoomKeys.h"

namespace protocol::roomkeys {

std::string Side(int side) {
    return "p" + std::to_string(side);
}

// The suffix follows the side directly: side 1 with kIdPattern gives "p1idp", which is a different
// key from kIdp1, "idp1".
std::string SideKey(int side, std::string_view suffix) {
    std::string key = Side(side);
    key += suffix;
    return key;
}

std::string CardKey(int side, int position) {
    return Side(side) + "c" + std::to_string(position);
}

// For side 2 and position 7, CardKey gives "p2c7" and this gives "p2c7L". Neither number is
// range-checked.
std::string CardLevelKey(int side, int position) {
    return CardKey(side, position) + "L";
}

const std::vector<std::string>& LobbyKeys() {
    // Built on the first call and shared from then on; initialization of a local static is
    // thread-safe, and the returned reference stays valid until the program ends.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k = {kVsIA,
                                      kIsDev,
                                      kOpponentType,
                                      kCups,
                                      kRating,
                                      kHighStadiums,
                                      kMatchID,
                                      kWaitIA,
                                      kStadium,
                                      kMatchsWins,
                                      SideKey(1, kName),
                                      SideKey(1, kLevel),
                                      SideKey(1, kSideCups),
                                      kMaxGoals,
                                      kNumCaps,
                                      kNormalTurnTime,
                                      kExt1TurnTime,
                                      kExt2TurnTime,
                                      kGameTurns,
                                      kExtendedTurns,
                                      kIdp1,
                                      SideKey(1, kLeague),
                                      SideKey(1, kFlag)};
        // Appends one side's ten appearance keys, so both sides get the same suffixes in the same
        // order.
        const auto looks = [&k](int side) {
            for (const char* suffix : {kIdShape, kIdColorShape, kIdPattern, kIdColorPattern, kIdForeground,
                                       kIdAlignment, kIdKits, kIdKitColor, kFacebook, kIdClub})
                k.push_back(SideKey(side, suffix));
        };
        looks(1);
        k.push_back(kIdp2);
        for (const char* suffix : {kLeague, kName, kFlag, kLevel, kSideCups}) k.push_back(SideKey(2, suffix));
        looks(2);
        for (int side = 1; side <= 2; ++side) {
            // Positions run from 0 to 7. A side's eight card keys come first and then its eight
            // level keys, so the two loops are not interleaved.
            for (int i = 0; i < kDeckCards; ++i) k.push_back(CardKey(side, i));
            for (int i = 0; i < kDeckCards; ++i) k.push_back(CardLevelKey(side, i));
        }
        k.push_back(kInitPos);
        return k;
    }();
    return keys;
}

}  // namespace protocol::roomkeys
