#pragma once
// A path over the navigation mesh: its corners from start to end, and how complete it is.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace eng {

enum class NavMeshPathStatus : int32_t {
    PathComplete = 0,  // reaches the target
    PathPartial = 1,   // ends at the nearest reachable point
    PathInvalid = 2,   // no path
};

class NavMeshPath {
public:
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    // The length along the corners.
    float length() const {
        float total = 0;
        for (size_t i = 1; i < corners.size(); ++i) total += (corners[i] - corners[i - 1]).magnitude();
        return total;
    }
};

}  // namespace eng
