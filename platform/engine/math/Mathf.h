#pragma once
// Scalar maths with the engine's conventions: angles in degrees, Lerp
// clamped to its ends, MoveTowards landing exactly on its target and
// RoundToInt rounding halves to even. Everything is inline and constexpr
// where the standard library allows, since it sits in per-frame code.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "engine/time/Time.h"

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 360.0f / (PI * 2.0f);
    // The smallest positive float (denormal), as the engine defines it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Abs(float f) { return std::fabs(f); }
    static constexpr int Abs(int v) { return v < 0 ? -v : v; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // Of a list; 0 for an empty one.
    static float Min(std::initializer_list<float> values) {
        return values.size() == 0 ? 0.0f : std::min(values);
    }
    static float Max(std::initializer_list<float> values) {
        return values.size() == 0 ? 0.0f : std::max(values);
    }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Halves go to the even neighbour: Round(2.5) == 2, Round(3.5) == 4.
    static float Round(float f) { return static_cast<float>(RoundHalfEven(f)); }
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
    static int RoundToInt(float f) { return static_cast<int>(RoundHalfEven(f)); }
    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Takes the short way round, so LerpAngle(350, 10, 0.5) == 360.
    static float LerpAngle(float a, float b, float t) {
        float delta = Repeat(b - a, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return a + delta * Clamp01(t);
    }
    // Where `value` lies between a and b, clamped to 0..1; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }

    // Moves by at most maxDelta and lands exactly on target once within reach,
    // so loops waiting for equality end. A negative maxDelta moves away.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }

    // Hermite ease between from and to; t is clamped.
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // Critically damped spring towards target. currentVelocity carries the
    // state between calls; the result never overshoots the target.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
        smoothTime = Max(0.0001f, smoothTime);
        float omega = 2.0f / smoothTime;
        float x = omega * deltaTime;
        float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = current - target;
        float originalTo = target;
        float maxChange = maxSpeed * smoothTime;
        change = Clamp(change, -maxChange, maxChange);
        target = current - change;
        float temp = (currentVelocity + omega * change) * deltaTime;
        currentVelocity = (currentVelocity - omega * temp) * decay;
        float output = target + (change + temp) * decay;
        if ((originalTo - current > 0.0f) == (output > originalTo)) {
            output = originalTo;
            currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
        }
        return output;
    }
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed = Infinity) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed,
                          Time::deltaTime());
    }
    static float SmoothDampAngle(float current, float target, float& currentVelocity,
                                 float smoothTime, float maxSpeed, float deltaTime) {
        target = current + DeltaAngle(current, target);
        return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
    }
    static float SmoothDampAngle(float current, float target, float& currentVelocity,
                                 float smoothTime, float maxSpeed = Infinity) {
        return SmoothDampAngle(current, target, currentVelocity, smoothTime, maxSpeed,
                               Time::deltaTime());
    }

    // Wraps t into [0, length).
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // Bounces t between 0 and length.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    // Shortest signed difference from current to target, in -180..180.
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }

    // Equal within a tolerance scaled to the operands' size.
    static bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    static constexpr bool IsPowerOfTwo(int value) {
        return value > 0 && (value & (value - 1)) == 0;
    }
    static int NextPowerOfTwo(int value) {
        if (value <= 1) return 1;
        int p = 1;
        while (p < value && p < (1 << 30)) p <<= 1;
        return p;
    }
    static int ClosestPowerOfTwo(int value) {
        int next = NextPowerOfTwo(value);
        int prev = next >> 1;
        return (value - prev < next - value && prev > 0) ? prev : next;
    }

private:
    static double RoundHalfEven(float f) {
        // Independent of the floating-point rounding mode currently set.
        double floor = std::floor(static_cast<double>(f));
        double diff = static_cast<double>(f) - floor;
        if (diff > 0.5) return floor + 1.0;
        if (diff < 0.5) return floor;
        return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
    }
};

}  // namespace engine
