#include "engine/physics/internal/BulletScene.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ShapeFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {

constexpr float kContactOffset = 0.01f;  // contacts count from this close
constexpr float kFriction = 0.6f;

// The user pointer of a collision object leads to a NativeObject, while that of a collision shape
// leads to a ColliderProxy. Mixing the two up would compile and read the wrong memory.
NativeObject* NativeOf(const btCollisionObject* object) {
    return object ? static_cast<NativeObject*>(object->getUserPointer()) : nullptr;
}

int LayerOf(const ColliderProxy& proxy) { return proxy.collider->gameObject().layer(); }

// Compound children of bodies meet only where their layers collide.
bool ChildShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
    auto* pa = static_cast<const ColliderProxy*>(a->getUserPointer());
    auto* pb = static_cast<const ColliderProxy*>(b->getUserPointer());
    // A shape without a collider, such as the probe of an overlap query, is let through here; the
    // query applies its own layer mask.
    if (!pa || !pb) return true;
    return pa->scene->matrix.Collides(LayerOf(*pa), LayerOf(*pb));
}

// Which pairs of objects the broadphase keeps: not two parts of one body, layers that collide,
// and something that moves (a trigger needs a body or a controller on either side; a contact
// needs a dynamic body).
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const BulletScene& scene) : m_scene(scene) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const NativeObject* a = NativeOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        const NativeObject* b = NativeOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) return false;
        // The null test matters: two static colliders both have no body, and that does not make
        // them parts of the same one. Triggers carried by a body name it too, so they do not
        // report their own body.
        if (a->body && a->body == b->body) return false;
        if (!m_scene.LayersMeet(*a, *b)) return false;
        bool trigger = a->kind == NativeObject::Kind::Trigger || b->kind == NativeObject::Kind::Trigger;
        // A kinematic body against a static wall is dropped, as neither side is dynamic, but the
        // same body entering a static trigger is kept because it is moving.
        return trigger ? (a->moving || b->moving) : (a->dynamic || b->dynamic);
    }

private:
    const BulletScene& m_scene;
};

// The comparison is exact on purpose. Poses are checked against copies stored earlier, and a
// tolerance would swallow slow movement. A quaternion and its negation count as different, which
// costs no more than a needless update.
bool SamePose(const Vector3& p1, const Quaternion& r1, const Vector3& p2, const Quaternion& r2) {
    return p1 == p2 && r1.x == r2.x && r1.y == r2.y && r1.z == r2.z && r1.w == r2.w;
}

// The constant angular velocity that turns one rotation into the other within dt. A quarter turn
// about y in 0.02 s gives s = w = 0.7071, so angle = 1.5708 and the result is (0, 78.54, 0)
// radians per second.
Vector3 AngularVelocityBetween(const Quaternion& from, const Quaternion& to, float dt) {
    Quaternion delta = to * Quaternion::Inverse(from);
    // A quaternion and its negation are the same rotation, but a negative w would describe the
    // long way round: 350 degrees instead of 10.
    if (delta.w < 0) delta = {-delta.x, -delta.y, -delta.z, -delta.w};
    float s = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    // With almost no rotation the axis is undefined and the division below would blow up.
    if (s < 1e-7f || dt <= 0) return Vector3::zero();
    float angle = 2.0f * std::atan2(s, delta.w);
    return Vector3(delta.x, delta.y, delta.z) * (angle / (s * dt));
}

// Bullet's pools of contact manifolds and collision algorithms are laid out (every element
// written) when the world is made; its default of 4096 each costs a scene's start a thousand
// page faults. A scene rarely holds more than a few hundred touching pairs, and past the pool
// Bullet allocates each one by itself.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

}  // namespace

BulletScene::BulletScene()
    : m_config(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      m_dispatcher(std::make_unique<btCollisionDispatcher>(m_config.get())),
      m_broadphase(std::make_unique<btDbvtBroadphase>()),
      m_solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      m_world(std::make_unique<btDiscreteDynamicsWorld>(m_dispatcher.get(), m_broadphase.get(), m_solver.get(),
                                                         m_config.get())),
      m_filter(std::make_unique<PairFilter>(*this)) {
    m_world->getPairCache()->setOverlapFilterCallback(m_filter.get());
    m_world->setGravity(ToBt(m_gravity));
    gCompoundChildShapePairCallback = &ChildShapesMeet;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMeet;
}

// Takes the objects out of the world while both still exist, then clears the components' back
// pointers, so that a component outliving the scene does not hold a freed proxy.
BulletScene::~BulletScene() {
    for (auto& body : m_bodies) RemoveBodyObject(*body);
    for (auto& proxy : m_colliders) {
        if (proxy->object) m_world->removeCollisionObject(proxy->object.get());
        proxy->collider->m_proxy = nullptr;
    }
    for (auto& body : m_bodies) body->body->m_proxy = nullptr;
}

void BulletScene::gravity(const Vector3& value) {
    m_gravity = value;
    m_world->setGravity(ToBt(value));
    // Bullet passes a new world gravity to active bodies only, so sleeping ones are given it here
    // and fall correctly once they wake.
    for (auto& body : m_bodies)
        if (body->rigid && body->body->useGravity) body->rigid->setGravity(ToBt(value));
}

// ---- membership -------------------------------------------------------------------------

void BulletScene::Add(Collider& collider) {
    // Adding a collider twice has no effect.
    if (collider.m_proxy) return;
    auto proxy = std::make_unique<ColliderProxy>();
    proxy->collider = &collider;
    proxy->scene = this;
    collider.m_proxy = proxy.get();
    // The list owns the proxy and the collider merely points at it. Each proxy has its own heap
    // allocation, so growing the list does not move it, and Bullet's user pointers rely on that.
    m_colliders.push_back(std::move(proxy));
    m_structureDirty = true;
}

// Takes the collider out at once and settles its contacts as exits asks: None forgets them, other
// values hand them to Leave, with true for Now.
void BulletScene::Remove(Collider& collider, Exits exits) {
    ColliderProxy* proxy = collider.m_proxy;
    if (!proxy) {
        // A collider removed earlier has no proxy but may still have contacts on record, and None
        // has to clear those as well.
        if (exits == Exits::None) m_contacts.Forget(collider);
        return;
    }
    // Must come before the erase below, which frees the proxy: the world and the owner's child
    // list still point at it.
    Unplace(*proxy);
    collider.m_proxy = nullptr;
    std::erase_if(m_colliders, [&](const auto& p) { return p.get() == proxy; });
    m_structureDirty = true;
    if (exits == Exits::None)
        m_contacts.Forget(collider);
    else
        m_contacts.Leave(collider, exits == Exits::Now);
}

void BulletScene::FlushExits(Collider& collider) { m_contacts.Flush(collider); }

void BulletScene::Add(Rigidbody& body) {
    if (body.m_proxy) return;
    auto proxy = std::make_unique<BodyProxy>();
    proxy->body = &body;
    proxy->native.kind = NativeObject::Kind::Body;
    proxy->native.body = proxy.get();
    // True for kinematic bodies as well, since triggers react to both kinds. The dynamic flag
    // waits for BuildBody.
    proxy->native.moving = true;
    body.m_proxy = proxy.get();
    m_bodies.push_back(std::move(proxy));
    m_structureDirty = true;
}

void BulletScene::Remove(Rigidbody& body) {
    BodyProxy* proxy = body.m_proxy;
    if (!proxy) return;
    RemoveBodyObject(*proxy);
    for (ColliderProxy* child : proxy->children) {
        // Detached by hand, because Unplace would erase from the very list this loop walks. With
        // placed cleared, the next Rebuild places the collider again, under another body or as an
        // object of its own.
        child->owner = nullptr;
        child->placed = false;
    }
    // Triggers that moved with it become static ones at the next rebuild.
    for (auto& c : m_colliders)
        if (c->native.body == proxy) Unplace(*c);
    body.m_proxy = nullptr;
    std::erase_if(m_bodies, [&](const auto& p) { return p.get() == proxy; });
    m_structureDirty = true;
}

// Null also for a body that is not in the scene; its colliders are then placed as if they had no
// body.
BodyProxy* BulletScene::ProxyOf(Rigidbody* body) const { return body ? body->m_proxy : nullptr; }

// ---- placement --------------------------------------------------------------------------

btTransform BulletScene::ObjectPose(const ColliderProxy& proxy) const {
    const Transform& t = proxy.collider->transform();
    // A character controller ignores its object's rotation and stays upright.
    bool upright = dynamic_cast<const CharacterController*>(proxy.collider) != nullptr;
    Quaternion rotation = upright ? Quaternion::identity() : t.rotation();
    // The centre offset goes into the pose, not into the shape. With centre (0, 1, 0), scale (2,
    // 2, 2) and an unrotated object at (5, 0, 0), the pose lies at (5, 2, 0). It reads built and
    // builtScale, so RefreshShape must have run before.
    Vector3 center = Vector3::Scale(proxy.built.center, proxy.builtScale);
    return ToBt(t.position() + rotation * center, rotation);
}

// Makes the shape again if the collider's description or its scale changed. True means an attempt
// was made, not that it worked: proxy.shape may be null afterwards. A null shape is tried again on
// each call.
bool BulletScene::RefreshShape(ColliderProxy& proxy) {
    ColliderShape shape = proxy.collider->Shape();
    Vector3 scale = proxy.collider->transform().lossyScale();
    if (proxy.shape && shape == proxy.built && scale == proxy.builtScale) return false;
    proxy.built = shape;
    proxy.builtScale = scale;
    // Assigning frees the old shape, which a Bullet object may still use, so the caller has to
    // hand over the new one or rebuild the body before Bullet runs again. The owner must be set by
    // now, as the factory is told whether the shape belongs to a body.
    proxy.shape = ShapeFactory::Make(shape, scale, proxy.owner != nullptr, proxy.mesh);
    if (proxy.shape) proxy.shape->setUserPointer(&proxy);
    return true;
}

void BulletScene::Place(ColliderProxy& proxy) {
    Collider& c = *proxy.collider;
    if (c.Shape().kind == ShapeKind::None) return;
    bool controller = dynamic_cast<CharacterController*>(&c) != nullptr;
    BodyProxy* body = controller ? nullptr : ProxyOf(c.attachedRigidbody());
    proxy.trigger = c.isTrigger && !controller;
    proxy.owner = (!proxy.trigger && body) ? body : nullptr;
    proxy.shape.reset();
    RefreshShape(proxy);
    if (!proxy.shape) {
        proxy.owner = nullptr;
        return;
    }
    proxy.placed = true;
    proxy.syncedPosition = c.transform().position();
    proxy.syncedRotation = c.transform().rotation();
    if (proxy.owner) {
        proxy.owner->children.push_back(&proxy);
        proxy.owner->dirty = true;
        return;
    }
    NativeObject& native = proxy.native;
    native = {};
    native.collider = &proxy;
    native.layerBits = 1u << (LayerOf(proxy) & 31);
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(proxy.shape.get());
    object->setWorldTransform(ObjectPose(proxy));
    object->setUserPointer(&native);
    object->setFriction(kFriction);
    // Bullet multiplies the two restitutions of a contact: a body-less collider passes the
    // moving body's bounciness on unchanged.
    object->setRestitution(1);
    if (controller) {
        native.kind = NativeObject::Kind::Controller;
        native.moving = true;
        object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        object->setActivationState(DISABLE_DEACTIVATION);
    } else if (proxy.trigger) {
        native.kind = NativeObject::Kind::Trigger;
        native.body = body;
        native.moving = body != nullptr;
        object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT);
        object->setActivationState(DISABLE_DEACTIVATION);
    } else {
        native.kind = NativeObject::Kind::Static;
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        object->setActivationState(ISLAND_SLEEPING);
    }
    m_world->addCollisionObject(object.get());
    proxy.object = std::move(object);
}

// Undoes Place. The object leaves the world before it is freed, and an owning body is marked dirty
// so that its compound is rebuilt without this child.
void BulletScene::Unplace(ColliderProxy& proxy) {
    if (proxy.object) {
        m_world->removeCollisionObject(proxy.object.get());
        proxy.object.reset();
    }
    if (proxy.owner) {
        std::erase(proxy.owner->children, &proxy);
        proxy.owner->dirty = true;
        proxy.owner = nullptr;
    }
    proxy.native = {};
    proxy.placed = false;
}

// Gives each collider the role that its trigger flag and its place in the hierarchy now call for.
// Bodies that gain or lose children are only marked dirty, so BuildBody has to follow.
void BulletScene::Rebuild() {
    m_structureDirty = false;
    m_seenHierarchyChanges = Transform::hierarchyChangeCount();
    for (auto& owned : m_colliders) {
        ColliderProxy& proxy = *owned;
        Collider& c = *proxy.collider;
        if (!proxy.placed) {
            Place(proxy);
            continue;
        }
        bool controller = proxy.native.kind == NativeObject::Kind::Controller;
        BodyProxy* body = controller ? nullptr : ProxyOf(c.attachedRigidbody());
        bool trigger = c.isTrigger && !controller;
        BodyProxy* wantOwner = (!trigger && body) ? body : nullptr;
        // A placed collider is left alone unless its trigger flag, its owner or, for a trigger,
        // the body it follows has changed. Solid colliders are tied to their body through owner,
        // so native.body is compared for triggers alone.
        bool same = trigger == proxy.trigger && wantOwner == proxy.owner && (!trigger || proxy.native.body == body);
        if (!same) {
            Unplace(proxy);
            Place(proxy);
        }
    }
}

// The rigid body goes before the compound or empty shape it points at. The proxy stays registered
// and dirty, ready for BuildBody.
void BulletScene::RemoveBodyObject(BodyProxy& proxy) {
    if (proxy.rigid) {
        m_world->removeRigidBody(proxy.rigid.get());
        proxy.rigid.reset();
    }
    proxy.compound.reset();
    proxy.empty.reset();
    proxy.dirty = true;
}

void BulletScene::BuildBody(BodyProxy& proxy) {
    Rigidbody& rb = *proxy.body;
    RemoveBodyObject(proxy);
    for (ColliderProxy* child : proxy.children) RefreshShape(*child);
    std::erase_if(proxy.children, [](ColliderProxy* c) { return !c->shape; });

    const Transform& t = rb.transform();
    Vector3 position = t.position();
    Quaternion rotation = t.rotation();
    btTransform pose = ToBt(position, rotation);
    btCollisionShape* shape = nullptr;
    proxy.native.layerBits = 0;
    for (ColliderProxy* child : proxy.children) proxy.native.layerBits |= 1u << (LayerOf(*child) & 31);
    bool single = proxy.children.size() == 1 && &proxy.children[0]->collider->transform() == &t &&
                  proxy.children[0]->built.center == Vector3::zero();
    if (proxy.children.empty()) {
        proxy.empty = std::make_unique<btEmptyShape>();
        shape = proxy.empty.get();
    } else if (single) {
        shape = proxy.children[0]->shape.get();
    } else {
        proxy.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(proxy.children.size()));
        btTransform inverse = pose.inverse();
        for (ColliderProxy* child : proxy.children) {
            child->syncedPosition = child->collider->transform().position();
            child->syncedRotation = child->collider->transform().rotation();
            proxy.compound->addChildShape(inverse * ObjectPose(*child), child->shape.get());
        }
        shape = proxy.compound.get();
    }

    float mass = rb.isKinematic ? 0.0f : std::max(rb.mass, 1e-6f);
    btVector3 inertia(0, 0, 0);
    if (mass > 0 && !proxy.children.empty()) shape->calculateLocalInertia(mass, inertia);
    if (mass > 0 && proxy.children.empty()) inertia = btVector3(mass, mass, mass) * 0.4f;
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = pose;
    info.m_friction = kFriction;
    info.m_restitution = std::clamp(rb.bounciness, 0.0f, 1.0f);
    info.m_linearDamping = 0;
    info.m_angularDamping = 0;
    proxy.rigid = std::make_unique<btRigidBody>(info);
    proxy.rigid->setUserPointer(&proxy.native);
    proxy.native.dynamic = !rb.isKinematic;
    if (rb.isKinematic) {
        proxy.rigid->setCollisionFlags(proxy.rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        proxy.rigid->setActivationState(DISABLE_DEACTIVATION);
    }
    if (proxy.children.empty())
        proxy.rigid->setCollisionFlags(proxy.rigid->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    m_world->addRigidBody(proxy.rigid.get());
    proxy.appliedMass = -1;
    proxy.appliedConstraints = -1;
    proxy.appliedDetection = -1;
    proxy.appliedSleep = -1;
    proxy.appliedKinematic = rb.isKinematic;
    proxy.appliedGravity = !rb.useGravity;  // forces the first apply
    ApplyBodySettings(proxy);
    if (!rb.isKinematic) {
        proxy.rigid->setLinearVelocity(ToBt(rb.m_velocity));
        proxy.rigid->setAngularVelocity(ToBt(rb.m_angularVelocity));
    }
    if (rb.m_sleeping && !rb.isKinematic) proxy.rigid->setActivationState(ISLAND_SLEEPING);
    proxy.previousPosition = proxy.currentPosition = proxy.writtenPosition = position;
    proxy.previousRotation = proxy.currentRotation = proxy.writtenRotation = rotation;
    rb.m_bodyPosition = position;
    rb.m_bodyRotation = rotation;
    rb.m_hasPose = true;
    proxy.dirty = false;
}

// Passes on the settings that differ from those last applied, so the game may change the public
// fields at any time without calling a setter.
void BulletScene::ApplyBodySettings(BodyProxy& proxy) {
    Rigidbody& rb = *proxy.body;
    btRigidBody& body = *proxy.rigid;
    // A change between kinematic and dynamic needs a new Bullet body. It is only flagged here, and
    // Step rebuilds before it applies any input.
    if (rb.isKinematic != proxy.appliedKinematic) {
        proxy.dirty = true;
        return;
    }
    if (!rb.isKinematic && rb.mass != proxy.appliedMass) {
        float mass = std::max(rb.mass, 1e-6f);
        btVector3 inertia(mass * 0.4f, mass * 0.4f, mass * 0.4f);
        if (!proxy.children.empty()) body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        body.updateInertiaTensor();
        proxy.appliedMass = rb.mass;
    }
    if (rb.useGravity != proxy.appliedGravity) {
        int flags = body.getFlags();
        // Both calls are needed: the flag keeps later changes of the world's gravity away from the
        // body, and setGravity replaces the value it holds now.
        body.setFlags(rb.useGravity ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(rb.useGravity ? ToBt(m_gravity) : btVector3(0, 0, 0));
        proxy.appliedGravity = rb.useGravity;
    }
    auto constraints = static_cast<int32_t>(rb.constraints);
    if (constraints != proxy.appliedConstraints) {
        // A frozen axis gets factor 0, a free one 1. FreezePositionX with FreezeRotation is 2 +
        // 112 = 114, which gives (0, 1, 1) for movement and (0, 0, 0) for rotation.
        auto free = [&](int bit) { return (constraints & bit) ? 0.0f : 1.0f; };
        body.setLinearFactor(btVector3(free(2), free(4), free(8)));
        body.setAngularFactor(btVector3(free(16), free(32), free(64)));
        proxy.appliedConstraints = constraints;
    }
    auto detection = static_cast<int32_t>(rb.collisionDetectionMode);
    if (detection != proxy.appliedDetection) {
        btVector3 center;
        btScalar radius = 0;
        body.getCollisionShape()->getBoundingSphere(center, radius);
        bool continuous = rb.collisionDetectionMode == CollisionDetectionMode::Continuous;
        // Bullet sweeps a body only when it moves further than this threshold in one step; 0 turns
        // sweeping off. With a bounding radius of 0.5 m, sweeping starts beyond 0.25 m per step. A
        // changed shape rebuilds the body, so the radius is measured again.
        body.setCcdMotionThreshold(continuous ? radius * 0.5f : 0.0f);
        body.setCcdSweptSphereRadius(continuous ? radius * 0.5f : 0.0f);
        proxy.appliedDetection = detection;
    }
    if (rb.sleepThreshold != proxy.appliedSleep) {
        // Energy per unit mass is half the speed squared, so the speed is the root of twice the
        // threshold: 0.005 gives 0.1. The same number serves as m/s for movement and as rad/s for
        // rotation.
        float speed = std::sqrt(2.0f * std::max(rb.sleepThreshold, 0.0f));
        body.setSleepingThresholds(speed, speed);
        proxy.appliedSleep = rb.sleepThreshold;
    }
}

// ---- synchronising with the scene -------------------------------------------------------

void BulletScene::RefreshLayers() {
    // A change of layer sets no dirty flag here, so the masks are worked out at each Sync. A
    // body's mask joins those of its children: layers 0 and 3 give 1 + 8 = 9.
    for (auto& owned : m_colliders)
        if (owned->object) owned->native.layerBits = 1u << (LayerOf(*owned) & 31);
    for (auto& body : m_bodies) {
        uint32_t bits = 0;
        for (ColliderProxy* child : body->children) bits |= 1u << (LayerOf(*child) & 31);
        body->native.layerBits = bits;
    }
}

void BulletScene::Sync() {
    // The hierarchy count catches objects moved to another parent, which may give a collider a
    // different body without any call to this scene.
    if (m_structureDirty || Transform::hierarchyChangeCount() != m_seenHierarchyChanges) Rebuild();
    for (auto& owned : m_colliders) {
        ColliderProxy& proxy = *owned;
        if (!proxy.placed) {
            Place(proxy);
            continue;
        }
        bool controller = proxy.native.kind == NativeObject::Kind::Controller;
        // Only noted here; the Rebuild after the loop changes the role.
        if (!controller && proxy.collider->isTrigger != proxy.trigger) m_structureDirty = true;
        if (!RefreshShape(proxy)) continue;
        if (proxy.owner) {
            proxy.owner->dirty = true;
        } else if (proxy.shape) {
            proxy.object->setCollisionShape(proxy.shape.get());
            // The pose is set again as well, because the centre offset is part of it and may have
            // changed with the shape or the scale.
            proxy.object->setWorldTransform(ObjectPose(proxy));
            m_world->updateSingleAabb(proxy.object.get());
        } else {
            Unplace(proxy);
        }
    }
    if (m_structureDirty) Rebuild();
    // Bodies come after the colliders, whose shapes they are built from and whose changes mark
    // them dirty.
    for (auto& body : m_bodies)
        if (body->dirty) BuildBody(*body);
    RefreshLayers();
    if (Transform::changeCount() != m_seenTransformChanges) SyncPoses();
}

// The part of Sync that a query needs: new structure and moved poses. Existing colliders are not
// checked for changed sizes or layers, so a resized shape normally reaches Bullet at the next
// step.
void BulletScene::SyncForQuery() {
    bool structure = m_structureDirty || Transform::hierarchyChangeCount() != m_seenHierarchyChanges;
    if (structure) {
        Rebuild();
        for (auto& body : m_bodies)
            if (body->dirty) BuildBody(*body);
    }
    if (Transform::changeCount() != m_seenTransformChanges) SyncPoses();
}

namespace {

// True when the transform's world matrix is the one seen at the last call with this stamp, so
// its pose is the one compared then; otherwise remembers the new one.
bool Unmoved(const Transform& t, uint64_t& comparedStamp) {
    const uint64_t stamp = t.worldMatrixStamp();
    if (stamp == comparedStamp) return true;
    comparedStamp = stamp;
    return false;
}

}  // namespace

void BulletScene::SyncPoses() {
    for (auto& owned : m_colliders) {
        ColliderProxy& proxy = *owned;
        if (!proxy.object) continue;
        const Transform& t = proxy.collider->transform();
        if (Unmoved(t, proxy.comparedStamp)) continue;
        Vector3 position = t.position();
        Quaternion rotation = t.rotation();
        if (SamePose(position, rotation, proxy.syncedPosition, proxy.syncedRotation)) continue;
        proxy.syncedPosition = position;
        proxy.syncedRotation = rotation;
        proxy.object->setWorldTransform(ObjectPose(proxy));
        m_world->updateSingleAabb(proxy.object.get());
    }
    for (auto& owned : m_bodies) {
        BodyProxy& proxy = *owned;
        if (!proxy.rigid) continue;
        const Transform& t = proxy.body->transform();
        if (Unmoved(t, proxy.comparedStamp)) {
            RefreshChildPoses(proxy);
            continue;
        }
        Vector3 position = t.position();
        Quaternion rotation = t.rotation();
        if (SamePose(position, rotation, proxy.writtenPosition, proxy.writtenRotation)) {
            RefreshChildPoses(proxy);
            continue;
        }
        // The game placed the body: a dynamic one jumps there, a kinematic one travels there
        // during the next step (its velocity is measured from its pose at the last step).
        btTransform pose = ToBt(position, rotation);
        proxy.rigid->setWorldTransform(pose);
        proxy.rigid->setInterpolationWorldTransform(pose);
        m_world->updateSingleAabb(proxy.rigid.get());
        proxy.writtenPosition = position;
        proxy.writtenRotation = rotation;
        RefreshChildPoses(proxy);
        if (!proxy.body->isKinematic) {
            proxy.previousPosition = proxy.currentPosition = position;
            proxy.previousRotation = proxy.currentRotation = rotation;
            proxy.body->m_bodyPosition = position;
            proxy.body->m_bodyRotation = rotation;
            proxy.rigid->activate(true);
        }
    }
    m_seenTransformChanges = Transform::changeCount();
}

void BulletScene::RefreshChildPoses(BodyProxy& proxy) {
    // Colliders on children of a body may be moved by the game or an animation.
    if (!proxy.compound) return;
    btTransform inverse;
    bool haveInverse = false;
    for (size_t i = 0; i < proxy.children.size(); ++i) {
        ColliderProxy& child = *proxy.children[i];
        const Transform& t = child.collider->transform();
        if (&t == &proxy.body->transform()) continue;
        if (Unmoved(t, child.comparedStamp)) continue;
        Vector3 position = t.position();
        Quaternion rotation = t.rotation();
        if (SamePose(position, rotation, child.syncedPosition, child.syncedRotation)) continue;
        if (!haveInverse) {
            inverse = ToBt(proxy.body->transform().position(), proxy.body->transform().rotation()).inverse();
            haveInverse = true;
        }
        child.syncedPosition = position;
        child.syncedRotation = rotation;
        proxy.compound->updateChildTransform(static_cast<int>(i), inverse * ObjectPose(child), false);
    }
    if (haveInverse) {
        proxy.compound->recalculateLocalAabb();
        m_world->updateSingleAabb(proxy.rigid.get());
    }
}

// ---- stepping ---------------------------------------------------------------------------

void BulletScene::ApplyBodyInputs(BodyProxy& proxy, float dt) {
    Rigidbody& rb = *proxy.body;
    btRigidBody& body = *proxy.rigid;
    if (rb.m_moveTarget) {
        btTransform pose = ToBt(rb.m_targetPosition, rb.m_targetRotation);
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
        if (!rb.isKinematic) {
            proxy.previousPosition = proxy.currentPosition = rb.m_targetPosition;
            proxy.previousRotation = proxy.currentRotation = rb.m_targetRotation;
        }
        rb.m_moveTarget = false;
    }
    if (rb.isKinematic) {
        Vector3 target = FromBt(body.getWorldTransform().getOrigin());
        Quaternion targetRotation = FromBt(body.getWorldTransform().getRotation());
        Vector3 v = dt > 0 ? (target - proxy.currentPosition) / dt : Vector3::zero();
        Vector3 w = AngularVelocityBetween(proxy.currentRotation, targetRotation, dt);
        // Bullet measures a kinematic body's velocity from its last pose to its new one.
        body.setInterpolationWorldTransform(ToBt(proxy.currentPosition, proxy.currentRotation));
        body.setLinearVelocity(ToBt(v));
        body.setAngularVelocity(ToBt(w));
        body.setInterpolationLinearVelocity(ToBt(v));
        body.setInterpolationAngularVelocity(ToBt(w));
        proxy.velocityBeforeStep = v;
        rb.m_velocity = v;
        rb.m_angularVelocity = w;
        rb.m_force = rb.m_torque = rb.m_deltaVelocity = rb.m_deltaAngularVelocity = Vector3::zero();
        return;
    }
    if (rb.m_velocityChanged) {
        body.setLinearVelocity(ToBt(rb.m_velocity));
        body.setAngularVelocity(ToBt(rb.m_angularVelocity));
        body.activate(true);
        rb.m_velocityChanged = false;
    }
    bool pushed = rb.m_force != Vector3::zero() || rb.m_torque != Vector3::zero() ||
                  rb.m_deltaVelocity != Vector3::zero() || rb.m_deltaAngularVelocity != Vector3::zero();
    if (rb.m_wakeRequest || pushed) body.activate(true);
    if (rb.m_sleepRequest) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.setActivationState(ISLAND_SLEEPING);
    }
    rb.m_wakeRequest = rb.m_sleepRequest = false;
    if (body.isActive()) {
        Vector3 linearFactor = FromBt(body.getLinearFactor());
        Vector3 angularFactor = FromBt(body.getAngularFactor());
        Vector3 v = FromBt(body.getLinearVelocity()) + Vector3::Scale(rb.m_deltaVelocity, linearFactor);
        Vector3 w = FromBt(body.getAngularVelocity()) + Vector3::Scale(rb.m_deltaAngularVelocity, angularFactor);
        // A torque turns into spin here, before the cap, so that the cap also holds in the step
        // it is applied in (a large torque on a small piece would otherwise spin it wildly).
        if (rb.m_torque != Vector3::zero())
            w += Vector3::Scale(FromBt(body.getInvInertiaTensorWorld() * ToBt(rb.m_torque)) * dt, angularFactor);
        v *= 1.0f / (1.0f + dt * std::max(rb.drag, 0.0f));
        w *= 1.0f / (1.0f + dt * std::max(rb.angularDrag, 0.0f));
        if (float speed = w.magnitude(); rb.maxAngularVelocity >= 0 && speed > rb.maxAngularVelocity)
            w *= rb.maxAngularVelocity / speed;
        body.setLinearVelocity(ToBt(v));
        body.setAngularVelocity(ToBt(w));
        if (rb.m_force != Vector3::zero()) body.applyCentralForce(ToBt(rb.m_force));
    }
    proxy.velocityBeforeStep = FromBt(body.getLinearVelocity());
    rb.m_force = rb.m_torque = rb.m_deltaVelocity = rb.m_deltaAngularVelocity = Vector3::zero();
}

// Copies the result of the step to the Rigidbody and, without interpolation, to its transform. The
// old current pose becomes the previous one, which gives Smooth its two ends.
void BulletScene::ReadBack(BodyProxy& proxy) {
    Rigidbody& rb = *proxy.body;
    btRigidBody& body = *proxy.rigid;
    const btTransform& pose = body.getWorldTransform();
    Vector3 position = FromBt(pose.getOrigin());
    Quaternion rotation = FromBt(pose.getRotation()).normalized();
    proxy.previousPosition = proxy.currentPosition;
    proxy.previousRotation = proxy.currentRotation;
    proxy.currentPosition = position;
    proxy.currentRotation = rotation;
    rb.m_bodyPosition = position;
    rb.m_bodyRotation = rotation;
    // A kinematic body keeps the velocity that ApplyBodyInputs measured.
    if (!rb.isKinematic) {
        rb.m_velocity = FromBt(body.getLinearVelocity());
        rb.m_angularVelocity = FromBt(body.getAngularVelocity());
        rb.m_sleeping = !body.isActive();
    }
    // The transform of an interpolated body is written by Smooth instead.
    if (rb.interpolation != RigidbodyInterpolation::None) return;
    if (SamePose(position, rotation, proxy.writtenPosition, proxy.writtenRotation)) return;
    Transform& t = rb.transform();
    t.position(position);
    t.rotation(rotation);
    // Recorded so that the next SyncPoses recognises the pose as written here and does not
    // teleport the body.
    proxy.writtenPosition = position;
    proxy.writtenRotation = rotation;
}

void BulletScene::Step(float dt) {
    Sync();
    for (auto& body : m_bodies) {
        if (!body->rigid) continue;
        ApplyBodySettings(*body);
        // The settings may just have found a change between kinematic and dynamic, and the inputs
        // must go to the rebuilt body.
        if (body->dirty) BuildBody(*body);
        ApplyBodyInputs(*body, dt);
    }
    // With 0 substeps Bullet advances once by exactly dt and does not split or save up time, so
    // the caller decides the length of a step.
    m_world->stepSimulation(dt, 0, dt);
    // If nobody has moved a transform since the last sync, the changes counted from here on are
    // this scene's own and may be marked as seen. Otherwise the old count stays, and the next sync
    // looks for the game's moves.
    bool clean = Transform::changeCount() == m_seenTransformChanges;
    for (auto& body : m_bodies)
        if (body->rigid) ReadBack(*body);
    // Runs after all bodies are read back, because triggers take their pose from the transforms
    // that ReadBack has just moved.
    FollowBodies();
    if (clean) m_seenTransformChanges = Transform::changeCount();
    CollectContacts();
}

void BulletScene::FollowBodies() {
    // Triggers carried by a body are objects of their own: they follow its new pose.
    for (auto& owned : m_colliders) {
        ColliderProxy& proxy = *owned;
        if (!proxy.object || proxy.native.kind != NativeObject::Kind::Trigger || !proxy.native.body) continue;
        const Transform& t = proxy.collider->transform();
        // Storing the pose here spares SyncPoses from treating it as a move by the game.
        proxy.syncedPosition = t.position();
        proxy.syncedRotation = t.rotation();
        proxy.object->setWorldTransform(ObjectPose(proxy));
        m_world->updateSingleAabb(proxy.object.get());
    }
}

// Writes the drawn pose of interpolated bodies between steps, where alpha is the part of the step
// dt that has passed. The simulated pose is not touched.
void BulletScene::Smooth(float alpha, float dt) {
    bool clean = Transform::changeCount() == m_seenTransformChanges;
    for (auto& owned : m_bodies) {
        BodyProxy& proxy = *owned;
        Rigidbody& rb = *proxy.body;
        if (!proxy.rigid || rb.interpolation == RigidbodyInterpolation::None) continue;
        Vector3 position;
        Quaternion rotation;
        if (rb.interpolation == RigidbodyInterpolation::Interpolate) {
            // Drawing runs behind the simulation: between x = 1 and x = 2, alpha 0.25 draws 1.25.
            position = Vector3::Lerp(proxy.previousPosition, proxy.currentPosition, alpha);
            rotation = Quaternion::Slerp(proxy.previousRotation, proxy.currentRotation, alpha);
        } else {
            // Drawing runs ahead of the last step: at 5 m/s, alpha 0.5 and dt 0.02 add 0.05 m. The
            // rotation is not carried forward.
            position = proxy.currentPosition + rb.m_velocity * (alpha * dt);
            rotation = proxy.currentRotation;
        }
        if (SamePose(position, rotation, proxy.writtenPosition, proxy.writtenRotation)) continue;
        Transform& t = rb.transform();
        t.position(position);
        t.rotation(rotation);
        proxy.writtenPosition = position;
        proxy.writtenRotation = rotation;
    }
    if (clean) m_seenTransformChanges = Transform::changeCount();
}

// ---- contacts ---------------------------------------------------------------------------

ColliderProxy* BulletScene::ProxyOf(const btCollisionObject* object, int childIndex) {
    NativeObject* native = NativeOf(object);
    if (!native) return nullptr;
    if (native->kind != NativeObject::Kind::Body) return native->collider;
    const auto& children = native->body->children;
    // Only a compound needs the index, and its children have the same order as this list. An index
    // outside the list gives null, which callers treat as no collider.
    if (native->body->compound) {
        if (childIndex < 0 || childIndex >= static_cast<int>(children.size())) return nullptr;
        return children[static_cast<size_t>(childIndex)];
    }
    return children.empty() ? nullptr : children.front();
}

bool BulletScene::LayersMeet(const NativeObject& a, const NativeObject& b) const {
    // Visits each layer set in a: 9 stands for layers 0 and 3, and bits & (bits - 1) removes the
    // lowest one, giving 8 and then 0. Without any layer the answer is false, so a body without
    // colliders meets nothing. One colliding pair is enough; ChildShapesMeet sorts out the
    // children.
    for (uint32_t bits = a.layerBits; bits; bits &= bits - 1) {
        int layer = __builtin_ctz(bits);
        if (matrix.Row(layer) & b.layerBits) return true;
    }
    return false;
}

void BulletScene::CollectContacts() {
    auto velocityOf = [](const NativeObject& native) {
        if (native.body) return native.body->velocityBeforeStep;
        if (native.kind == NativeObject::Kind::Controller)
            return static_cast<const CharacterController*>(native.collider->collider)->velocity();
        return Vector3::zero();
    };
    int count = m_dispatcher->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* manifold = m_dispatcher->getManifoldByIndexInternal(i);
        int points = manifold->getNumContacts();
        if (points == 0) continue;
        const NativeObject* na = NativeOf(manifold->getBody0());
        const NativeObject* nb = NativeOf(manifold->getBody1());
        if (!na || !nb) continue;
        bool trigger = na->kind == NativeObject::Kind::Trigger || nb->kind == NativeObject::Kind::Trigger;
        float threshold = trigger ? 0.0f : kContactOffset;
        const Vector3 velocityA = velocityOf(*na), velocityB = velocityOf(*nb);
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = manifold->getContactPoint(j);
            if (pt.getDistance() > threshold) continue;
            ColliderProxy* ca = ProxyOf(manifold->getBody0(), pt.m_index0);
            ColliderProxy* cb = ProxyOf(manifold->getBody1(), pt.m_index1);
            if (!ca || !cb || ca == cb) continue;
            ContactTracker::Point point;
            point.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            point.normal = FromBt(pt.m_normalWorldOnB);
            point.separation = pt.getDistance();
            m_contacts.Touch(*ca->collider, *cb->collider, trigger, point, pt.getAppliedImpulse(), velocityA, velocityB);
        }
    }
    m_contacts.FinishStep();
}

}  // namespace eng
