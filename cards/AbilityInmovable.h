// The owner cannot be moved for `amount` turns (rounded, halves to even): its body is kinematic, so hits
// pass it by. It is let go for its own shot and defence move and frozen again where it stops, and freed for
// good once the turns have run out; every end of turn of either side counts. The match state carries the
// turns left.
#pragma once

#include "cards/AbilityBase.h"

class AbilityInmovable : public AbilityBase {
  public:
    engine::Ref<FXSettings> particleAbility;
    bool isActive = false;
    int32_t turnsLeft = 0;

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void DoAction(CapController* cap) override;
    void FinishAbility() override { OnShot(); }

    // Freezes the owner, unless it is frozen already or no turn is left.
    void DoInmovable();
    // Lets the owner move (its shot, its defence move, the end of the ability); it stays counted as frozen.
    void OnShot();
    // A reposition moves the owner: let go and no longer frozen.
    void OnReposition();
    // The owner came to rest: frozen again while turns are left.
    void DoStopPlayer();
    // One end of turn of either side.
    void EndTurn();
    // The match state's turns left: frozen while some are left, free otherwise.
    void ForceTurns(int32_t turns);
};
