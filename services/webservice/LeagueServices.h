// The end of a league group ("userFinishLeague.php") and of a season ("userFinishSeason.php") in a
// player's profile: the result is recorded and the player goes on in the next group or season. Both
// answer the profile as it stands afterwards, with its league table.
#pragma once

#include "services/webservice/LeagueStanding.h"
#include "services/webservice/ServiceContext.h"
#include "services/webservice/ServiceTable.h"

namespace webservice {

class LeagueServices {
  public:
    explicit LeagueServices(ServiceContext& context) : context_(context) {}
    void Register(ServiceTable& table);

  private:
    Answer FinishLeague(const Fields& f);
    Answer FinishSeason(const Fields& f);

    ServiceContext& context_;
    LeagueStanding standing_{context_};
};

}  // namespace webservice
