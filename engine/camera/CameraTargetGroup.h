#pragma once
// A group of transforms that a virtual camera frames: each member has a weight (its share of
// the group's centre) and a radius (how much room it needs around it).
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace eng {

class CameraTargetGroup : public Behaviour {
    PAW_COMPONENT(CameraTargetGroup)

    struct Target {
        Ref<Transform> target;
        float weight = 1;
        float radius = 1;
        // Alive with a positive weight: the members the group frames.
        bool Counts() const { return target && weight > 0; }
    };

    std::vector<Target> m_Targets;

    void AddMember(Transform* target, float weight, float radius);
    void RemoveMember(Transform* target);
    // Members still alive with a positive weight.
    bool IsEmpty() const;
    // The weighted centre of the living members; the group's own position when there are none.
    Vector3 Center() const;
    // Half the extent of the box holding every member's sphere, seen from the centre.
    float Radius() const;
};

}  // namespace eng
