// The short record of one player in ranking, friend and club member lists.
#pragma once

#include <cstdint>
#include <string>

#include "core/Structs.h"
#include "platform/Json.h"

// A plain value type whose numbers start at zero and whose role starts at None, so a fresh record
// is fully defined before it is filled.
class PlayerBasicInfo {
  public:
    int32_t idPlayer = 0;
    int32_t position = 0;
    std::string playerName;
    std::string idFacebook;
    int32_t cups = 0;
    int32_t idClub = 0;
    int32_t idShape = 0;
    int32_t idColorShape = 0;
    int32_t idPattern = 0;
    int32_t idColorPattern = 0;
    int32_t idForeground = 0;
    Structs::ClubRoles clubRole = Structs::ClubRoles::None;
    int32_t league = 0;
    int32_t division = 0;
    int32_t donations = 0;
    int32_t maxStadium = 0;
    int32_t idFlag = 0;
};
// Names all seventeen members for the JSON mapping; a member added to the class has to be added
// here as well to take part.
KV_JSON_FIELDS(PlayerBasicInfo, idPlayer, position, playerName, idFacebook, cups, idClub, idShape,
               idColorShape, idPattern, idColorPattern, idForeground, clubRole, league, division, donations,
               maxStadium, idFlag)
