// The club topic of the web service: the club tables (ClubStore), the nine club services of the game and
// "chatRecord.php", which the chat service calls.
//
// The club services take the enciphered form field "info" and answer enciphered JSON. Their requests name
// the player acted on, never who acts (a promotion names only the member and the new role), so who acts
// cannot be checked; what each service checks is what its request names:
//   playersClub.php     {idplayers, idclubs}: the club's members as enciphered PlayerBasicInfo texts
//   joinClub.php        {idplayers, idclubs}: a player in no club into an open club with the service's cups
//                       at least minCups, or into a club on request with an open request of the player
//                       (consumed); code 1 when the club has 50 members
//   leaveClub.php       {idplayers, idclubs}: a member out; code 2 for a President with other members; the
//                       last member closes the club
//   searchClubs.php     {idPlayer, clubName, idubication, fromMembers, untilMembers, minCups, myCups, myClub,
//                       canJoin}: at most 50 clubs, the name matched as typed; canJoin by the service's cups
//   modifyClub.php      {idplayer, club}: idclubs -1 creates (a player in no club, 100 gems charged here;
//                       the answer is the profile), else a change by that club's President or Vicepresident
//   changeRole.php      {idplayers, role}: a member's role within 1..4; a new President makes the old one
//                       Vicepresident, and the President's own role changes only that way
//   kickPlayer.php      {idplayers, idclubs}: a member of that club who is not its President out
//   getDonations.php    {idplayers, idclubs}: a member's view of the club's open card requests
//   removeClubRequest.php {id, idplayer, idclub}: that club's open request of that player closed
//   addDonation.php     {id, idplayers, amount}: a member other than the asker gives amount cards to an open
//                       card request of its own club, never beyond the request's maximum
//   updateDonationCompleted.php {idchat, amount}: the asker's device put amount more of the received cards
//                       into its collection; completed never beyond received
//   cancelDonation.php  {idchat}: the card request closed (a closed one stays closed)
// The card request's received and completed counts are the service's own: getDonations answers them as
// cardsreceived and cardscompleted, and the asker's cards are credited from them.
// The answers of joinClub, leaveClub, changeRole, kickPlayer, a club change and the three donation
// services are ResponseCode
// {code, message}. Refusals: 400 (malformed), 404 (unknown player or club), 403 (not allowed).
// current_club, current_club_role and the club in clubManager are written by these services alone (a
// profile save skips them). totalCups is the service's: the members' cups, counted again on each load.
//
// The chat service puts to it every club channel subscription and every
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
// of kinds 0, 1, 3 and 4 from the member table, a join notice keeping a name of a member), numbered by the club's counter and dated, a join request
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
    // A player's short record (PlayerBasicInfo) as member, friend and ranking rows read it, with the crest
    // parts of the club's details.
    [[nodiscard]] static platform::Json BasicInfo(int64_t idPlayer, const platform::Json& profile,
                                                  int64_t idClub, int64_t role,
                                                  const platform::Json& clubDetails,
                                                  std::string_view idFacebook);

  private:
    Answer PlayersClub(const Fields& f);
    Answer JoinClub(const Fields& f);
    Answer LeaveClub(const Fields& f);
    Answer SearchClubs(const Fields& f);
    Answer ModifyClub(const Fields& f);
    Answer ChangeRole(const Fields& f);
    Answer KickPlayer(const Fields& f);
    Answer GetDonations(const Fields& f);
    Answer RemoveClubRequest(const Fields& f);
    Answer AddDonation(const Fields& f);
    Answer UpdateDonationCompleted(const Fields& f);
    Answer CancelDonation(const Fields& f);
    // The club record as the game reads it.
    [[nodiscard]] platform::Json ClubJson(const ClubStore::Club& club) const;
    [[nodiscard]] Answer Code(int code, std::string_view message) const;
    // Takes a member of that club out of it (members, totals, profile; the last member closes the club):
    // a President never by a kick, and by leaving only as the last member (code 2 otherwise).
    [[nodiscard]] std::optional<Answer> TakeOut(std::string_view service, int64_t idPlayer, int64_t idClub,
                                                bool leaving);

    Answer ChatRecord(const Fields& f);
    Answer Subscribe(int64_t idPlayer, int64_t idClub);
    Answer Record(int64_t idPlayer, int64_t idClub, bool internal, const std::string& text);

    ServiceContext& context_;
    ClubStore clubs_;
    std::string key_;
};

}  // namespace webservice
