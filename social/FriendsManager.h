// The friend list the game's web service knows for the player ("friendsInfo.php"), as basic player
// records; the friends tab adds the social-network friends it finds one by one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/PlayerBasicInfo.h"
#include "core/WebRequestDirector.h"
#include "engine/Component.h"

class FriendsManager : public engine::Component {
  public:
    std::vector<PlayerBasicInfo> friends;
    bool IsFriendsLoaded = false;

    // Registers itself in the game manager when it starts.
    void Start() override;

    // Asks the web service for the player's friends; unreadable answers are asked again, the eighth in a
    // row ends in the disconnection message "friendsInfo:1".
    void LoadFriendsInfo();
    // Overwrites the list from a JSON text {"friends": [...]} and tells the hub.
    bool LoadFriends(std::string_view json);
    void DeleteFriend(int32_t id);
    void AddFacebookFriend(const PlayerBasicInfo& playerBasic);
    void SaveFriend(const std::string& facebook);
    void RemoveAllFriends();

  private:
    // One counter for the manager's three calls.
    ContentRetry numTrys;
};
