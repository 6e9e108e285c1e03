// One friend of the friends list. So far only the friend's short record, which the quick messages read.
#pragma once

#include "core/PlayerBasicInfo.h"
#include "engine/Component.h"

class FriendItem : public engine::Component {
  public:
    PlayerBasicInfo playerBasic;
};
