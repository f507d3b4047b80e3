/*
 * Checks the random generator by reseeding it and comparing what it then draws. The generator's
 * state is shared by all calls in a world, so each test seeds it before drawing and its results
 * repeat from run to run. Exact sequences are pinned first, then integer and float ranges are
 * sampled for their bounds, and last come the shapes, rotations and colours built on the same
 * draws.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "support/WorldFixture.h"

namespace engine {
namespace {

// The generator is the world's.
class RandomTest : public testing_support::WorldFixture {};

// Reseeds before drawing, so the result depends on the arguments alone and not on earlier draws.
// That lets two calls stand in one comparison, whichever is evaluated first.
std::vector<int> Draws(int seed, int count) {
    Random::InitState(seed);
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(Random::Range(0, 1000));
    return out;
}

TEST_F(RandomTest, SameSeedSameSequence) {
    EXPECT_EQ(Draws(42, 50), Draws(42, 50));
    EXPECT_NE(Draws(42, 50), Draws(43, 50));
    // Pinned so a change of algorithm (or of library) shows up here.
    Random::InitState(12345);
    std::vector<int> pinned;
    for (int i = 0; i < 5; ++i) pinned.push_back(Random::Range(0, 100));
    EXPECT_EQ(pinned, (std::vector<int>{8, 73, 82, 56, 9}));
    Random::InitState(12345);
    // Agrees with the first pinned integer: 0.0823 of the range 0 to 100 is 8.23, cut down to 8.
    EXPECT_FLOAT_EQ(Random::value(), 0.0823301747f);
    // Saving and restoring the state replays the draws.
    Random::InitState(7);
    // The state is taken before the draw, so restoring it must give exactly the same float, with
    // no tolerance.
    Random::State saved = Random::state();
    float a = Random::value();
    Random::SetState(saved);
    EXPECT_EQ(Random::value(), a);
}

TEST_F(RandomTest, RangesStayInBounds) {
    Random::InitState(1);
    struct IntCase {
        int min, max;
    } ints[] = {{0, 1}, {3, 5}, {-10, 10}, {20, 30}, {INT32_MIN, INT32_MAX}};
    // {0, 1} can only give 0, and the last pair spans more values than an int can count.
    for (const IntCase& c : ints) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);  // the upper bound is never drawn
            seen.insert(v);
        }
        // Widened before subtracting, since INT32_MAX - INT32_MIN overflows an int. For spans up
        // to 20, 2000 draws must hit every value, which also shows that the lower bound is drawn.
        if (static_cast<long long>(c.max) - c.min <= 20) {
            EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min)) << c.min << ".." << c.max;
        }
    }
    // An empty or reversed integer range gives back its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);

    struct FloatCase {
        float min, max;
    } floats[] = {{0, 1}, {-2.5f, 2.5f}, {10, 10.5f}, {3, -3}};
    for (const FloatCase& c : floats) {
        // Float ranges may be given in reverse, as {3, -3} is, so the bounds are sorted first.
        // Unlike with integers, the upper bound itself is allowed.
        float lo = Mathf::Min(c.min, c.max), hi = Mathf::Max(c.min, c.max);
        for (int i = 0; i < 2000; ++i) {
            float v = Random::Range(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
        }
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST_F(RandomTest, ShapesRotationsAndColours) {
    Random::InitState(99);
    float sumX = 0;
    for (int i = 0; i < 1000; ++i) {
        Vector2 c = Random::insideUnitCircle();
        ASSERT_LE(c.sqrMagnitude(), 1.0f);
        Vector3 s = Random::insideUnitSphere();
        ASSERT_LE(s.sqrMagnitude(), 1.0f);
        Vector3 on = Random::onUnitSphere();
        ASSERT_NEAR(on.magnitude(), 1.0f, 1e-5f);
        Quaternion q = Random::rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        // The x of a uniform point on the sphere spreads by about 0.58, so the mean of 1000 strays
        // by about 0.018, well within the 0.1 allowed below.
        sumX += on.x;
        Color col = Random::ColorHSV(0, 1, 1, 1, 1, 1);
        // With saturation and value fixed at 1, the largest component is 1 whatever the hue.
        ASSERT_FLOAT_EQ(col.maxColorComponent(), 1.0f);
        ASSERT_EQ(col.a, 1.0f);
    }
    // Centred: the mean of points on the sphere stays near the origin.
    EXPECT_NEAR(sumX / 1000, 0.0f, 0.1f);
    // Saturation 0 cancels the random hue, leaving all three channels at the value 0.5; the last
    // pair fixes alpha.
    Color grey = Random::ColorHSV(0, 1, 0, 0, 0.5f, 0.5f, 0.25f, 0.25f);
    EXPECT_TRUE(grey == Color(0.5f, 0.5f, 0.5f, 0.25f));
}

}  // namespace
}  // namespace engine
