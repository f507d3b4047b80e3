/*
 * Builds, combines and takes apart 4x4 transforms. Inverse, transpose and determinant copy the
 * sixteen floats into a glm matrix and let glm do the work; the rest is written out on the fields.
 * TRS starts from Rotate, LookAt goes through TRS, and rotation and lossyScale read the first
 * three columns of such a matrix back.
 */
#include "engine/math/Matrix4x4.h"

#include <cstring>
#include <glm/glm.hpp>

namespace engine {

namespace {

// ToGlm and FromGlm copy sizeof(glm::mat4) raw bytes, so a size mismatch would run past the
// fields; this stops the build instead.
static_assert(sizeof(Matrix4x4) == sizeof(glm::mat4), "Matrix4x4 mirrors glm::mat4");

glm::mat4 ToGlm(const Matrix4x4& m) {
    glm::mat4 g;
    // No transpose is needed because glm also stores column by column: g[0] is the first column,
    // matching m00, m10, m20, m30.
    std::memcpy(&g[0][0], &m.m00, sizeof(g));
    return g;
}

Matrix4x4 FromGlm(const glm::mat4& g) {
    Matrix4x4 m;
    std::memcpy(&m.m00, &g[0][0], sizeof(g));
    return m;
}

}  // namespace

Vector4 Matrix4x4::GetColumn(int i) const {
    return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)};
}

Vector4 Matrix4x4::GetRow(int i) const {
    return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)};
}

void Matrix4x4::SetColumn(int i, const Vector4& c) {
    for (int r = 0; r < 4; ++r) (*this)(r, i) = c[r];
}

void Matrix4x4::SetRow(int i, const Vector4& row) {
    for (int c = 0; c < 4; ++c) (*this)(i, c) = row[c];
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    float x = m00 * p.x + m01 * p.y + m02 * p.z + m03;
    float y = m10 * p.x + m11 * p.y + m12 * p.z + m13;
    float z = m20 * p.x + m21 * p.y + m22 * p.z + m23;
    float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    // w is 1 for an affine matrix. A point with w 0 has no finite image, so it comes back
    // undivided instead of as infinities.
    if (w == 0.0f) return {x, y, z};
    float inv = 1.0f / w;
    return {x * inv, y * inv, z * inv};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
    glm::mat4 g = ToGlm(*this);
    // Tests for exactly zero, so a uniform scale of 0.01, with a determinant near 0.000001, is
    // still inverted.
    if (glm::determinant(g) == 0.0f) return zero;
    return FromGlm(glm::inverse(g));
}

Matrix4x4 Matrix4x4::transpose() const {
    return FromGlm(glm::transpose(ToGlm(*this)));
}

float Matrix4x4::determinant() const {
    return glm::determinant(ToGlm(*this));
}

bool Matrix4x4::isIdentity() const {
    for (int i = 0; i < 16; ++i) {
        // Exact comparison: a product that is one rounding step off does not count as identity.
        if ((*this)[i] != identity[i]) return false;
    }
    return true;
}

Vector3 Matrix4x4::lossyScale() const {
    // Column lengths are never negative, so a TRS scale of (-2, 1, 1) reads back as (2, 1, 1).
    return {Vector3(m00, m10, m20).magnitude(), Vector3(m01, m11, m21).magnitude(),
            Vector3(m02, m12, m22).magnitude()};
}

Quaternion Matrix4x4::rotation() const {
    // Normalising the columns removes the scale. The right column is not read, since LookRotation
    // rebuilds it from up and forward.
    Vector3 f = Vector3(m02, m12, m22).normalized();
    Vector3 u = Vector3(m01, m11, m21).normalized();
    return Quaternion::LookRotation(f, u);
}

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& q, const Vector3& s) {
    Matrix4x4 m = Rotate(q);
    // Multiplying whole columns equals Rotate(q) * Scale(s), so scale acts before rotation. The
    // translation column is set separately and stays unscaled.
    m.m00 *= s.x, m.m10 *= s.x, m.m20 *= s.x;
    m.m01 *= s.y, m.m11 *= s.y, m.m21 *= s.y;
    m.m02 *= s.z, m.m12 *= s.z, m.m22 *= s.z;
    m.m03 = pos.x, m.m13 = pos.y, m.m23 = pos.z;
    return m;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    Matrix4x4 m = identity;
    m.m03 = v.x, m.m13 = v.y, m.m23 = v.z;
    return m;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    // Expects a unit q, as nothing here divides by its length. For 90 degrees about Y, q is (0,
    // 0.7071, 0, 0.7071), so yy and wy are 1 and forward (0, 0, 1) maps to (1, 0, 0).
    float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
    float xx = q.x * x, yy = q.y * y, zz = q.z * z;
    float xy = q.x * y, xz = q.x * z, yz = q.y * z;
    float wx = q.w * x, wy = q.w * y, wz = q.w * z;
    Matrix4x4 m = identity;
    m.m00 = 1.0f - (yy + zz), m.m10 = xy + wz, m.m20 = xz - wy;
    m.m01 = xy - wz, m.m11 = 1.0f - (xx + zz), m.m21 = yz + wx;
    m.m02 = xz + wy, m.m12 = yz - wx, m.m22 = 1.0f - (xx + yy);
    return m;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
    Matrix4x4 m = identity;
    m.m00 = v.x, m.m11 = v.y, m.m22 = v.z;
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    float f = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 m;
    m.m00 = f / aspect;
    m.m11 = f;
    // The camera looks down -Z, and m32 = -1 makes w equal to -z. With zNear 1 and zFar 3, m22 is
    // -2 and m23 is -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
    m.m22 = (zFar + zNear) / (zNear - zFar);
    m.m23 = 2.0f * zFar * zNear / (zNear - zFar);
    m.m32 = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    Matrix4x4 m = identity;
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    // Shifts the centre of the box to 0 after scaling: left 0 and right 4 give m00 = 0.5 and m03 =
    // -1, so x = 4 lands on 1.
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    // When from equals to, the zero direction makes LookRotation return identity and only the
    // position remains.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            r(row, col) = a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) +
                          a(row, 3) * b(3, col);
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

}  // namespace engine
