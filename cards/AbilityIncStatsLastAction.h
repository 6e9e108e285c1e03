// Only counts its actions: it has no effect of its own.
#pragma once

#include "cards/AbilityBase.h"

namespace engine {
class ParticleSystem;
}

class AbilityIncStatsLastAction : public AbilityBase {
  public:
    engine::ParticleSystem* particleInit = nullptr;
    engine::ParticleSystem* particleIdle = nullptr;
};
