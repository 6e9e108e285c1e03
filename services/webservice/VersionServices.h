// The services the game asks before anything else: the version record with the start-up configuration
// ("gameInfoURL.php"), the server clock ("getTime.php") and the shipped game data ("gameInfo.php").
#pragma once

#include "services/webservice/ServiceContext.h"
#include "services/webservice/ServiceTable.h"

namespace webservice {

class VersionServices {
  public:
    explicit VersionServices(ServiceContext& context) : context_(context) {}
    void Register(ServiceTable& table);

  private:
    Answer VersionInfo(const Fields& f);
    Answer Time();
    Answer GameInfo();

    ServiceContext& context_;
};

}  // namespace webservice
