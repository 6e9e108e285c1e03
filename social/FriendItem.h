// One friend of the friends list, with the friend's short record, which the quick messages read. Not
// built: its drawing.
#pragma once

#include "core/PlayerBasicInfo.h"
#include "engine/Component.h"

class FriendItem : public engine::Component {
  public:
    PlayerBasicInfo playerBasic;
};
