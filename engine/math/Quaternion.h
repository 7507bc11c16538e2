#pragma once

#include "engine/math/Vector3.h"

namespace eng {

// Rotation as a unit quaternion (x, y, z imaginary, w real). Angles are in degrees.
// Euler angles apply roll about z first, then pitch about x, then yaw about y:
// Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
struct Quaternion {
    // == holds when Dot is within kEpsilon of 1. It is sign-sensitive: q and -q rotate alike but
    // compare unequal; use Angle(a, b) == 0 to compare rotations.
    static constexpr float kEpsilon = 1e-6f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // Each angle in [0, 360). Pitch (x) comes back in [0, 90] or [270, 360); at straight up or
    // down the roll is folded into yaw and z reads 0.
    Vector3 eulerAngles() const;
    // Axis need not be unit length; a zero axis gives identity.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // Angle in degrees and unit axis; identity gives angle 0 and axis right.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    // Rotation whose forward (+z) points along forward and whose up is as close to up as it can be.
    // A zero forward gives identity; an up parallel to forward falls back to the shortest turn.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    // Shortest rotation taking direction from to direction to; identity if either is zero.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Inverse(const Quaternion& q);
    // Spherical interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the shorter arc (cheaper, not constant speed).
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegreesDelta and never past to.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    // Angle in degrees between two rotations, 0..180.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static Quaternion Normalize(const Quaternion& q) { return q.normalized(); }

    // Unit length; a (near) zero quaternion becomes identity.
    Quaternion normalized() const;
    void Normalize() { *this = normalized(); }
    void Set(float nx, float ny, float nz, float nw) { x = nx; y = ny; z = nz; w = nw; }

    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
};

// a * b applies b first, then a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
// Rotates v by q (q is assumed unit length).
Vector3 operator*(const Quaternion& q, const Vector3& v);
inline Quaternion& operator*=(Quaternion& a, const Quaternion& b) { return a = a * b; }
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Dot(a, b) > 1.0f - Quaternion::kEpsilon;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

} // namespace eng
