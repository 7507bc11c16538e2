#pragma once
// Queries and settings of the current App's physics world.
//
// Every query has a layer mask (objects whose layer is not in it are passed over) and a
// trigger choice. Answers come in a fixed order so that a seeded run repeats: ray and sweep
// hits nearest first; overlaps by the distance from the query's centre to each collider's
// bounds; equal distances by the creation order of the colliders' objects. Ray-like queries
// leave out layers 2 "Ignore Raycast", 4 "Water" and 8 "PlayerAni" unless a mask says
// otherwise; overlaps look at every layer. A ray that starts inside a collider does not hit it.
// Queries see the transforms as they are now, also those moved since the last step.
#include <limits>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Collider;

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = -277;  // every layer but 2, 4 and 8
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    using QTI = QueryTriggerInteraction;

    static Vector3 gravity();
    static void gravity(const Vector3& value);
    // What UseGlobal means for triggers in queries (true: they are hit).
    static bool queriesHitTriggers();
    static void queriesHitTriggers(bool value);

    // Layer collision matrix: colliders of two ignoring layers pass through each other.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QTI q = QTI::UseGlobal);
    // One hit per collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                              QTI q = QTI::UseGlobal);
    // Whether anything lies on the segment from start to end.
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, int layerMask = DefaultRaycastLayers,
                         QTI q = QTI::UseGlobal);
    // A sphere swept along the ray; the hit distance is how far its centre travelled.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Infinity,
                           int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Infinity,
                                                 int layerMask = DefaultRaycastLayers, QTI q = QTI::UseGlobal);

    // Colliders touching or inside the sphere / the box (halfExtents, turned by orientation).
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask = AllLayers,
                                                QTI q = QTI::UseGlobal);
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion::identity(),
                                             int layerMask = AllLayers, QTI q = QTI::UseGlobal);
    static bool CheckSphere(const Vector3& position, float radius, int layerMask = DefaultRaycastLayers,
                            QTI q = QTI::UseGlobal);

    // Places every body and collider where its transform is now (queries do this by themselves).
    static void SyncTransforms();
};

}  // namespace eng
