/*
 * Turns the static queries and settings into calls on the current App's physics world. The
 * overloads of each query narrow down to a few calls into BulletScene, with the trigger choice
 * resolved to a bool on the way. Single-hit queries take the front of the returned list, while the
 * All forms return the list whole.
 */
#include "engine/physics/Physics.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletScene.h"

namespace eng {
namespace {

// Goes through App::Current, so a query needs a current App; the first one may create the world.
BulletScene& World() { return PhysicsWorld::Get().scene(); }

// The global setting is read at the time of the query, so a change to it counts from the next call
// on.
bool HitTriggers(QueryTriggerInteraction q) {
    if (q == QueryTriggerInteraction::UseGlobal) return PhysicsWorld::Get().queriesHitTriggers;
    return q == QueryTriggerInteraction::Collide;
}

// Relies on the list being ordered nearest first. On a miss it leaves hit as it was, so callers
// must test the result before reading it.
bool First(std::vector<RaycastHit> hits, RaycastHit& hit) {
    if (hits.empty()) return false;
    hit = std::move(hits.front());
    return true;
}

}  // namespace

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::gravity(const Vector3& value) { PhysicsWorld::Get().gravity(value); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::queriesHitTriggers(bool value) { PhysicsWorld::Get().queriesHitTriggers = value; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Get().layers().Ignore(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // A layer outside 0 to 31 reads as ignored here, because Collides answers false for it,
    // although Ignore does nothing with such a layer.
    return !PhysicsWorld::Get().layers().Collides(layer1, layer2);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QTI q) {
    // The last argument is false where one hit is wanted and true in RaycastAll.
    return First(World().Ray(origin, direction, maxDistance, layerMask, HitTriggers(q), false), hit);
}
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, QTI q) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, q);
}
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QTI q) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, q);
}
bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QTI q) {
    RaycastHit hit;
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QTI q) {
    return World().Ray(ray.origin, ray.direction, maxDistance, layerMask, HitTriggers(q), true);
}
std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QTI q) {
    return World().Ray(origin, direction, maxDistance, layerMask, HitTriggers(q), true);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask, QTI q) {
    // The span serves as direction and, by its length, as reach: from (0, 0, 0) to (0, 3, 4) the
    // reach is 5. This holds only while Ray takes the direction as a heading and does not scale
    // the reach by its length.
    Vector3 span = end - start;
    return Raycast(start, span, hit, span.magnitude(), layerMask, q);
}
bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask, QTI q) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, q);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QTI q) {
    return First(World().SphereSweep(origin, radius, direction, maxDistance, layerMask, HitTriggers(q), false), hit);
}
bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask, QTI q) {
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, q);
}
std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               QTI q) {
    return World().SphereSweep(ray.origin, radius, ray.direction, maxDistance, layerMask, HitTriggers(q), true);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask, QTI q) {
    return World().OverlapSphere(position, radius, layerMask, HitTriggers(q));
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask, QTI q) {
    return World().OverlapBox(center, halfExtents, orientation, layerMask, HitTriggers(q));
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QTI q) {
    // Builds the full overlap list just to see whether it is empty. The default mask differs from
    // OverlapSphere's: with defaults, a collider on layer 4 is found by OverlapSphere but not by
    // CheckSphere.
    return !OverlapSphere(position, radius, layerMask, q).empty();
}

void Physics::SyncTransforms() { World().Sync(); }

}  // namespace eng
