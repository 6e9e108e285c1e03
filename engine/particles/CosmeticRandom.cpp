/*
 * Mixes a 64-bit counter into repeatable pseudo-random numbers, one engine-wide generator being
 * available through Shared.
 */
#include "engine/particles/CosmeticRandom.h"

#include "engine/Engine.h"

namespace engine {

void CosmeticRandom::Seed(uint64_t seed) {
    state_ = seed;
}

uint32_t CosmeticRandom::NextUInt() {
    // splitmix64: small, fast and good enough for looks.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

float CosmeticRandom::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216, still below
    // 1.
    return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f);
}

CosmeticRandom& CosmeticRandom::Shared() {
    return Engine::Get().State<CosmeticRandom>();
}

}  // namespace engine
