// The cup rankings of the web service ("getRanking.php", plain form fields idplayer, idflag and
// rankSelected: League 0, Global 1, Locale 2, Club 3): the active players by cups ("rankGlobal"), those
// of the player's own country ("rankLocale", by the flag the service has stored for the player; the flag
// the request names must be a flag number but does not choose the country), and the clubs by their total
// cups ("rankClubs", whose rows carry the club's id in idPlayer). Each list holds at most kRows rows; other
// players' rows carry no account ids. The league tab asks for nothing and is answered with no list.
#pragma once

#include <cstddef>

#include "services/webservice/ClubServices.h"
#include "services/webservice/ServiceContext.h"
#include "services/webservice/ServiceTable.h"

namespace webservice {

class RankingServices {
  public:
    static constexpr size_t kRows = 100;

    RankingServices(ServiceContext& context, ClubServices& clubs) : context_(context), clubs_(clubs) {}
    void Register(ServiceTable& table);

  private:
    Answer GetRanking(const Fields& f);
    [[nodiscard]] platform::Json PlayerRows(int64_t idPlayer, const platform::Json& own, int64_t idFlag);
    [[nodiscard]] platform::Json ClubRows();

    ServiceContext& context_;
    ClubServices& clubs_;
};

}  // namespace webservice
