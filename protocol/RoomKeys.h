// The custom property keys of a match room, as the game writes them and the room service's match
// authority reads them: the creator's room settings, each side's keys ("p1" or "p2" followed by a
// suffix) with its deck ("p1c0" a card id, "p1c0L" its level) and the initial state both devices write.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace protocol::roomkeys {

// The room settings the creator writes.
inline constexpr const char* kVsIA = "vsIA";
inline constexpr const char* kIsDev = "isDev";
inline constexpr const char* kOpponentType = "C0";
inline constexpr const char* kCups = "C1";
inline constexpr const char* kRating = "C2";
inline constexpr const char* kHighStadiums = "C4";
inline constexpr const char* kMatchID = "matchID";
inline constexpr const char* kWaitIA = "waitIA";
inline constexpr const char* kStadium = "std";
inline constexpr const char* kMatchsWins = "matchsWins";
inline constexpr const char* kMaxGoals = "maxGoals";
inline constexpr const char* kNumCaps = "numCaps";
inline constexpr const char* kNormalTurnTime = "normalTurnTime";
inline constexpr const char* kExt1TurnTime = "ext1TurnTime";
inline constexpr const char* kExt2TurnTime = "ext2TurnTime";
inline constexpr const char* kGameTurns = "gameTurns";
inline constexpr const char* kExtendedTurns = "extendedTurns";
// The two players' ids.
inline constexpr const char* kIdp1 = "idp1";
inline constexpr const char* kIdp2 = "idp2";
// The initial state of the pitch, written by both devices.
inline constexpr const char* kInitPos = "initPos";

// The suffixes of a side's keys.
inline constexpr const char* kName = "name";
inline constexpr const char* kLevel = "lvl";
inline constexpr const char* kSideCups = "cups";
inline constexpr const char* kLeague = "league";
inline constexpr const char* kFlag = "flag";
inline constexpr const char* kIdShape = "ids";
inline constexpr const char* kIdColorShape = "idcs";
inline constexpr const char* kIdPattern = "idp";
inline constexpr const char* kIdColorPattern = "idcp";
inline constexpr const char* kIdForeground = "idf";
inline constexpr const char* kIdAlignment = "ida";
inline constexpr const char* kIdKits = "idk";
inline constexpr const char* kIdKitColor = "idkc";
inline constexpr const char* kFacebook = "fb";
inline constexpr const char* kIdClub = "idclub";

// The cards of a deck.
inline constexpr int kDeckCards = 8;

// "p1" or "p2".
[[nodiscard]] std::string Side(int side);
// A side's key: Side(side) followed by the suffix ("p2name").
[[nodiscard]] std::string SideKey(int side, std::string_view suffix);
// A side's card at a deck position ("p1c3") and its level ("p1c3L").
[[nodiscard]] std::string CardKey(int side, int position);
[[nodiscard]] std::string CardLevelKey(int side, int position);

// Every key the lobby shows: the creator's, the joiner's, both sides' deck keys and the initial state.
[[nodiscard]] const std::vector<std::string>& LobbyKeys();

}  // namespace protocol::roomkeys
