#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace eng {

// 4x4 float matrix stored column-major (m[col * 4 + row]), the layout OpenGL uploads take as is.
// Transforms act on column vectors: (A * B) * p applies B first.
class Matrix4x4 {
public:
    // Zero matrix; use identity() for the neutral transform.
    constexpr Matrix4x4() = default;
    // Columns as Vector4s.
    Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3);

    static Matrix4x4 identity();
    static constexpr Matrix4x4 zero() { return Matrix4x4(); }

    // Translate * Rotate * Scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& position);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    // OpenGL clip space: depth maps near..far to -1..1; the camera looks down -z.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Object-to-world transform placed at from with +z facing to (not a view matrix). A camera's
    // view matrix is Scale({1, 1, -1}) * LookAt(from, to, up).inverse().
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

    // A singular matrix gives the zero matrix.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;

    // Full projective transform of a point (divides by w).
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transform of a point; faster, right for TRS matrices.
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // Direction: ignores translation.
    Vector3 MultiplyVector(const Vector3& v) const;

    float& operator()(int row, int column) { return m[column * 4 + row]; }
    float operator()(int row, int column) const { return m[column * 4 + row]; }
    // Column-major index 0..15.
    float& operator[](int index) { return m[index]; }
    float operator[](int index) const { return m[index]; }
    Vector4 GetColumn(int column) const;
    Vector4 GetRow(int row) const;
    void SetColumn(int column, const Vector4& v);
    void SetRow(int row, const Vector4& v);
    // 16 floats, column-major, for uploads.
    const float* data() const { return m; }

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& a, const Vector4& v);
    // Exact, element by element.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

private:
    float m[16] = {};
};

} // namespace eng
