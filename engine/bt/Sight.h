#pragma once
// The movement pack's sight test: can a viewer see a target?
//
// A target is seen when its aim point (its position plus the query's targetOffset, or the
// position of its bone of the query's name where it has one) lies within viewDistance of the eye (the viewer's position plus offset), at most
// half of fieldOfViewAngle off the view direction (the viewer's forward; in 2D its up turned by
// angleOffset2D, angles measured in the x-y plane), and the segment from the eye to the aim point
// meets nothing outside the target's own hierarchy on the layers not in ignoreLayerMask. Among
// several candidates the seen one with the smallest angle off the view direction wins (lines of
// sight are tested from the smallest angle up, so most calls cast one ray).
#include <vector>

#include "engine/bt/SightCache.h"
#include "engine/bt/SightQuery.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Collider;
}

namespace eng::bt {

class Sight {
public:
    static GameObject* WithinSight(const Transform& viewer, const SightQuery& query, GameObject* target, SightCache& cache);
    static GameObject* WithinSight(const Transform& viewer, const SightQuery& query,
                                   const std::vector<Ref<GameObject>>& targets, SightCache& cache);
    // Every living object carrying tag (looked up once per run through the cache).
    static GameObject* WithinSightOfTag(const Transform& viewer, const SightQuery& query, const std::string& tag,
                                        SightCache& cache);
    // The objects of the colliders on layerMask within viewDistance of the eye, at most
    // maxCollisionCount of them (the candidate buffer); `buffer` is reused between calls.
    static GameObject* WithinSightOfLayer(const Transform& viewer, const SightQuery& query, int32_t layerMask,
                                          int maxCollisionCount, std::vector<Collider*>& buffer, SightCache& cache);

    // The angle in degrees between the view direction and the aim point of target; negative when
    // it is outside the cone or beyond reach.
    static float AngleTo(const Transform& viewer, const SightQuery& query, GameObject& target, SightCache& cache);
    // Whether nothing but the target's own hierarchy lies between the eye and its aim point.
    static bool LineOfSight(const Transform& viewer, const SightQuery& query, GameObject& target, SightCache& cache);
    static Vector3 Eye(const Transform& viewer, const SightQuery& query);
    // The point looked at on target.
    static Vector3 AimPoint(GameObject& target, const SightQuery& query, SightCache& cache);
};

}  // namespace eng::bt
