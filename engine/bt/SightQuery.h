#pragma once
// How a viewer looks for targets (see Sight).
#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"

namespace eng::bt {

struct SightQuery {
    float fieldOfViewAngle = 90;  // degrees: the full width of the view cone
    float viewDistance = 1000;
    Vector3 offset;               // the eye, from the viewer's position in its own axes
    Vector3 targetOffset;         // the aim point, from the target's position in its own axes
    std::string targetBone;       // when not empty: aim at the target's bone of that name, where it has one
    int32_t ignoreLayerMask = 1 << 2;  // layers that do not block the line of sight ("Ignore Raycast")
    bool usePhysics2D = false;    // look in the x-y plane, along the viewer's up turned by angleOffset2D
    float angleOffset2D = 0;      // degrees about the z axis
};

}  // namespace eng::bt
