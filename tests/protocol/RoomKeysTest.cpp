/*
 * Pins the names of the room properties: the full list shown to the lobby, and the keys put
 * together from a side, a name and a card number. The expected texts are written out and not taken
 * from the constants, so a changed constant shows up as a failure.
 */
#include "protocol/RoomKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace keys = protocol::roomkeys;

// The lobby's key list is sent as it stands when a room is made: its texts and order are the contract.
TEST(RoomKeys, LobbyKeysAreTheRoomsVisibleKeysInOrder) {
    // The two sides are not laid out alike: p1's name, level and cups stand early in the list,
    // before idp1, while p2's follow idp2. Sorting or generating these entries would break the
    // order.
    std::vector<std::string> expected = {"vsIA",         "isDev",        "C0",        "C1",
                                         "C2",           "C4",           "matchID",   "waitIA",
                                         "std",          "matchsWins",   "p1name",    "p1lvl",
                                         "p1cups",       "maxGoals",     "numCaps",   "normalTurnTime",
                                         "ext1TurnTime", "ext2TurnTime", "gameTurns", "extendedTurns",
                                         "idp1",         "p1league",     "p1flag",    "p1ids",
                                         "p1idcs",       "p1idp",        "p1idcp",    "p1idf",
                                         "p1ida",        "p1idk",        "p1idkc",    "p1fb",
                                         "p1idclub",     "idp2",         "p2league",  "p2name",
                                         "p2flag",       "p2lvl",        "p2cups",    "p2ids",
                                         "p2idcs",       "p2idp",        "p2idcp",    "p2idf",
                                         "p2ida",        "p2idk",        "p2idkc",    "p2fb",
                                         "p2idclub"};
    for (const char* side : {"p1", "p2"}) {
        // For each side the eight card keys come first and then their eight levels, p1c0 to p1c7
        // before p1c0L to p1c7L, not in pairs.
        for (int i = 0; i < 8; ++i) expected.push_back(side + std::string("c") + std::to_string(i));
        for (int i = 0; i < 8; ++i) expected.push_back(side + std::string("c") + std::to_string(i) + "L");
    }
    expected.push_back("initPos");
    EXPECT_EQ(keys::LobbyKeys(), expected);
}

TEST(RoomKeys, SideAndCardKeys) {
    EXPECT_EQ(keys::SideKey(2, keys::kName), "p2name");
    EXPECT_EQ(keys::SideKey(1, keys::kIdKitColor), "p1idkc");
    // Card numbers start at 0, so 7 is the last of the eight.
    EXPECT_EQ(keys::CardKey(1, 7), "p1c7");
    EXPECT_EQ(keys::CardLevelKey(2, 0), "p2c0L");
}

}  // namespace
