/*
 * Tests building rotations from angles, axes and directions, then reading them back, blending them
 * and combining them. One helper compares rotated vectors, the other compares rotations whatever
 * their sign. Most expectations use quarter turns that carry one axis onto another, so a wrong
 * order or sign lands on a clearly different axis. Degenerate input, such as a zero axis or
 * opposite directions, has its own cases.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tol) << "x";
    EXPECT_NEAR(a.y, b.y, tol) << "y";
    EXPECT_NEAR(a.z, b.z, tol) << "z";
}

// Same rotation, whichever sign the quaternion carries.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
    // For unit quaternions the dot product is the cosine of half the angle between them. A
    // tolerance of 1e-5 therefore lets about half a degree through.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(a, b)), 1.0f, 1e-5f)
        << a.x << "," << a.y << "," << a.z << "," << a.w << " vs " << b.x << "," << b.y << ","
        << b.z << "," << b.w;
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // Rows with two angles fix the order. For {90, 0, 90}, turning about X first would leave right
    // alone and Z would then carry it to up, not to forward.
    struct Case {
        Vector3 euler, in, out;
    } cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},
        {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{0, 0, 90}, Vector3::right, Vector3::up},
        {{0, 180, 0}, Vector3::forward, Vector3::back},
        {{0, -90, 0}, Vector3::forward, Vector3::left},
        // Z before X: right -> up, then up -> forward.
        {{90, 0, 90}, Vector3::right, Vector3::forward},
        // Z before Y: right -> up, and up stays up.
        {{0, 90, 90}, Vector3::right, Vector3::up},
        // X before Y: forward -> down, and down stays down.
        {{90, 90, 0}, Vector3::forward, Vector3::down},
        // X before Y: forward -> up (pitch -90)... then yaw leaves up alone.
        {{-90, 45, 0}, Vector3::forward, Vector3::up},
    };
    for (const Case& c : cases) {
        // The helper reports its own lines on failure, so the trace adds which angles were being
        // tested.
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(Quaternion::Euler(c.euler) * c.in, c.out);
    }
}

TEST(Quaternion, EulerAnglesReadBackIn0To360) {
    // Angles outside the range come back wrapped: -30 as 330 and 370 as 10.
    struct Case {
        Vector3 in, out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, -20, 370}, {330, 340, 10}},
        {{0, 200, 0}, {0, 200, 0}},
        {{90, 0, 0}, {90, 0, 0}},
        {{-90, 0, 0}, {270, 0, 0}},
        {{45, 300, 270}, {45, 300, 270}},
        {{0, 0, -0.5f}, {0, 0, 359.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        // Near 360 neighbouring floats are already about 3e-5 apart, so the default tolerance of
        // 1e-5 would be too tight.
        ExpectNear(e, c.out, 2e-3f);
        for (float v : {e.x, e.y, e.z}) {
            EXPECT_GE(v, 0.0f);
            // The upper end is excluded: a full turn must read as 0, not 360.
            EXPECT_LT(v, 360.0f);
        }
    }
    // Pitch beyond 90 reads back as another triple for the same rotation.
    Quaternion q = Quaternion::Euler(120, 10, 20);
    ExpectSameRotation(Quaternion::Euler(q.eulerAngles()), q);
    // Straight up: yaw and roll fold into one, the rotation survives.
    Quaternion g = Quaternion::Euler(90, 30, 40);
    // At pitch 90 the result depends on yaw minus roll alone: {90, 30, 40} equals {90, 350, 0}.
    ExpectSameRotation(Quaternion::Euler(g.eulerAngles()), g);
}

TEST(Quaternion, LookRotation) {
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0));
    ExpectSameRotation(Quaternion::LookRotation(Vector3::back), Quaternion::Euler(0, 180, 0));
    ExpectSameRotation(Quaternion::LookRotation({1, 0, 1}), Quaternion::Euler(0, 45, 0));
    // The second argument says where up should point. A roll of -90 carries up to right.
    ExpectSameRotation(Quaternion::LookRotation(Vector3::forward, Vector3::right),
                       Quaternion::Euler(0, 0, -90));
    Quaternion down = Quaternion::LookRotation({0, -1, 1});
    ExpectNear(down * Vector3::forward, Vector3(0, -1, 1).normalized());
    // Positive pitch looks down.
    ExpectNear(down.eulerAngles(), {45, 0, 0}, 1e-3f);
    // Degenerate inputs still give a usable rotation.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero).ExactlyEquals(Quaternion::identity));
    // The view direction is parallel to up here, so up cannot settle the roll; only the forward
    // direction is checked.
    ExpectNear(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up);
}

TEST(Quaternion, InterpolationAndTurning) {
    Quaternion a = Quaternion::identity, b = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0));
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b);
    // Without the clamp, t = 2 carries on past b to twice its angle.
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
    // At the midpoint a straight blend and the arc agree by symmetry; at other values of t they
    // can differ.
    ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    // The shorter arc even when the signs disagree.
    Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    ExpectSameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0));

    ExpectSameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0));
    // The step is larger than the 90 degree gap, so b itself is returned, without rounding.
    EXPECT_TRUE(Quaternion::RotateTowards(a, b, 100).ExactlyEquals(b));
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f,
                1e-3f);
    EXPECT_EQ(Quaternion::Angle(b, negB), 0.0f);
    EXPECT_TRUE(b == negB);
}

TEST(Quaternion, AlgebraAndConstruction) {
    Quaternion q = Quaternion::Euler(30, 60, 10), r = Quaternion::Euler(-20, 5, 80);
    Vector3 v(1, 2, 3);
    // The right-hand factor acts first: r, then q.
    ExpectNear((q * r) * v, q * (r * v), 1e-4f);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity);
    ExpectNear(Quaternion::Inverse(q) * (q * v), v, 1e-4f);
    // The axis has length 3, so AngleAxis must normalize it.
    ExpectSameRotation(Quaternion::AngleAxis(90, Vector3::up * 3), Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(Quaternion::AngleAxis(90, Vector3::zero).ExactlyEquals(Quaternion::identity));
    ExpectNear(Quaternion::FromToRotation(Vector3::up, Vector3::forward) * Vector3::up,
               Vector3::forward);
    // Opposite directions have a zero cross product and so give no axis. Any half turn across them
    // is correct, which is why just the mapped vector is checked.
    ExpectNear(Quaternion::FromToRotation(Vector3::forward, Vector3::back) * Vector3::forward,
               Vector3::back);
    // Lengths play no part, only directions: neither input is a unit vector.
    ExpectNear(Quaternion::FromToRotation({1, 1, 0}, {0, 0, 2}) * Vector3(1, 1, 0).normalized(),
               Vector3::forward);
    float angle;
    Vector3 axis;
    // Reads back degrees and a unit axis through the two reference arguments.
    Quaternion::AngleAxis(70, Vector3(1, 1, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    ExpectNear(axis, Vector3(1, 1, 0).normalized());
}

}  // namespace
}  // namespace engine
