// Randomness for looks only (particles, shakes). It is kept apart from the game-rule generator so that
// an effect can never change what two devices simulate.
#pragma once

#include <cstdint>

namespace engine {

class CosmeticRandom {
  public:
    explicit CosmeticRandom(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
    void Seed(uint64_t seed);

    [[nodiscard]] uint32_t NextUInt();
    // Uniform in [0, 1).
    [[nodiscard]] float Value();
    // Uniform in [lo, hi).
    [[nodiscard]] float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

    // The running engine's generator of cosmetic effects, with the default seed in each new engine;
    // tests reseed it for repeatable looks.
    static CosmeticRandom& Shared();

  private:
    uint64_t state_ = 0;
};

}  // namespace engine
