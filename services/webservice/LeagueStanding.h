// What the profile answers carry of leagues and seasons. A player in the leagues is in a league group: a
// table of up to 50 players of its league for a window of leagueDays, joined at its first profile answer
// without one and again after it has taken a group's result. A player in a division plays the running
// season; seasons of seasonDays follow each other from kSeasonEpoch. The profile keeps the group's id and
// league and the season's number and end; the table is made from the store for each answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Json.h"
#include "services/webservice/ServiceContext.h"
#include "services/webservice/ServiceRequest.h"

namespace webservice {

class LeagueStanding {
  public:
    static constexpr int64_t kLeagueLevel = 3;
    static constexpr int64_t kGroupSize = 50;
    static constexpr const char* kSeasonEpoch = "2024-01-01 00:00:00";

    explicit LeagueStanding(ServiceContext& context) : context_(context) {}

    // The profile is due a league group (in the leagues without a group it has not finished, or with the
    // profile naming another group) or a season (in a division without one). A player is in the leagues
    // from level 3 on, and whenever the game asks for its league refresh (which it does from level 3 on,
    // possibly before its save of the new level has arrived).
    [[nodiscard]] bool Due(int64_t id, const platform::Json& profile, bool leagueRefresh);
    // Inside a ChangePlayer: joins what the profile is due and writes the group's id and league and the
    // season's number and end into it; the answer to give when the store fails.
    [[nodiscard]] std::optional<Answer> JoinWhereDue(int64_t id, platform::Json& profile, bool leagueRefresh);
    // Adds the league table of the player's group to a profile answer ("leaguePositions"); outside a
    // group the answer carries none and the game keeps its own empty table. Other players' rows carry no
    // account ids.
    void AddTable(int64_t id, platform::Json& profile);

    struct Season {
        int64_t number = 0;
        std::string finish;
    };
    // The season running now: its number and its end.
    [[nodiscard]] Season RunningSeason() const;

  private:
    [[nodiscard]] static bool InLeagues(const platform::Json& profile, bool leagueRefresh);

    ServiceContext& context_;
};

}  // namespace webservice
