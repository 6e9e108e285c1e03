// The services the game asks before anything else: the version record with the start-up configuration
// ("gameInfoURL.php"), the server clock ("getTime.php"), the shipped game data ("gameInfo.php") and the
// chest table ("chestsInfo.php") and the content packs of the later stadiums ("bundles/characters",
// "bundles/stadiums"), whose hashes the version record carries.
#pragma once

#include "services/webservice/ServiceContext.h"
#include "services/webservice/ServiceTable.h"

namespace webservice {

class VersionServices {
  public:
    explicit VersionServices(ServiceContext& context) : context_(context) {}
    void Register(ServiceTable& table);
    // A content pack as it is: its text, or 404.
    [[nodiscard]] Answer ContentPack(std::string_view name);

  private:
    Answer VersionInfo(const Fields& f);
    Answer Time();
    Answer GameInfo();
    Answer ChestsInfo();

    ServiceContext& context_;
};

}  // namespace webservice
