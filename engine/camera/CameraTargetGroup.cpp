/*
 * Keeps a list of weighted targets and works out the centre and radius that frame them. Center and
 * Radius recompute from the targets' current positions on each call, so nothing needs refreshing
 * when a target moves. Members that fail Counts() stay listed but have no effect.
 */
#include "engine/camera/CameraTargetGroup.h"

#include <algorithm>
#include <cmath>

namespace eng {

void CameraTargetGroup::AddMember(Transform* target, float weight, float radius) {
    if (!target) return;
    // Adding a target again updates its entry, so it is not weighted twice.
    for (Target& t : m_Targets)
        if (t.target.get() == target) {
            t.weight = weight;
            t.radius = radius;
            return;
        }
    m_Targets.push_back({target, weight, radius});
}

void CameraTargetGroup::RemoveMember(Transform* target) {
    std::erase_if(m_Targets, [&](const Target& t) { return t.target.get() == target; });
}

bool CameraTargetGroup::IsEmpty() const {
    return std::none_of(m_Targets.begin(), m_Targets.end(), [](const Target& t) { return t.Counts(); });
}

Vector3 CameraTargetGroup::Center() const {
    Vector3 sum;
    float weights = 0;
    for (const Target& t : m_Targets) {
        if (!t.Counts()) continue;
        sum = sum + t.target->position() * t.weight;
        weights += t.weight;
    }
    // Weights 1 and 3 at x = 0 and x = 8 give 24 / 4 = 6.
    return weights > 0 ? sum * (1.0f / weights) : transform().position();
}

float CameraTargetGroup::Radius() const {
    Vector3 centre = Center();
    float radius = 0;
    for (const Target& t : m_Targets) {
        if (!t.Counts()) continue;
        // The farthest edge wins, not the farthest member: distance 6 with radius 1 gives 7, but
        // distance 5 with radius 3 gives 8.
        radius = std::max(radius, Vector3::Distance(centre, t.target->position()) + t.radius);
    }
    return radius;
}

}  // namespace eng
