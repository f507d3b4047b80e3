// Shakes with a seeded generator: repeatable, bounded by their strength, and
// back at the start when they end.

#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"
#include "engine/random/Random.h"

namespace tween::testing {
namespace {

using engine::Vector3;

class ShakeTest : public TweenFixture {
protected:
    // The positions a shake of `settings` passes through, one per 0.05 s frame.
    std::vector<Vector3> Run(const ShakeSettings& settings, Vector3 origin = {2, 3, 4}) {
        Vector3 position = origin;
        Shake([&] { return position; }, [&](const Vector3& p) { position = p; }, settings);
        std::vector<Vector3> path;
        for (int i = 0; i < 21; ++i) {
            Frame(0.05f);
            path.push_back(position);
        }
        return path;
    }
};

TEST_F(ShakeTest, SameSeedShakesTheSameWay) {
    ShakeSettings settings;
    engine::Random::InitState(42);
    std::vector<Vector3> first = Run(settings);
    engine::Random::InitState(42);
    std::vector<Vector3> second = Run(settings);
    std::vector<Vector3> third = Run(settings);  // the generator has moved on
    ASSERT_EQ(first.size(), second.size());
    bool differs = false;
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(second[i].ExactlyEquals(first[i])) << "frame " << i;
        differs = differs || !third[i].ExactlyEquals(first[i]);
    }
    EXPECT_TRUE(differs);
}

TEST_F(ShakeTest, StaysWithinItsStrengthAndEndsAtTheStart) {
    ShakeSettings settings;
    settings.strength = Vector3(0.5f, 2.0f, 0.0f);
    settings.vibrato = 20;
    std::vector<Vector3> path = Run(settings);
    bool moved = false;
    for (const Vector3& p : path) {
        EXPECT_LE(std::fabs(p.x - 2), 0.5f + 1e-5f);
        EXPECT_LE(std::fabs(p.y - 3), 2.0f + 1e-5f);
        EXPECT_FLOAT_EQ(p.z, 4.0f);  // an axis without strength does not move
        moved = moved || std::fabs(p.y - 3) > 0.1f;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(path.back().ExactlyEquals(Vector3(2, 3, 4)));
}

TEST_F(ShakeTest, FadingOutShrinksTheLastShakes) {
    ShakeSettings settings;
    settings.vibrato = 20;
    std::vector<float> points = ShakePath::Make(settings, manager.GetRandomSource());
    ASSERT_EQ(points.size(), 20u * 3u);
    auto length = [&](size_t i) {
        return std::sqrt(points[i * 3] * points[i * 3] + points[i * 3 + 1] * points[i * 3 + 1] +
                         points[i * 3 + 2] * points[i * 3 + 2]);
    };
    EXPECT_NEAR(length(0), 1.0f, 1e-4f);
    EXPECT_LT(length(18), 0.1f);
    EXPECT_EQ(length(19), 0.0f);
}

TEST_F(ShakeTest, UsesTheRandomSourceItIsGiven) {
    int draws = 0;
    manager.SetRandomSource([&](float min, float) {
        ++draws;
        return min;
    });
    ShakeSettings settings;
    settings.duration = 0.5f;
    settings.vibrato = 4;
    ShakePath::Make(settings, manager.GetRandomSource());
    std::vector<float> points = ShakePath::Make(settings, manager.GetRandomSource());
    EXPECT_GT(draws, 0);
    ASSERT_EQ(points.size(), 2u * 3u);  // never fewer than one shake and the return
    EXPECT_FLOAT_EQ(points[2], -1.0f);  // the lowest draw points straight down z
}

}  // namespace
}  // namespace tween::testing
