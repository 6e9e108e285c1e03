// The goals chest of the match tab, which fills with the player's goals. Only what the match tab and the
// resource fly-in call exists so far: the goals it shows, which lag behind the profile's count until the
// goals have flown in, and the pulse of each arrival.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/tween/Tween.h"

class GoalChest : public engine::Component {
  public:
    int32_t goalsShowed = 0;

    // Shows the profile's goals.
    void Setup();
    // One goal arrived in the fly-in.
    void AddGoal();
    // A small punch when a goal arrives.
    void TweenButton();

  private:
    engine::Tween punch_;
};
