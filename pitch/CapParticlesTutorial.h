// The particle effects of a tutorial cap: the playable and defensable auras show whatever the match state.
#pragma once

#include "pitch/CapParticles.h"

class CapParticlesTutorial : public CapParticles {
  public:
    void DoPlayable() override {
        StopAuras();
        ShowAura(particlesPlayable, Aura::Playable);
    }
    void DoDefensable() override {
        StopAuras();
        ShowAura(particlesDefensable, Aura::Defensable);
    }
};
