// Elixir, `amount` with its fraction dropped, moves from the other side to the target's side (each side
// kept within 0..10, so a side short of elixir loses less than the other gains).
#pragma once

#include "cards/AbilityBase.h"

class AbilityStealElixir : public AbilityBase {
  public:
    void DoAction(CapController* cap) override;
};
