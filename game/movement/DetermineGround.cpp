/*
 * Tests for ground by casting short lines against CollisionLayers. Probe first refreshes the two
 * vertical offsets, then has Segment build the lines from them in table order. Segment called on
 * its own therefore works with the offsets of the last Probe.
 */
#include "game/movement/DetermineGround.h"

#include "engine/physics/Physics.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Transform.h"

namespace cat {

void DetermineGround::VisitFields(eng::FieldVisitor& f) {
    f("GroundedData.CollisionLayers", CollisionLayers);
    f("GroundedData.currentlyCollision", currentlyCollision);
    f("GroundedData.maxGroundedRadius", maxGroundedRadius);
    f("GroundedData.maxGroundedRadius2", maxGroundedRadius2);
    f("GroundedData.maxGroundedHeight", maxGroundedHeight);
    f("GroundedData.maxGroundedDistance", maxGroundedDistance);
    f("GroundedData.CenterOffset", CenterOffset);
}

void DetermineGround::Segment(const eng::Transform& cat, size_t index, eng::Vector3& start, eng::Vector3& end) const {
    const eng::Vector3 forward = cat.forward();
    const eng::Vector3 right = cat.right();
    const eng::Vector3 centre = cat.position() + forward * CenterOffset;
    const eng::Vector2 k = kProbes[index];
    // With the default sizes, the entry {2, -2} lies 0.4 forward and 0.4 to the left of the
    // centre, so 0.48 ahead of the cat's origin once CenterOffset is added.
    const eng::Vector3 offset = forward * (k.x * maxGroundedRadius) + right * (k.y * maxGroundedRadius2);
    start = centre + offset + maxGroundedHeight2;
    end = centre + offset + maxGroundedDistanceDown;
}

bool DetermineGround::Probe(const eng::Transform& cat) {
    maxGroundedHeight2 = cat.up() * maxGroundedHeight;
    // The upper end follows the cat's own up axis but the lower end follows the world's, so the
    // line still reaches straight down when the cat is tilted.
    maxGroundedDistanceDown = eng::Vector3{0, -1, 0} * maxGroundedDistance;
    eng::Vector3 start, end;
    for (size_t i = 0; i < kProbes.size(); ++i) {
        Segment(cat, i, start, end);
        if (eng::Physics::Linecast(start, end, CollisionLayers)) return true;
    }
    return false;
}

}  // namespace cat
