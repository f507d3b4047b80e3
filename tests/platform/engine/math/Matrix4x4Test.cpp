/*
 * Builds transform and projection matrices and checks them mostly by what they do to points. A
 * combined translate, rotate and scale matrix is compared with the product of its three parts,
 * then taken apart again. Inverses are checked by going there and back, and projections by where
 * the corners and depth limits of the view land.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Matrix4x4, TrsAppliesScaleThenRotationThenTranslation) {
    // The unequal scale exposes the order: rotating first would stretch forward by 2 along x, not
    // by 4.
    Vector3 pos(1, 2, 3), scale(2, 3, 4);
    Quaternion rot = Quaternion::Euler(0, 90, 0);
    Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
    // forward scaled to (0,0,4), turned to (4,0,0), moved to (5,2,3).
    ExpectNear(m.MultiplyPoint3x4(Vector3::forward), {5, 2, 3});
    ExpectNear(m.MultiplyPoint(Vector3::forward), {5, 2, 3});
    // Directions ignore the translation.
    ExpectNear(m.MultiplyVector(Vector3::forward), {4, 0, 0});
    ExpectNear(m.GetPosition(), pos);
    ExpectNear(m.lossyScale(), scale);
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(m.rotation(), rot)), 1.0f, 1e-5f);
    Matrix4x4 composed =
        Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(composed[i], m[i], 1e-5f) << i;
}

TEST(Matrix4x4, InverseAndIdentity) {
    Matrix4x4 m = Matrix4x4::TRS({4, -2, 7}, Quaternion::Euler(10, 20, 30), {2, 0.5f, 3});
    Vector3 p(3, 1, -4);
    ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    Matrix4x4 id = m * m.inverse();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(id[i], Matrix4x4::identity[i], 1e-5f) << i;
    EXPECT_TRUE(Matrix4x4::identity.isIdentity());
    EXPECT_TRUE(Matrix4x4::identity * m == m);
    // A zero scale on y makes the determinant 0; inverse() then returns the zero matrix.
    EXPECT_TRUE(Matrix4x4::Scale({1, 0, 1}).inverse() == Matrix4x4::zero);
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f);
    EXPECT_TRUE(m.transpose().transpose() == m);
    // Translation sits in column 3, so the w of row 0 is the x position.
    EXPECT_FLOAT_EQ(m.GetRow(0).w, 4.0f);
    EXPECT_FLOAT_EQ(m.GetColumn(3).y, -2.0f);
}

TEST(Matrix4x4, PerspectiveDividesByW) {
    Matrix4x4 p = Matrix4x4::Perspective(90, 1, 1, 100);
    // The view looks along -z, and depth runs from -1 at the near plane to 1 at the far plane.
    ExpectNear(p.MultiplyPoint({0, 0, -1}), {0, 0, -1});
    ExpectNear(p.MultiplyPoint({0, 0, -100}), {0, 0, 1});
    // With a 90 degree view the half width at depth 2 is also 2, so x becomes 2 / 2 = 1. The
    // expected z comes from the matrix itself, as x is the point here.
    ExpectNear(p.MultiplyPoint({2, 0, -2}), {1, 0, p.MultiplyPoint({0, 0, -2}).z});
    Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0, 10);
    ExpectNear(o.MultiplyPoint({2, 1, -10}), {1, 1, 1});
}

}  // namespace
}  // namespace engine
