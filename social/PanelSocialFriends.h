// The friends view of the social screen. So far only what the quick messages read: the message popup and
// the friend chosen.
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
