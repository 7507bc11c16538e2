#pragma once
// One animated property of a clip: keyframes over time for the local position, rotation or
// scale of an object below the animated one (path "" is the object itself), its active flag, or
// a blend-shape weight of its SkinnedMeshRenderer. Positions, scales and weights interpolate
// linearly, rotations by the shortest arc, the active flag steps (on from a key > 0.5).
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace eng {

enum class CurveProperty { LocalPosition, LocalRotation, LocalScale, Active, BlendShape };

struct ClipCurve {
    std::string path;
    CurveProperty property = CurveProperty::LocalPosition;
    int blendShapeIndex = 0;
    std::vector<float> times;      // ascending
    std::vector<Vector4> values;   // x,y,z for vectors; x,y,z,w for rotations; x for a flag or weight

    // The value at a time inside [times.front(), times.back()]; outside, the nearest key.
    Vector4 Sample(float time) const;
    static Quaternion AsRotation(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
};

}  // namespace eng
