/*
 * Pins down the edge cases of the scalar helpers: ties in rounding, signed zero, equal range ends,
 * angles across 0/360 and steps that would pass their target. Most are plain calls compared with
 * known results. The damping and stepping tests feed each result into the next call, as a frame
 * loop would, and check where the value ends up.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Mathf, RoundToIntGoesHalfToEven) {
    // A tie goes to the even neighbour, so 1.5 and 2.5 both give 2.
    struct Case {
        float in;
        int out;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0}, {1.5f, 2},
                 {2.4f, 2}, {2.6f, 3}, {-0.4f, 0},  {-2.6f, -3}, {7.0f, 7}};
    for (const Case& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::Round(2.5f), 2.0f);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
}

TEST(Mathf, SignOfZeroIsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, but a test of the sign bit would give -1 here.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(Mathf, LerpFamily) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 2.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
    // Equal ends leave a range of zero to divide by; the result is 0 instead.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 7), 0.0f);
    // The short way round through 0/360.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
    // The turn is -20, so half way is 10 - 10 = 0. Results are not wrapped, which is why the
    // opposite turn gives 360.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 1, 0.5f), 0.5f);
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 1, 0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 1, 3.0f), 1.0f);
}

TEST(Mathf, AnglesWrap) {
    // Deltas stay above -180 and reach 180 at most: 180 is kept, 190 turns into -170.
    struct Case {
        float current, target, delta;
    } cases[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 190, -170},
                 {720, 30, 30}, {-30, 30, 60},  {45, 45, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f)
            << c.current << " -> " << c.target;
    }
    EXPECT_FLOAT_EQ(Mathf::Repeat(5.5f, 2.0f), 1.5f);
    // A plain fmod would return -0.5; Repeat stays in the range from 0 up to, but not including,
    // the length.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-0.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(4.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(2.5f, 2.0f), 1.5f);
    // A full there-and-back is 4, so 4.5 is 0.5 into the next one.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.5f, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.0f, 2.0f), 1.0f);
}

TEST(Mathf, MoveTowardsLandsExactly) {
    float v = 0.0f;
    int steps = 0;
    // The exact comparison can end the loop because the last step returns the target itself: 0.3,
    // 0.6, 0.9, 1. The step limit stops a failing version from hanging.
    while (v != 1.0f && steps < 100) {
        v = Mathf::MoveTowards(v, 1.0f, 0.3f);
        ++steps;
    }
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(steps, 4);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(5, 0, 2), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(5, 6, -1), 4.0f);  // a negative step backs away
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
    // The gap is 20, less than the step, so the target comes back as given: 10, not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    float v = 0.0f, velocity = 0.0f;
    float maxSeen = 0.0f;
    for (int i = 0; i < 300; ++i) {
        // SmoothDamp updates velocity through the reference, so the same variable must go into
        // every step.
        v = Mathf::SmoothDamp(v, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        // The peak is recorded because the final value alone would hide an overshoot.
        maxSeen = Mathf::Max(maxSeen, v);
    }
    EXPECT_NEAR(v, 10.0f, 1e-3f);
    EXPECT_LE(maxSeen, 10.0f);
    // A speed limit caps the first step.
    float limited = 0.0f, vel2 = 0.0f;
    limited = Mathf::SmoothDamp(limited, 100.0f, vel2, 1.0f, 5.0f, 0.1f);
    // 5 units per second for 0.1 seconds allows 0.5 at most.
    EXPECT_LE(limited, 0.5f + 1e-4f);
    // The angle version goes the short way from 350 to 10.
    float a = 350.0f, av = 0.0f;
    for (int i = 0; i < 300; ++i)
        a = Mathf::SmoothDampAngle(a, 10.0f, av, 0.2f, Mathf::Infinity, 0.02f);
    // The angle is not wrapped: 350 + 20 = 370.
    EXPECT_NEAR(a, 370.0f, 1e-2f);
}

TEST(Mathf, Approximately) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // The tolerance grows with the values: 0.5 passes at a million, while 0.001 fails at 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_EQ(Mathf::Max({3.0f, 9.0f, -1.0f}), 9.0f);
    EXPECT_EQ(Mathf::Min({3.0f, 9.0f, -1.0f}), -1.0f);
}

}  // namespace
}  // namespace engine
