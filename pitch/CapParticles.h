// The auras and shot effects of a cap. Only the choices the controller makes exist so far, kept as the
// aura shown; the effects issue plays them.
#pragma once

#include "engine/Component.h"

class CapController;

class CapParticles : public engine::Component {
  public:
    enum class Aura { None, Playable, TurnEnemy, Defensable, Selectable };

    void Setup(CapController* cap) { capController_ = cap; }
    void DoPlayable() { aura = Aura::Playable; }
    void DoTurnEnemy() { aura = Aura::TurnEnemy; }
    void DoDefensable() { aura = Aura::Defensable; }
    void DoSelectable() { aura = Aura::Selectable; }
    void StopAuras() { aura = Aura::None; }
    // Hides the defence arrow.
    void DoDefense() { defenseArrow = false; }
    void DoShot() { ++shots; }
    void Stop() { aura = Aura::None; }

    Aura aura = Aura::None;
    bool defenseArrow = false;
    int shots = 0;

  private:
    CapController* capController_ = nullptr;
};
