// Per-call cost of the math and text helpers that sit in per-frame code:
// rotating vectors, Euler conversions, curve evaluation and number text.
#include <benchmark/benchmark.h>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/text/Format.h"

namespace {

using namespace engine;

void BM_QuaternionRotateVector(benchmark::State& state) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Vector3 v(1, 2, 3);
    for (auto _ : state) {
        // The result is the next input, so each rotation has to wait for the one before it.
        // Rotation keeps the length, so apart from rounding v does not grow or shrink however long
        // the loop runs.
        v = q * v;
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_QuaternionRotateVector);

void BM_EulerRoundTrip(benchmark::State& state) {
    Vector3 e(10, 20, 30);
    for (auto _ : state) {
        // Feeds the angles back in, so one iteration costs both conversions, to a quaternion and
        // back.
        e = Quaternion::Euler(e).eulerAngles();
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_EulerRoundTrip);

void BM_CurveEvaluate(benchmark::State& state) {
    AnimationCurve c(
        {Keyframe(0, 0), Keyframe(0.3f, 1, 2, 2), Keyframe(0.7f, 0.5f), Keyframe(1, 1)});
    float t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.Evaluate(t));
        // Sweeps the curve in about a thousand steps, so the three spans between the keys are all
        // visited, then returns to 0 once t has reached 1.
        t = t >= 1 ? 0 : t + 0.001f;
    }
}
BENCHMARK(BM_CurveEvaluate);

void BM_FloatShortestText(benchmark::State& state) {
    float f = 123.456f;
    for (auto _ : state) benchmark::DoNotOptimize(text::ToString(f));
}
BENCHMARK(BM_FloatShortestText);

void BM_FloatFixedText(benchmark::State& state) {
    float f = 1234.5678f;
    for (auto _ : state) benchmark::DoNotOptimize(text::ToString(f, "F2"));
}
BENCHMARK(BM_FloatFixedText);

void BM_CompositeFormat(benchmark::State& state) {
    // By the usual .NET pattern rules this gives 03:07 0.5.
    for (auto _ : state) benchmark::DoNotOptimize(text::Format("{0:00}:{1:00} {2:f1}", 3, 7, 0.5f));
}
BENCHMARK(BM_CompositeFormat);

}  // namespace

BENCHMARK_MAIN();
