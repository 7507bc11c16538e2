#pragma once
// The steered cat's ground probe: fifteen short vertical segments in a grid under the cat (five
// along its forward axis in three rows across), cast top to bottom in a fixed order; the first
// that hits ground makes the cat grounded. A plain data object held by PlayerMove.
#include <array>
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {
class FieldVisitor;
class Transform;
}  // namespace eng

namespace cat {

class DetermineGround {
public:
    int32_t CollisionLayers = -277;  // every layer but 2, 4 and 8
    bool currentlyCollision = true;
    float maxGroundedRadius = 0.2f;   // probe spacing along forward (R)
    float maxGroundedRadius2 = 0.2f;  // probe spacing along right (R2)
    float maxGroundedHeight = 0.2f;   // start above the probe centre
    float maxGroundedDistance = 0.2f; // end below the probe centre
    float CenterOffset = 0.08f;       // probe centre ahead of the cat's origin
    eng::Vector3 maxGroundedHeight2;
    eng::Vector3 maxGroundedDistanceDown;

    // Multipliers (of R forward, of R2 right) of the fifteen probes, in casting order.
    static constexpr std::array<eng::Vector2, 15> kProbes{{
        {2, 2}, {1, 1}, {0, 2}, {-1, 1}, {-2, 2},
        {2, 0}, {1, 0}, {0, 0}, {-1, 0}, {-2, 0},
        {2, -2}, {1, -1}, {0, -2}, {-1, -1}, {-2, -2}}};

    // Visits the designer fields under "GroundedData.<name>".
    void VisitFields(eng::FieldVisitor& f);
    // Casts the probes under the cat; true at the first that hits (the rest are not cast).
    bool Probe(const eng::Transform& cat);
    // Where probe `index` starts and ends for a cat at this placement.
    void Segment(const eng::Transform& cat, size_t index, eng::Vector3& start, eng::Vector3& end) const;
};

}  // namespace cat
