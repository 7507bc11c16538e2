#pragma once
// The answer of a navigation-mesh query: where it found the mesh or hit its edge.
#include "engine/math/Vector3.h"

namespace eng {

struct NavMeshHit {
    Vector3 position;   // the point found on the mesh (or where a ray stopped)
    Vector3 normal;     // a ray's hit: the edge's normal along the ground
    float distance = 0; // from the query's source
    bool hit = false;
};

}  // namespace eng
