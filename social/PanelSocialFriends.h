// The friends view of the social screen, with what the quick messages read: the message popup and the
// friend chosen. The view lists no friends.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

class FriendItem;
class PanelMessageFriends;

class PanelSocialFriends : public engine::Component {
  public:
    engine::Ref<PanelMessageFriends> panelMessageFriends;
    engine::Ref<FriendItem> friendItemSelected;
};
