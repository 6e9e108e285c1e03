// The end of a league group ("userFinishLeague.php") and of a season ("userFinishSeason.php") in a
// player's profile; both answer the profile as it stands afterwards.
#pragma once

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
};

}  // namespace webservice
