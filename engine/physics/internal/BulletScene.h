#pragma once
// The Bullet side of the physics world: one collision object per static collider, trigger and
// character controller, one rigid body per Rigidbody holding the shapes of the colliders it
// carries. Private to the physics module (game code never sees a Bullet type).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/internal/BulletTypes.h"
#include "engine/physics/internal/ContactTracker.h"

namespace eng {

class BulletScene;
class CharacterController;
class Collider;
class Rigidbody;
class Scene;
struct BodyProxy;
struct ColliderProxy;

// What a Bullet collision object stands for (its user pointer).
struct NativeObject {
    enum class Kind { Static, Trigger, Body, Controller };
    Kind kind = Kind::Static;
    ColliderProxy* collider = nullptr;  // standalone objects
    BodyProxy* body = nullptr;          // bodies, and triggers that move with a body
    uint32_t layerBits = 0;             // layers of the colliders it holds
    bool moving = false;                // a body of either kind, or a controller
    bool dynamic = false;               // a non-kinematic body
};

struct ColliderProxy {
    Collider* collider = nullptr;
    BulletScene* scene = nullptr;
    ColliderShape built;  // what the native shape was made from
    Vector3 builtScale;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;
    // Where it lives: a child of a body's shape, or an object of its own.
    BodyProxy* owner = nullptr;
    std::unique_ptr<btCollisionObject> object;
    NativeObject native;
    bool placed = false;
    bool trigger = false;
    Vector3 syncedPosition;  // the transform pose the object was placed from
    Quaternion syncedRotation;
    // The transform's world matrix stamp when its pose was last compared with the synced one:
    // while it stays the same, the transform has not moved and the comparison is skipped.
    uint64_t comparedStamp = 0;
};

struct BodyProxy {
    Rigidbody* body = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<ColliderProxy*> children;
    NativeObject native;
    bool dirty = true;  // the shape and body need building
    // The last two step poses (for smoothing) and what was last put on the transform.
    Vector3 previousPosition, currentPosition, writtenPosition;
    Quaternion previousRotation, currentRotation, writtenRotation;
    uint64_t comparedStamp = 0;  // as ColliderProxy::comparedStamp, against the written pose
    Vector3 velocityBeforeStep;
    // Settings last given to Bullet.
    float appliedMass = -1;
    bool appliedKinematic = false;
    bool appliedGravity = true;
    int32_t appliedConstraints = -1;
    int32_t appliedDetection = -1;
    float appliedSleep = -1;
};

struct ShapeHit {
    ColliderProxy* proxy = nullptr;
    float distance = 0;
    Vector3 point, normal;
};

class BulletScene {
public:
    BulletScene();
    ~BulletScene();

    LayerCollisionMatrix matrix;
    Vector3 gravity() const { return m_gravity; }
    void gravity(const Vector3& value);

    void Add(Collider& collider);
    // How the pairs of a leaving collider end: delivered now (it is being destroyed), with the
    // next step (disabled or deactivated), or not at all (it is being freed).
    enum class Exits { Now, NextStep, None };
    void Remove(Collider& collider, Exits exits);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    // Delivers at once the exits still waiting for a collider that is going away.
    void FlushExits(Collider& collider);
    // While a scene unloads, its objects are told nothing (null: every scene hears again).
    void QuietScene(const Scene* scene) { m_contacts.quietScene = scene; }

    void Step(float dt);
    void Smooth(float alpha, float dt);
    // Takes over what the game moved since the last look (cheap when nothing moved).
    void Sync();
    // The part of Sync that queries need: membership and poses (shapes and settings wait for
    // the step).
    void SyncForQuery();

    // Queries: every matching collider once, nearest first, ties by creation order.
    std::vector<RaycastHit> Ray(const Vector3& origin, const Vector3& direction, float maxDistance, int mask,
                                bool hitTriggers, bool all);
    std::vector<RaycastHit> SphereSweep(const Vector3& origin, float radius, const Vector3& direction,
                                        float maxDistance, int mask, bool hitTriggers, bool all);
    std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int mask, bool hitTriggers);
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                      int mask, bool hitTriggers);
    CollisionFlags MoveController(CharacterController& controller, const Vector3& motion);

    // The collider a Bullet object (and child index, for bodies) stands for.
    static ColliderProxy* ProxyOf(const btCollisionObject* object, int childIndex);
    bool LayersMeet(const NativeObject& a, const NativeObject& b) const;

private:
    void Rebuild();
    void Place(ColliderProxy& proxy);
    void Unplace(ColliderProxy& proxy);
    void BuildBody(BodyProxy& proxy);
    void RemoveBodyObject(BodyProxy& proxy);
    bool RefreshShape(ColliderProxy& proxy);
    void RefreshLayers();
    void SyncPoses();
    void ApplyBodySettings(BodyProxy& proxy);
    void ApplyBodyInputs(BodyProxy& proxy, float dt);
    void ReadBack(BodyProxy& proxy);
    void FollowBodies();
    void RefreshChildPoses(BodyProxy& proxy);
    void CollectContacts();
    void AbsorbOwnWrites(bool wasClean);
    btTransform ObjectPose(const ColliderProxy& proxy) const;
    std::vector<Collider*> Overlap(btConvexShape& shape, const btTransform& pose, const Vector3& center, int mask,
                                   bool hitTriggers);
    BodyProxy* ProxyOf(Rigidbody* body) const;
    // Character controller sweeps (ControllerMotion.cpp).
    struct Sweep {
        bool hit = false;
        float distance = 0;
        Vector3 normal, point;
    };
    Sweep SweepCapsule(const ColliderProxy& self, const btConvexShape& capsule, const Vector3& from,
                       const Vector3& motion) const;
    bool WalkableAt(const ColliderProxy& self, const CharacterController& cc, const Vector3& point,
                    const Vector3& forward, float& height) const;
    Vector3 Depenetrate(const ColliderProxy& self, btConvexShape& capsule, Vector3 center) const;
    Vector3 Slide(const ColliderProxy& self, const btConvexShape& capsule, const CharacterController& cc,
                  Vector3 center, const Vector3& motion, bool& sideHit) const;

    std::unique_ptr<btDefaultCollisionConfiguration> m_config;
    std::unique_ptr<btCollisionDispatcher> m_dispatcher;
    std::unique_ptr<btDbvtBroadphase> m_broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
    std::unique_ptr<btDiscreteDynamicsWorld> m_world;
    std::unique_ptr<btOverlapFilterCallback> m_filter;

    std::vector<std::unique_ptr<ColliderProxy>> m_colliders;  // in the order they were enabled
    std::vector<std::unique_ptr<BodyProxy>> m_bodies;
    ContactTracker m_contacts;
    Vector3 m_gravity{0, -9.81f, 0};
    bool m_structureDirty = false;
    uint64_t m_seenTransformChanges = ~0ull;
    uint64_t m_seenHierarchyChanges = ~0ull;
};

}  // namespace eng
