/*
 * Builds, combines and applies 4x4 transforms stored as 16 column-major floats, with translation
 * in the last column. Vectors are columns, so in a * b the right-hand matrix acts first.
 * Projections, products, inverse, transpose and determinant pass through GLM by copying; the rest
 * works on the elements directly.
 */
#include "engine/math/Matrix4x4.h"

#include "engine/math/Mathf.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include <cmath>

namespace eng {

namespace {

// Both layouts are 16 column-major floats, so conversion is a copy.
glm::mat4 ToGlm(const Matrix4x4& m) { return glm::make_mat4(m.data()); }

Matrix4x4 FromGlm(const glm::mat4& g) {
    Matrix4x4 m;
    const float* src = glm::value_ptr(g);
    for (int i = 0; i < 16; ++i) m[i] = src[i];
    return m;
}

} // namespace

Matrix4x4::Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3) {
    SetColumn(0, column0);
    SetColumn(1, column1);
    SetColumn(2, column2);
    SetColumn(3, column3);
}

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 r;
    // Only the diagonal is written, so this relies on a default matrix being all zeros, as Scale
    // does.
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 r = Rotate(rotation);
    // Scaling the rotation's columns equals Rotate * Scale without a full product. Points are thus
    // scaled, rotated, then moved: with scale 2, no rotation and position (5, 0, 0), (1, 0, 0)
    // lands on (7, 0, 0).
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= scale.x;
        r(row, 1) *= scale.y;
        r(row, 2) *= scale.z;
    }
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& position) {
    Matrix4x4 r = identity();
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    // The formulas below hold only for a unit quaternion; another length would distort the matrix.
    const Quaternion q = rotation.normalized();
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Matrix4x4 r = identity();
    // For 90 degrees about z, z and w are about 0.7071: r(0, 0) is 0 and r(1, 0) is 1, so the x
    // axis turns onto y.
    r(0, 0) = 1.0f - 2.0f * (y * y + z * z);
    r(0, 1) = 2.0f * (x * y - w * z);
    r(0, 2) = 2.0f * (x * z + w * y);
    r(1, 0) = 2.0f * (x * y + w * z);
    r(1, 1) = 1.0f - 2.0f * (x * x + z * z);
    r(1, 2) = 2.0f * (y * z - w * x);
    r(2, 0) = 2.0f * (x * z - w * y);
    r(2, 1) = 2.0f * (y * z + w * x);
    r(2, 2) = 1.0f - 2.0f * (x * x + y * y);
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    Matrix4x4 r;
    r(0, 0) = scale.x;
    r(1, 1) = scale.y;
    r(2, 2) = scale.z;
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    // GLM expects radians.
    return FromGlm(glm::perspective(fovDegrees * Mathf::Deg2Rad, aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    return FromGlm(glm::ortho(left, right, bottom, top, zNear, zFar));
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    // This places an object at from; it is not a view matrix like glm::lookAt, which maps world
    // space into the camera's.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 Matrix4x4::inverse() const {
    const glm::mat4 g = ToGlm(*this);
    const float det = glm::determinant(g);
    // A singular matrix yields the zero matrix instead of infinities, so callers can test for it.
    // Only a determinant of exactly 0 counts; a nearly singular matrix is still inverted.
    if (det == 0.0f || !std::isfinite(det)) return zero();
    return FromGlm(glm::inverse(g));
}

Matrix4x4 Matrix4x4::transpose() const { return FromGlm(glm::transpose(ToGlm(*this))); }

float Matrix4x4::determinant() const { return glm::determinant(ToGlm(*this)); }

// The comparison is exact, so a matrix multiplied by its inverse may fail it through rounding.
bool Matrix4x4::isIdentity() const { return *this == identity(); }

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Vector4 r = *this * Vector4(p, 1.0f);
    // The perspective divide matters for projections; a point whose w comes out 0 has no finite
    // image.
    const float invW = 1.0f / r.w;
    return {r.x * invW, r.y * invW, r.z * invW};
}

// Skips the bottom row and the divide, so it suits affine matrices only.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Leaves out the translation column, as directions have no position. Surface normals under uneven
// scale need the inverse transpose instead.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Vector4 Matrix4x4::GetColumn(int column) const {
    // A column is four adjacent floats; column must be 0..3, as nothing checks it.
    const float* c = m + column * 4;
    return {c[0], c[1], c[2], c[3]};
}

// Row elements lie four apart: row 1 is m[1], m[5], m[9], m[13].
Vector4 Matrix4x4::GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }

void Matrix4x4::SetColumn(int column, const Vector4& v) {
    float* c = m + column * 4;
    c[0] = v.x;
    c[1] = v.y;
    c[2] = v.z;
    c[3] = v.w;
}

void Matrix4x4::SetRow(int row, const Vector4& v) {
    m[row] = v.x;
    m[4 + row] = v.y;
    m[8 + row] = v.z;
    m[12 + row] = v.w;
}

// (a * b) * v equals a * (b * v), so a parent's matrix goes on the left of its child's.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) { return FromGlm(ToGlm(a) * ToGlm(b)); }

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    const glm::vec4 r = ToGlm(a) * glm::vec4(v.x, v.y, v.z, v.w);
    return {r.x, r.y, r.z, r.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
        // Exact comparison, with no tolerance; a matrix holding a NaN is not even equal to itself.
        if (a.m[i] != b.m[i]) return false;
    }
    return true;
}

} // namespace eng
