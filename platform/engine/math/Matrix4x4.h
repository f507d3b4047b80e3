#pragma once
// A 4x4 float matrix for transforms and projections, column-major like the
// GPU expects: m<row><col> fields stored column by column. Points are
// column vectors, so `a * b` applies b first.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
    float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
    float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
    float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

    constexpr Matrix4x4() = default;
    // From four columns.
    constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
        : m00(c0.x),
          m10(c0.y),
          m20(c0.z),
          m30(c0.w),
          m01(c1.x),
          m11(c1.y),
          m21(c1.z),
          m31(c1.w),
          m02(c2.x),
          m12(c2.y),
          m22(c2.z),
          m32(c2.w),
          m03(c3.x),
          m13(c3.y),
          m23(c3.z),
          m33(c3.w) {}

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    // Column-major index 0..15.
    float& operator[](int index) { return (&m00)[index]; }
    float operator[](int index) const { return (&m00)[index]; }
    float& operator()(int row, int column) { return (&m00)[row + column * 4]; }
    float operator()(int row, int column) const { return (&m00)[row + column * 4]; }

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);

    // Full projective transform: divides by w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transform, ignoring the projective row; the cheap one for TRS.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Direction only: no translation.
    Vector3 MultiplyVector(const Vector3& vector) const;

    // The zero matrix for a singular one.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;
    Vector3 GetPosition() const { return {m03, m13, m23}; }
    // Rotation of a TRS matrix (scale divided out).
    Quaternion rotation() const;
    Vector3 lossyScale() const;

    void SetTRS(const Vector3& pos, const Quaternion& q, const Vector3& s) {
        *this = TRS(pos, q, s);
    }
    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& q, const Vector3& s);
    static Matrix4x4 Translate(const Vector3& v);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& v);
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }
    // Clip-space projections with z in -1..1; fov in degrees.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);
    // A camera-to-world style matrix placed at `from`, facing `to`.
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
};

inline constexpr Matrix4x4 Matrix4x4::identity{
    {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
inline constexpr Matrix4x4 Matrix4x4::zero{};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, const Vector4& v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}

}  // namespace engine
