#pragma once
// The one process-wide random generator. Range(int a, int b) is in [a, b) (a when a >= b),
// Range(float a, float b) and value() include both ends. Every helper draws from the same
// generator, so a seeded run repeats exactly.
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

class Random {
public:
    static void InitState(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();

    // A point uniformly distributed inside (or on) the sphere of radius 1.
    static Vector3 insideUnitSphere();
    // A point uniformly distributed on the surface of the sphere of radius 1.
    static Vector3 onUnitSphere();
    // A point uniformly distributed inside (or on) the circle of radius 1.
    static Vector2 insideUnitCircle();
    // A rotation uniformly distributed over all rotations (unit length).
    static Quaternion rotation();
    // Same distribution as rotation(); kept for code that names the uniform variant.
    static Quaternion rotationUniform() { return rotation(); }
};

}  // namespace eng
