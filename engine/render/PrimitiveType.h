#pragma once
#include <cstdint>
#include <string>

namespace eng {

// Built-in shapes. Prism has a side count (6 hexagon, 7 heptagon, 8 octagon, 32 circle).
// Scene files give the number: Cube 0, Sphere 1, Capsule 2, Cylinder 3, Plane 4, Quad 5,
// Cone 6, Prism 7; None -1.
enum class PrimitiveType : int32_t { None = -1, Cube = 0, Sphere, Capsule, Cylinder, Plane, Quad, Cone, Prism };

// "Cube", "Sphere"...; false when the name is unknown.
bool ParsePrimitiveType(const std::string& name, PrimitiveType& type);
const char* PrimitiveTypeName(PrimitiveType type);

}  // namespace eng
