// Moves a character controller's upright capsule through the Bullet scene: up, then sideways
// (sliding along what it meets and stepping up ledges), then down. The capsule keeps skinWidth
// free around itself; slopes steeper than slopeLimit act as walls.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/BulletScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {

// Slide sweeps again after each surface it meets. This cap bounds the work in tight corners;
// motion still left after the last pass is dropped.
constexpr int kSlideIterations = 4;

// What blocks a controller: colliders that are not triggers, not itself, on colliding layers.
bool Blocks(const BulletScene& scene, const ColliderProxy& self, const btCollisionObject* object) {
    auto* native = static_cast<const NativeObject*>(object->getUserPointer());
    // Objects without a NativeObject are ignored, and so is the controller's own, which its sweeps
    // would otherwise hit from the start.
    if (!native || native == &self.native || native->kind == NativeObject::Kind::Trigger) return false;
    return scene.LayersMeet(self.native, *native);
}

// Keeps the nearest hit of a capsule sweep that opposes the motion. Bullet asks needsCollision per
// candidate object, then reports hits to addSingleResult, whose returned fraction limits how far
// it still looks.
struct ClosestBlock : btCollisionWorld::ConvexResultCallback {
    ClosestBlock(const BulletScene& scene, const ColliderProxy& self, const btVector3& direction)
        : scene(scene), self(self), direction(direction) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(scene, self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        btVector3 normal = WorldNormal(*result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorldSpace);
        // A capsule moving sideways over a flat floor gets a dot product of 0 here, so the floor
        // does not stop it. Returning the unchanged fraction lets the sweep go on to surfaces
        // behind.
        if (normal.dot(direction) > -1e-4f) return m_closestHitFraction;  // grazing or moving away
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        // needsCollision judged the object as a whole; the layer is checked again for the
        // particular collider that was hit.
        if (const ColliderProxy* hit = BulletScene::ProxyOf(result.m_hitCollisionObject, child))
            if (!scene.matrix.Collides(self.collider->gameObject().layer(), hit->collider->gameObject().layer()))
                return m_closestHitFraction;
        if (result.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = result.m_hitFraction;
            this->normal = normal;
            point = result.m_hitPointLocal;  // world space for sweeps
            hit = true;
        }
        return m_closestHitFraction;
    }
    const BulletScene& scene;
    const ColliderProxy& self;
    btVector3 direction;
    btVector3 normal{0, 1, 0};
    btVector3 point{0, 0, 0};
    bool hit = false;
};

// Nearest ray hit under the same filter as the sweeps, so a ray cast close to the controller
// cannot end on its own capsule.
struct ClosestGround : btCollisionWorld::ClosestRayResultCallback {
    ClosestGround(const BulletScene& scene, const ColliderProxy& self, const btVector3& from, const btVector3& to)
        : ClosestRayResultCallback(from, to), scene(scene), self(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(scene, self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    const BulletScene& scene;
    const ColliderProxy& self;
};

// Finds the deepest overlap of a probe shape. Bullet's contact distance is negative when shapes
// overlap, and depth starts at 0, so mere touching does not count. push is the direction that
// takes the probe out.
struct DeepestPenetration : btCollisionWorld::ContactResultCallback {
    DeepestPenetration(const BulletScene& scene, const ColliderProxy& self, const btCollisionObject* probe)
        : scene(scene), self(self), probe(probe) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(scene, self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() >= depth) return 0;
        depth = point.getDistance();
        // The normal points from the second object towards the first.
        push = w0->getCollisionObject() == probe ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        return 0;
    }
    const BulletScene& scene;
    const ColliderProxy& self;
    const btCollisionObject* probe;
    float depth = 0;
    btVector3 push{0, 0, 0};
};

// The floor of 0.001 keeps a gap even with a skinWidth of 0, so a sweep does not start in contact
// with the last surface.
float Skin(const CharacterController& cc) { return std::max(cc.skinWidth, 0.001f); }
// Compares the normal's height with the cosine of the limit: at 45 degrees normal.y must reach
// 0.7071 - 0.001 = 0.7061. The tolerance keeps a slope exactly at the limit walkable.
bool Walkable(const CharacterController& cc, const Vector3& normal) {
    return normal.y >= std::cos(std::clamp(cc.slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad) - 1e-3f;
}
Vector3 Horizontal(const Vector3& v) { return {v.x, 0, v.z}; }

}  // namespace

// Tells how far the capsule can go along motion with the skin still free ahead of it. No hit means
// the whole motion is free. The collider of self must be a CharacterController, as the cast relies
// on it. Rotation is left out: the capsule stays upright.
BulletScene::Sweep BulletScene::SweepCapsule(const ColliderProxy& self, const btConvexShape& capsule,
                                             const Vector3& from, const Vector3& motion) const {
    Sweep out;
    float length = motion.magnitude();
    if (length < 1e-6f) return out;
    const auto& cc = static_cast<const CharacterController&>(*self.collider);
    float skin = Skin(cc);
    Vector3 dir = motion / length;
    btTransform start(btQuaternion::getIdentity(), ToBt(from));
    // The sweep reaches one skin further than the motion, to notice a surface the capsule would
    // end up too close to.
    btTransform end(btQuaternion::getIdentity(), ToBt(from + dir * (length + skin)));
    ClosestBlock block(*this, self, ToBt(dir));
    m_world->convexSweepTest(&capsule, start, end, block);
    if (!block.hit) return out;
    // With length 1, skin 0.08 and a hit at fraction 0.5, the capsule may move 0.5 * 1.08 - 0.08 =
    // 0.46.
    float free = block.m_closestHitFraction * (length + skin) - skin;
    if (free >= length) return out;
    out.hit = true;
    // A surface already nearer than the skin gives a negative value; the capsule then stays put
    // and is not moved backwards.
    out.distance = std::max(0.0f, free);
    out.normal = FromBt(block.normal);
    out.point = FromBt(block.point);
    return out;
}

// Casts a short ray down, from 0.1 above to 0.1 below a spot 0.05 past the contact point. height
// is written only when the ray hits, so the caller's value survives a miss.
bool BulletScene::WalkableAt(const ColliderProxy& self, const CharacterController& cc, const Vector3& point,
                             const Vector3& forward, float& height) const {
    // The capsule's round end meets a ledge's edge at a slant: look at the surface just past it.
    btVector3 from = ToBt(point + forward * 0.05f + Vector3::up() * 0.1f);
    btVector3 to = from - btVector3(0, 0.2f, 0);
    ClosestGround ground(*this, self, from, to);
    m_world->rayTest(from, to, ground);
    if (!ground.hasHit()) return false;
    height = ground.m_hitPointWorld.y();
    return Walkable(cc, FromBt(ground.m_hitNormalWorld.normalized()));
}

// Pushes the capsule out of what it overlaps, deepest contact first, in up to four passes because
// leaving one object can press it into another. The probe is a temporary object that is never
// added to the world.
Vector3 BulletScene::Depenetrate(const ColliderProxy& self, btConvexShape& capsule, Vector3 center) const {
    for (int i = 0; i < 4; ++i) {
        btCollisionObject probe;
        probe.setCollisionShape(&capsule);
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
        DeepestPenetration deepest(*this, self, &probe);
        m_world->contactTest(&probe, deepest);
        if (deepest.depth >= -1e-4f) break;
        center += FromBt(deepest.push) * -deepest.depth;
    }
    return center;
}

// Moves as far as each sweep allows, then turns the rest of the motion along the surface met. A
// walkable slope keeps its full normal, so the capsule climbs it. sideHit is only ever set, so the
// caller must start it at false.
Vector3 BulletScene::Slide(const ColliderProxy& self, const btConvexShape& capsule, const CharacterController& cc,
                           Vector3 center, const Vector3& motion, bool& sideHit) const {
    Vector3 remaining = motion;
    for (int i = 0; i < kSlideIterations; ++i) {
        float length = remaining.magnitude();
        if (length < 1e-6f) break;
        Sweep sweep = SweepCapsule(self, capsule, center, remaining);
        if (!sweep.hit) {
            center += remaining;
            break;
        }
        center += remaining * (sweep.distance / length);
        Vector3 left = remaining * (1.0f - sweep.distance / length);
        Vector3 normal = sweep.normal;
        if (!Walkable(cc, normal)) {
            sideHit = true;
            // A wall or a slope too steep: slide along it without gaining height.
            if (normal.y > -1e-3f) {
                // Flattening the normal takes out the upward part that would carry the capsule up
                // a steep slope. A nearly vertical normal leaves nothing to normalize, so the
                // slide ends.
                normal = Horizontal(normal);
                if (normal.sqrMagnitude() < 1e-8f) break;
                normal = normal.normalized();
            }
        }
        // Removes the part of the motion that goes into the surface: (1, 0, 0) against the normal
        // (-0.707, 0, 0.707) becomes (0.5, 0, 0.5).
        remaining = left - normal * Vector3::Dot(left, normal);
        // Once the slide would turn back against the requested motion, as in a sharp corner, it
        // stops rather than bouncing between walls.
        if (Vector3::Dot(remaining, motion) <= 0) break;
    }
    return center;
}

// motion is a distance for this call, not a speed. The order matters: overlaps are resolved first,
// and the fall comes last so that it settles the capsule at the place the sideways move reached.
CollisionFlags BulletScene::MoveController(CharacterController& cc, const Vector3& motion) {
    Transform& t = cc.transform();
    SyncForQuery();
    ColliderProxy* self = cc.m_proxy;
    if (!self || !self->object) {  // not in the world (inactive): it just moves
        t.position(t.position() + motion);
        return CollisionFlags::None;
    }
    auto& capsule = static_cast<btConvexShape&>(*self->shape);
    Vector3 start = FromBt(ObjectPose(*self).getOrigin());
    Vector3 center = Depenetrate(*self, capsule, start);
    CollisionFlags flags = CollisionFlags::None;
    const Vector3 up = Vector3::up();

    if (motion.y > 0) {
        Sweep rise = SweepCapsule(*self, capsule, center, up * motion.y);
        center += up * (rise.hit ? rise.distance : motion.y);
        if (rise.hit) flags |= CollisionFlags::Above;
    }
    Vector3 across = Horizontal(motion);
    if (across.sqrMagnitude() > 1e-12f) {
        bool blocked = false;
        Vector3 plain = Slide(*self, capsule, cc, center, across, blocked);
        Vector3 chosen = plain;
        bool chosenBlocked = blocked;
        // Steps are tried only when something blocked the plain slide and the controller is not
        // rising, so a jump does not snap onto ledges.
        if (blocked && cc.stepOffset > 0 && motion.y <= 0) {
            // Try again from stepOffset higher; keep it when it lands on walkable ground further on.
            Sweep rise = SweepCapsule(*self, capsule, center, up * cc.stepOffset);
            float lift = rise.hit ? rise.distance : cc.stepOffset;
            if (lift > 1e-4f) {
                bool blockedHigh = false;
                Vector3 high = Slide(*self, capsule, cc, center + up * lift, across, blockedHigh);
                // Goes down by exactly the height gained. Without a hit there is no ground to step
                // on, and the plain slide stands.
                Sweep land = SweepCapsule(*self, capsule, high, up * -lift);
                Vector3 dir = across.normalized();
                float gainPlain = Vector3::Dot(plain - center, dir);
                Vector3 landed = high - up * (land.hit ? land.distance : lift);
                float gainHigh = Vector3::Dot(landed - center, dir);
                float groundHeight = land.point.y;
                // WalkableAt may replace groundHeight with the height of the surface past the
                // edge, so this must run before the height check below.
                bool ground = land.hit && (Walkable(cc, land.normal) || WalkableAt(*self, cc, land.point, dir, groundHeight));
                // What it stands on after the step is no higher than stepOffset above its feet.
                auto& upright = static_cast<const btCapsuleShape&>(capsule);
                float feet = center.y - upright.getHalfHeight() - upright.getRadius();
                bool lowEnough = groundHeight - feet <= cc.stepOffset + 1e-3f;
                // The step must also get further along the wanted direction than the plain slide.
                // Taking it replaces the blocked state too, so a cleared ledge does not report
                // Sides.
                if (ground && lowEnough && gainHigh > gainPlain + 1e-4f) {
                    chosen = landed;
                    chosenBlocked = blockedHigh;
                }
            }
        }
        center = chosen;
        if (chosenBlocked) flags |= CollisionFlags::Sides;
    }
    // With motion.y at 0 no fall is swept and Below is not reported, even when standing. Callers
    // need some downward motion to learn that they are grounded.
    if (motion.y < 0) {
        Sweep fall = SweepCapsule(*self, capsule, center, up * motion.y);
        center += up * (fall.hit ? -fall.distance : motion.y);
        if (fall.hit && fall.normal.y > 0) flags |= CollisionFlags::Below;
    }

    // The capsule's center may be offset from the transform, so the transform moves by the
    // difference, which includes the push out of overlaps.
    t.position(t.position() + (center - start));
    // The Bullet object and its bounding box follow at once, so later queries find the controller
    // at its new place.
    self->object->setWorldTransform(ObjectPose(*self));
    m_world->updateSingleAabb(self->object.get());
    self->syncedPosition = t.position();
    self->syncedRotation = t.rotation();
    return flags;
}

}  // namespace eng
