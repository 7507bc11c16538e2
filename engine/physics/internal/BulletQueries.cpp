// Ray, sweep and overlap queries of the Bullet scene. Bullet reports hits in no useful order,
// so every query collects all of them, keeps one per collider and sorts.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/BulletScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"

namespace eng {
namespace {

constexpr float kLongestQuery = 100000.0f;  // an infinite ray reaches this far
constexpr float kTouch = 1e-4f;             // overlap tests count contacts up to this distance

// The coarse filter on a whole Bullet object: some collider of it on the mask, and triggers
// only when asked for.
// Layers are read live: the game may move a collider to another layer just before a query.
bool ObjectMayMatch(const btBroadphaseProxy* handle, int mask, bool hitTriggers) {
    auto* object = static_cast<const btCollisionObject*>(handle->m_clientObject);
    auto* native = static_cast<const NativeObject*>(object->getUserPointer());
    // An object without a NativeObject cannot be traced back to a collider, so it is skipped.
    if (!native) return false;
    if (!hitTriggers && native->kind == NativeObject::Kind::Trigger) return false;
    // Anything that is not a body stands for exactly one collider. A body may carry several on
    // different layers, so one match is enough here, and ColliderMatches then judges the child
    // that was really hit.
    if (native->kind != NativeObject::Kind::Body)
        return LayerMask::Contains(mask, native->collider->collider->gameObject().layer());
    for (const ColliderProxy* child : native->body->children)
        if (LayerMask::Contains(mask, child->collider->gameObject().layer())) return true;
    return false;
}

// The exact test for a single hit. It is needed after ObjectMayMatch, which lets a whole body
// through for the sake of one child, and it also turns away hits whose collider could not be found
// (a null proxy).
bool ColliderMatches(const ColliderProxy* proxy, int mask, bool hitTriggers) {
    if (!proxy) return false;
    const Collider& c = *proxy->collider;
    if (!LayerMask::Contains(mask, c.gameObject().layer())) return false;
    return hitTriggers || !proxy->trigger;
}

// Earlier first: smaller distance, then the object created first, then the collider.
bool Before(float da, const Collider& a, float db, const Collider& b) {
    // Equal distances are common: in an overlap query, two colliders whose bounds both contain the
    // centre have distance 0. The creation orders then decide, so the result does not depend on
    // the order in which Bullet reports.
    if (da != db) return da < db;
    uint64_t oa = a.gameObject().creationOrder(), ob = b.gameObject().creationOrder();
    if (oa != ob) return oa < ob;
    return a.creationOrder() < b.creationOrder();
}

// Keeps the nearest hit of each collider (queries meet few colliders: a plain list will do).
class HitSet {
public:
    // One collider can be reported several times, for instance once per triangle of a mesh. A
    // later report replaces the stored one only when it is strictly nearer: 5 then 3 keeps 3, and
    // 3 then 5 also keeps 3.
    void Add(ColliderProxy* proxy, float distance, const Vector3& point, const Vector3& normal) {
        for (ShapeHit& h : m_hits)
            if (h.proxy == proxy) {
                if (distance < h.distance) h = {proxy, distance, point, normal};
                return;
            }
        m_hits.push_back({proxy, distance, point, normal});
    }
    std::vector<RaycastHit> Sorted(bool all) {
        std::sort(m_hits.begin(), m_hits.end(), [](const ShapeHit& a, const ShapeHit& b) {
            return Before(a.distance, *a.proxy->collider, b.distance, *b.proxy->collider);
        });
        // The cut comes after the sort, so a query for a single hit gets the nearest one, with
        // ties settled by Before.
        if (!all && m_hits.size() > 1) m_hits.resize(1);
        std::vector<RaycastHit> out;
        out.reserve(m_hits.size());
        for (const ShapeHit& h : m_hits) out.push_back({h.point, h.normal, h.distance, h.proxy->collider});
        return out;
    }

private:
    std::vector<ShapeHit> m_hits;
};

// Gathers the hits of a ray. It leaves m_closestHitFraction at its starting value, because
// lowering it would make Bullet skip objects that lie behind a nearer hit, and those are wanted
// too.
struct RayCollector : btCollisionWorld::RayResultCallback {
    RayCollector(const btVector3& from, const btVector3& to, float length, int mask, bool hitTriggers)
        : from(from), to(to), length(length), mask(mask), hitTriggers(hitTriggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return ObjectMayMatch(proxy, mask, hitTriggers); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a convex child of a compound, Bullet passes the child's index as m_triangleIndex.
        // ProxyOf ignores the index for an object without a compound, so -1 or the triangle number
        // of a mesh is fine there.
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderProxy* proxy = BulletScene::ProxyOf(result.m_collisionObject, child);
        if (!ColliderMatches(proxy, mask, hitTriggers)) return result.m_hitFraction;
        btVector3 normal = WorldNormal(*result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace);
        // A ray leaving a collider it started in does not hit it.
        if (normal.dot(to - from) > 0) return result.m_hitFraction;
        // The fraction runs from 0 to 1 along the ray and the direction has unit length, so the
        // product is in metres: fraction 0.25 of a 20 m ray is a hit at 5 m.
        hits.Add(proxy, result.m_hitFraction * length, FromBt(from.lerp(to, result.m_hitFraction)), FromBt(normal));
        return result.m_hitFraction;  // nearer hits of this shape only; other objects are all looked at
    }
    btVector3 from, to;
    float length;
    int mask;
    bool hitTriggers;
    HitSet hits;
};

// Works like RayCollector for a moving sphere. The distance it stores is how far the sphere's
// centre has travelled at the touch, not how far the touched point lies from the origin.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const btVector3& direction, float length, int mask, bool hitTriggers)
        : direction(direction), length(length), mask(mask), hitTriggers(hitTriggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return ObjectMayMatch(proxy, mask, hitTriggers); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderProxy* proxy = BulletScene::ProxyOf(result.m_hitCollisionObject, child);
        if (!ColliderMatches(proxy, mask, hitTriggers)) return result.m_hitFraction;
        btVector3 normal = WorldNormal(*result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorldSpace);
        if (normal.dot(direction) > 0) return result.m_hitFraction;  // moving away from it
        // Despite its name, m_hitPointLocal is in world space for a convex sweep, so only the
        // normal had to be converted.
        hits.Add(proxy, result.m_hitFraction * length, FromBt(result.m_hitPointLocal), FromBt(normal));
        return result.m_hitFraction;
    }
    btVector3 direction;
    float length;
    int mask;
    bool hitTriggers;
    HitSet hits;
};

// Gathers the colliders that touch a probe shape. Bullet does not use the value addSingleResult
// returns in a contact test, so every path returns 0.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject* probe, int mask, bool hitTriggers)
        : probe(probe), mask(mask), hitTriggers(hitTriggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return ObjectMayMatch(proxy, mask, hitTriggers); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // The distance is negative when the shapes penetrate. A gap of 0.00005 still counts as
        // touching, a gap of 0.001 does not.
        if (point.getDistance() > kTouch) return 0;
        // Bullet may pass the probe as either of the two objects, so the side has to be found
        // before the shape and the index of the other one are read.
        bool first = w0->getCollisionObject() == probe;
        const btCollisionObjectWrapper* other = first ? w1 : w0;
        // Compound children carry their collider on their shape; meshes answer per triangle.
        auto* proxy = static_cast<ColliderProxy*>(other->getCollisionShape()->getUserPointer());
        if (!proxy) proxy = BulletScene::ProxyOf(other->getCollisionObject(), first ? index1 : index0);
        if (!ColliderMatches(proxy, mask, hitTriggers)) return 0;
        // A pair of shapes can give several contact points; the collider is listed once.
        if (std::find(found.begin(), found.end(), proxy) == found.end()) found.push_back(proxy);
        return 0;
    }
    const btCollisionObject* probe;
    int mask;
    bool hitTriggers;
    std::vector<ColliderProxy*> found;
};

// Distance from a point to the collider's bounding box, 0 inside it. Clamping each coordinate
// gives the nearest point of the box: for a box from 0 to 1 on each axis, (3, 0.5, 0.5) clamps to
// (1, 0.5, 0.5), a distance of 2. It ranks overlaps and says nothing about the true surface.
float BoundsDistance(const Collider& collider, const Vector3& point) {
    Bounds b = collider.bounds();
    Vector3 lo = b.min(), hi = b.max();
    Vector3 closest{std::clamp(point.x, lo.x, hi.x), std::clamp(point.y, lo.y, hi.y), std::clamp(point.z, lo.z, hi.z)};
    return Vector3::Distance(point, closest);
}

}  // namespace

std::vector<RaycastHit> BulletScene::Ray(const Vector3& origin, const Vector3& direction, float maxDistance, int mask,
                                         bool hitTriggers, bool all) {
    Vector3 dir = direction.normalized();
    float length = std::min(maxDistance, kLongestQuery);
    // Written as a negated comparison so that a NaN length is refused along with zero and negative
    // ones.
    if (dir == Vector3::zero() || !(length > 0)) return {};
    // Transforms may have moved since the last step, so the world is brought up to date before it
    // is searched. Calls refused above do not pay for this.
    SyncForQuery();
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    RayCollector collector(from, to, length, mask, hitTriggers);
    m_world->rayTest(from, to, collector);
    return collector.hits.Sorted(all);
}

std::vector<RaycastHit> BulletScene::SphereSweep(const Vector3& origin, float radius, const Vector3& direction,
                                                 float maxDistance, int mask, bool hitTriggers, bool all) {
    Vector3 dir = direction.normalized();
    float length = std::min(maxDistance, kLongestQuery);
    if (dir == Vector3::zero() || !(length > 0) || !(radius > 0)) return {};
    SyncForQuery();
    // The sphere lives on the stack: the sweep only borrows it and it never joins the world.
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    SweepCollector collector(ToBt(dir), length, mask, hitTriggers);
    m_world->convexSweepTest(&sphere, from, to, collector);
    return collector.hits.Sorted(all);
}

std::vector<Collider*> BulletScene::Overlap(btConvexShape& shape, const btTransform& pose, const Vector3& center,
                                            int mask, bool hitTriggers) {
    SyncForQuery();
    // The probe is not added to the world either. It needs only a shape and a pose, and having no
    // user pointer it has no collider of its own.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector collector(&probe, mask, hitTriggers);
    m_world->contactTest(&probe, collector);
    // The distances are worked out once, before the sort, rather than again in each comparison.
    std::vector<std::pair<float, Collider*>> ranked;
    for (ColliderProxy* proxy : collector.found)
        ranked.emplace_back(BoundsDistance(*proxy->collider, center), proxy->collider);
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& a, const auto& b) { return Before(a.first, *a.second, b.first, *b.second); });
    std::vector<Collider*> out;
    out.reserve(ranked.size());
    for (auto& [distance, collider] : ranked) out.push_back(collider);
    return out;
}

std::vector<Collider*> BulletScene::OverlapSphere(const Vector3& position, float radius, int mask, bool hitTriggers) {
    // A zero or negative radius becomes a tiny sphere, which makes the query a test of a point.
    btSphereShape sphere(std::max(radius, 1e-4f));
    return Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(position)), position, mask, hitTriggers);
}

std::vector<Collider*> BulletScene::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                               const Quaternion& orientation, int mask, bool hitTriggers) {
    // The sign of an extent does not matter and a flat box keeps a little thickness: (-2, 0, 1)
    // becomes (2, 0.0001, 1).
    Vector3 half{std::max(std::fabs(halfExtents.x), 1e-4f), std::max(std::fabs(halfExtents.y), 1e-4f),
                 std::max(std::fabs(halfExtents.z), 1e-4f)};
    btBoxShape box(ToBt(half));
    return Overlap(box, ToBt(center, orientation.normalized()), center, mask, hitTriggers);
}

}  // namespace eng
