// The club topic of the web service: the club tables (ClubStore) and, for now, the one service the chat
// service calls, "chatRecord.php". The chat service puts to it every club channel subscription and every
// record published on a club channel before anyone hears it:
//
//   key       the key shared with the chat service ("webservice.chatForwardKey"); any other is refused
//   action    "subscribe" or "record"
//   channel   "Club"+id or "C_Internal"+id
//   idPlayer  the user id of the chat connection (a player id)
//   record    (records) the club record's JSON as published
//
// A subscription is answered {"member":true|false}. A record is checked (the sender is a member of the
// club, except a join request from a player in no club; each kind only on its channel; the names and roles
// of kinds 0, 1, 3 and 4 from the member table), numbered by the club's counter and dated, a join request
// (kind 4) or card request (kind 10) is stored with it, all in one transaction; the answer is the record
// as members receive it. Refusals: 403 (wrong key, not allowed), 400 (an unreadable record).
#pragma once

#include <string>

#include "services/webservice/ClubStore.h"
#include "services/webservice/ServiceContext.h"
#include "services/webservice/ServiceTable.h"

namespace webservice {

class ClubServices {
  public:
    explicit ClubServices(ServiceContext& context);
    void Register(ServiceTable& table);
    [[nodiscard]] ClubStore& clubs() { return clubs_; }

  private:
    Answer ChatRecord(const Fields& f);
    Answer Subscribe(int64_t idPlayer, int64_t idClub);
    Answer Record(int64_t idPlayer, int64_t idClub, bool internal, const std::string& text);

    ServiceContext& context_;
    ClubStore clubs_;
    std::string key_;
};

}  // namespace webservice
