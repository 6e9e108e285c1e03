// The friends topic of the web service. The game's requests name the player by id only (no credentials),
// so what is checked is that the ids are well formed, that the players exist and that a request fits
// that player's own record.
//
//   friendsInfo.php     {idPlayer}: the player's friends, enciphered {"friends": [PlayerBasicInfo]}
//   loadPlayerBasic.php {idFacebook}: the PlayerBasicInfo of the player holding that social-network
//                       account, enciphered; an empty answer when no player holds it
//   saveFriend.php      {idPlayer, idFacebook}: the holder of that account becomes a friend of the player
//   removeFriends.php   {idPlayer}: the player's friends are all removed
//   disableFBMain.php   {idPlayer, facebook}: the player becomes the main holder of that account and the
//                       other profiles of the account conflict stop being it; only for a player whose
//                       own record holds the account, within a conflict "checkID.php" found about it
//
// Refusals: 400 (a malformed id), 404 (an unknown player or account), 403 (an account that is the
// player's own in saveFriend; no conflict or not the player's account in disableFBMain).
#pragma once

#include <cstdint>
#include <optional>

#include "platform/Json.h"
#include "services/webservice/ServiceContext.h"
#include "services/webservice/ServiceTable.h"

namespace webservice {

class ClubServices;
class ProfileServices;

class FriendServices {
  public:
    FriendServices(ServiceContext& context, ProfileServices& profiles, ClubServices& clubs)
        : context_(context), profiles_(profiles), clubs_(clubs) {}
    void Register(ServiceTable& table);

  private:
    Answer FriendsInfo(const Fields& f);
    Answer LoadPlayerBasic(const Fields& f);
    Answer SaveFriend(const Fields& f);
    Answer RemoveFriends(const Fields& f);
    Answer DisableFBMain(const Fields& f);
    // The player's short record with its club's crest; nothing for an unknown player. Under the store
    // lock.
    [[nodiscard]] std::optional<platform::Json> Basic(int64_t idPlayer);

    ServiceContext& context_;
    ProfileServices& profiles_;
    ClubServices& clubs_;
};

}  // namespace webservice
