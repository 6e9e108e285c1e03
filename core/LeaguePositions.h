// The league table of the player's league group, kept inside the profile.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/CorvathUtils.h"
#include "platform/Json.h"

struct LeaguePosition {
    int32_t position = 0;
    int32_t idplayers = 0;
    std::string nickName;
    std::string idFB;
    int32_t idflag = 0;
    int32_t goals = 0;
};
KV_JSON_FIELDS(LeaguePosition, position, idplayers, nickName, idFB, idflag, goals)

class LeaguePositions {
  public:
    // The payload of a goals post ("addGoalsLeague.php"): the league group as its 64-bit number in decimal.
    struct RequestGoals {
        int32_t idplayer = 0;
        std::string idleaguesgames;
        int32_t goals = 0;
    };

    // A table without a league: start and finish at the device's local time now.
    LeaguePositions();

    int32_t idLeagues = -1;
    std::string start;   // "yyyy-MM-dd HH:mm:ss"
    std::string finish;  // "yyyy-MM-dd HH:mm:ss"
    std::vector<LeaguePosition> listPositions;
    int32_t currentPositionID = 0;
    int32_t lastPositionID = -1;

    // Parsed copies of start and finish (not serialised); empty when a text does not parse.
    std::optional<CorvathUtils::DateTime> startDateTime;
    std::optional<CorvathUtils::DateTime> finishDateTime;

    // The player is in a league whose window closed before the server clock's now (an end that does not
    // parse never closes).
    [[nodiscard]] bool LeagueFinished() const;
    // The player's row, or a row at position 40 when currentPositionID is outside the table.
    [[nodiscard]] LeaguePosition GetCurrentLeaguePosition() const;
    // The index of the first row of ownPlayerId; -1 when the table has no row of the player, so that
    // another player's row is never taken for the player's. lastPositionID follows once.
    void UpdateCurrentPosition(int32_t ownPlayerId);
    // The goals the player scored in a match against another player or a forced bot; posted only while
    // the profile is online, in a league and the league has not finished.
    void AddGoals(int32_t amount);
    // The post itself; its answer reloads the league table.
    void SaveGoalsLeague(int32_t amount);
    void UpdateFinish();

    [[nodiscard]] static std::string LocalTimeNow();
};
KV_JSON_FIELDS(LeaguePositions::RequestGoals, idplayer, idleaguesgames, goals)
KV_JSON_FIELDS(LeaguePositions, idLeagues, start, finish, listPositions, currentPositionID, lastPositionID)
