#pragma once
#include <cstdint>
#include <string>

namespace eng {

// Built-in shapes. Prism has a side count (6 hexagon, 7 heptagon, 8 octagon, 32 circle).
enum class PrimitiveType : int32_t { Cube, Sphere, Capsule, Cylinder, Plane, Quad, Cone, Prism };

// "Cube", "Sphere"...; false when the name is unknown.
bool ParsePrimitiveType(const std::string& name, PrimitiveType& type);
const char* PrimitiveTypeName(PrimitiveType type);

}  // namespace eng
