// A turn time bar of the match screen. Only its exit exists: the entry near the end of a turn, the fill
// and the countdown are not built.
#pragma once

#include "engine/Component.h"

class TurnTimeBar : public engine::Component {
  public:
    // Stops the bar, shrinks it away over 0.5 s and posts "Game_TiempoFinal_Stop".
    void Out();
    void Cancel() { StopAllRoutines(); }
};
