#pragma once
// The engine's one shared random generator: whole numbers from half-open
// ranges, floats from closed ranges, points in and on unit shapes, random
// rotations and colours. The generator is the current world's (seeded by
// the world's settings, or from the system when that seed is 0);
// deterministic for a seed (InitState). With no world a call is a logged
// error and a neutral answer (the lower bound, the centre). Main thread only.

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Xorshift128.h"

namespace engine {

class Random {
public:
    using State = Xorshift128::State;

    static void InitState(int seed);
    // Saving and restoring the state replays the same draws.
    static State state();
    static void SetState(const State& s);

    // min <= result < maxExclusive; min itself when maxExclusive <= min.
    static int Range(int min, int maxExclusive);
    // Between min and max, both ends reachable; either may be the larger.
    static float Range(float min, float max);
    // 0 <= result <= 1.
    static float value();

    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    // Uniformly distributed over all rotations.
    static Quaternion rotation();
    static Quaternion rotationUniform() { return rotation(); }
    // Hue, saturation, value and alpha each drawn uniformly between their
    // bounds (all 0..1).
    static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                          float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                          float alphaMin = 1.0f, float alphaMax = 1.0f);

    // The world binds its own generator as it becomes current and hands the
    // binding back as it goes; null unbinds.
    static void Bind(Xorshift128* generator) { bound_ = generator; }
    static uint64_t SystemSeed();

private:
    static Xorshift128* Generator();
    static inline Xorshift128* bound_ = nullptr;
};

}  // namespace engine
