// The friends topic of the web service: "friendsInfo.php" {idPlayer} answers the player's friend list
// enciphered, {"friends": [...basic player records]}. The service keeps no friend links, so the list is
// empty for every known player. Refusals: 400 (no player id), 404 (an unknown player).
#pragma once

#include "services/webservice/ServiceContext.h"
#include "services/webservice/ServiceTable.h"

namespace webservice {

class FriendServices {
  public:
    explicit FriendServices(ServiceContext& context) : context_(context) {}
    void Register(ServiceTable& table);

  private:
    Answer FriendsInfo(const Fields& f);

    ServiceContext& context_;
};

}  // namespace webservice
