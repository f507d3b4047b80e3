/*
 * Exercises the vector types on small inputs whose results can be worked out by hand, such as
 * 3-4-5 lengths and right angles. The first test sets how loose operator== is, which explains why
 * others call ExactlyEquals when a result must match to the bit. The movement tests loop, feeding
 * each position back in, and check both arrival and overshoot. Zero vectors appear wherever a
 * direction or a division is needed.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector4.h"

namespace engine {
namespace {

// Compares each component by itself, with a tolerance the caller can widen after many steps.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Vector3, EqualityIsApproximate) {
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.0001f));
    EXPECT_FALSE(Vector3(1, 2, 3).ExactlyEquals(Vector3(1, 2, 3.000001f)));
    // The threshold the road tiles rely on: squared distance below 1e-10.
    EXPECT_TRUE(Vector2(0, 0) == Vector2(9e-6f, 0));
    EXPECT_FALSE(Vector2(0, 0) == Vector2(1.1e-5f, 0));
}

TEST(Vector3, Basics) {
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).sqrMagnitude(), 25.0f);
    ExpectNear(Vector3(0, 0, 5).normalized(), Vector3::forward);
    // A vector this short gives zero and is not stretched to length 1.
    EXPECT_TRUE(Vector3(1e-6f, 0, 0).normalized().ExactlyEquals(Vector3::zero));
    // The order of the arguments matters: swapping them would give left.
    ExpectNear(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    ExpectNear(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, 5, 6}), 32.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
    ExpectNear(Vector3::Scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12});
    ExpectNear(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 1.5f), {10, 0, 0});
    ExpectNear(Vector3::LerpUnclamped({0, 0, 0}, {10, 0, 0}, 1.5f), {15, 0, 0});
    ExpectNear(Vector3::Min({1, 5, 3}, {4, 2, 6}), {1, 2, 3});
    ExpectNear(Vector3::Max({1, 5, 3}, {4, 2, 6}), {4, 5, 6});
    // Conversion to Vector2 drops z, and the way back fills it with 0.
    Vector2 flat = Vector3(1, 2, 3);
    EXPECT_TRUE(flat.ExactlyEquals({1, 2}));
    Vector3 lifted = Vector2(1, 2);
    EXPECT_TRUE(lifted.ExactlyEquals({1, 2, 0}));
}

TEST(Vector3, AnglesAndProjections) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward, Vector3::right), 90.0f);
    // A zero vector has no direction, so the angle is defined as 0.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward, Vector3::zero), 0.0f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1, 0}), 45.0f, 1e-4f);
    // Turning from forward to right is clockwise seen from above: positive about up.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f);
    // In 2D a counterclockwise turn is positive.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f);
    // The axis need not have unit length: 8 / 4 * (0, 2, 0) = (0, 4, 0).
    ExpectNear(Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0});
    ExpectNear(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::up), {3, 0, 5});
    // A zero axis would mean dividing by zero; the result is the zero vector.
    ExpectNear(Vector3::Project({3, 4, 5}, Vector3::zero), Vector3::zero);
    ExpectNear(Vector3::Reflect({1, -1, 0}, Vector3::up), {1, 1, 0});
    ExpectNear(Vector3::ClampMagnitude({0, 10, 0}, 2), {0, 2, 0});
    // Vectors already within the limit keep their length.
    ExpectNear(Vector3::ClampMagnitude({0, 1, 0}, 2), {0, 1, 0});
}

TEST(Vector3, MoveTowardsLandsExactly) {
    Vector3 p = Vector3::zero, target(1, 2, 2);  // distance 3
    int steps = 0;
    // The exact comparison works because the last step returns the target itself. Four steps of
    // 0.7 cover 2.8 and the fifth closes the remaining 0.2. The count limit keeps a failing
    // version from looping forever.
    while (!p.ExactlyEquals(target) && steps < 100) {
        p = Vector3::MoveTowards(p, target, 0.7f);
        ++steps;
    }
    EXPECT_TRUE(p.ExactlyEquals(target));
    EXPECT_EQ(steps, 5);
    ExpectNear(Vector3::MoveTowards(Vector3::zero, {3, 0, 0}, 1), {1, 0, 0});
    EXPECT_TRUE(Vector2::MoveTowards({0, 0}, {0.5f, 0}, 1).ExactlyEquals({0.5f, 0}));
}

TEST(Vector3, SmoothDampConvergesWithoutOvershoot) {
    Vector3 p = Vector3::zero, velocity = Vector3::zero, target(5, 0, -5);
    float maxX = 0;
    for (int i = 0; i < 400; ++i) {
        // The velocity is both read and written, so it has to live outside the loop.
        p = Vector3::SmoothDamp(p, target, velocity, 0.25f, Mathf::Infinity, 0.02f);
        // x rises towards 5, so its largest value shows any overshoot; z moves the other way and
        // is checked at the end only.
        maxX = Mathf::Max(maxX, p.x);
    }
    ExpectNear(p, target, 1e-3f);
    EXPECT_LE(maxX, 5.0f);
    Vector2 q = Vector2::zero, v2 = Vector2::zero;
    for (int i = 0; i < 400; ++i)
        q = Vector2::SmoothDamp(q, {1, 1}, v2, 0.1f, Mathf::Infinity, 0.02f);
    EXPECT_NEAR(q.x, 1.0f, 1e-3f);
}

TEST(Vector3, SlerpAndRotateTowards) {
    ExpectNear(Vector3::Slerp(Vector3::forward, Vector3::right, 0.5f),
               Vector3(0.70710678f, 0, 0.70710678f));
    // The lengths 2 and 4 blend to 3 half way. Rescaling the result to 3 must leave it unchanged,
    // so this tests the length and not the direction.
    ExpectNear(Vector3::Slerp(Vector3::forward * 2, Vector3::right * 4, 0.5f).normalized() * 3.0f,
               Vector3::Slerp(Vector3::forward * 2, Vector3::right * 4, 0.5f));
    // The last two arguments limit the turn in radians and the change in length.
    Vector3 r = Vector3::RotateTowards(Vector3::forward, Vector3::right, Mathf::PI / 4, 0);
    ExpectNear(r, Vector3(0.70710678f, 0, 0.70710678f));
    // 10 radians is more than the quarter turn between them, so the result stops at the target.
    ExpectNear(Vector3::RotateTowards(Vector3::forward, Vector3::right, 10, 0), Vector3::right);
}

TEST(Vector4, Basics) {
    Vector4 v(1, 2, 3, 4);
    EXPECT_FLOAT_EQ(Vector4::Dot(v, v), 30.0f);
    Vector3 xyz = v;
    EXPECT_TRUE(xyz.ExactlyEquals({1, 2, 3}));
    // Going from Vector3 to Vector4 sets w to 0.
    EXPECT_TRUE(Vector4(Vector3(1, 2, 3)).ExactlyEquals({1, 2, 3, 0}));
    EXPECT_TRUE(Vector4::Lerp(Vector4::zero, Vector4::one, 0.5f) ==
                Vector4(0.5f, 0.5f, 0.5f, 0.5f));
}

}  // namespace
}  // namespace engine
