// The league and season topic of the web service: the shipped league definitions ("leaguesInfo.php") and
// season divisions ("seasonsInfo.php"), goals posted to the player's league group ("addGoalsLeague.php"),
// and the end of a league group ("userFinishLeague.php") and of a season ("userFinishSeason.php").
//
// A group's end is taken once: only after its window has closed, with the final place taken from the
// service's own table (the place the game reports is not used). The top positionsUp places go one league
// up, the places above 50 - positionsDown one league down (as the game draws the zones on a table of 50);
// a table shorter than 50 is not filled up, so its last places are in the relegation zone only when they
// lie beyond 50 - positionsDown. A season's end is taken once per season. Both answer the profile as it
// stands afterwards, with its league table; a repeated end answers it unchanged.
#pragma once

#include "services/webservice/LeagueStanding.h"
#include "services/webservice/ServiceContext.h"
#include "services/webservice/ServiceTable.h"

namespace webservice {

class LeagueServices {
  public:
    // The most goals one post may add: more than one match can score.
    static constexpr int64_t kMaxGoalsPerPost = 30;

    explicit LeagueServices(ServiceContext& context) : context_(context) {}
    void Register(ServiceTable& table);

  private:
    Answer LeaguesInfo();
    Answer SeasonsInfo();
    Answer AddGoals(const Fields& f);
    Answer FinishLeague(const Fields& f);
    Answer FinishSeason(const Fields& f);

    ServiceContext& context_;
    LeagueStanding standing_{context_};
};

}  // namespace webservice
