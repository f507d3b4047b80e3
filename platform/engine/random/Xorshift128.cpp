/*
 * Expands a 64-bit seed into four 32-bit state words and draws bounded integers from the stream,
 * keeping the state away from all zeros, which the generator could never leave.
 */
#include "engine/random/Xorshift128.h"

namespace engine {

namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void Xorshift128::Seed(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = SplitMix64(x), b = SplitMix64(x);
    state_ = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
              static_cast<uint32_t>(b >> 32)};
    if (state_ == State{}) state_.s0 = 1;
}

void Xorshift128::SetState(const State& s) {
    if (s == State{}) {
        Seed(0);
        return;
    }
    state_ = s;
}

uint32_t Xorshift128::NextBelow(uint32_t bound) {
    if (bound == 0) return 0;
    // Lemire's multiply-and-reject.
    uint64_t m = static_cast<uint64_t>(Next()) * bound;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < bound) {
        // The threshold is 2^32 mod bound: for a bound of 6 it is 4, so a low half of 0 to 3 is
        // drawn again. Testing low against bound first skips the division when no rejection is
        // possible.
        uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
        while (low < threshold) {
            m = static_cast<uint64_t>(Next()) * bound;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<uint32_t>(m >> 32);
}

}  // namespace engine
