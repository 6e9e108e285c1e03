// The bot controller of a bot match, holding its attacker and its emotes.
#pragma once

#include "bot/IAExpressions.h"
#include "bot/IAOfensive.h"
#include "engine/Component.h"

class IABehaviour : public engine::Component {
  public:
    IAOfensive iaOfensive;
    IAExpressions iaExpressions;
};
