#pragma once
// The generator behind engine::Random: Marsaglia's xorshift128, 32 bits a
// step, with the seed spread over the state by splitmix64. Fixed here so a
// seed gives the same sequence with every compiler and standard library.

#include <cstdint>

namespace engine {

class Xorshift128 {
public:
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        bool operator==(const State&) const = default;
    };

    explicit Xorshift128(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);
    uint32_t Next() {
        uint32_t t = state_.s0 ^ (state_.s0 << 11);
        state_.s0 = state_.s1;
        state_.s1 = state_.s2;
        state_.s2 = state_.s3;
        state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
        return state_.s3;
    }
    // Uniform in [0, bound) without modulo bias; 0 for a zero bound.
    uint32_t NextBelow(uint32_t bound);
    // Uniform in [0, 1], both ends reachable, in steps of 2^-24.
    float NextUnitClosed() { return static_cast<float>(Next() >> 8) / 16777215.0f; }

    const State& state() const { return state_; }
    // An all-zero state would stick at zero, so it is reseeded instead.
    void SetState(const State& s);

private:
    State state_;
};

}  // namespace engine
