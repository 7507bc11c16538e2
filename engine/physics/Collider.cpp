/*
 * Gives colliders their shared behaviour: finding the body they belong to, computing world bounds
 * from the subclass's Shape, and entering or leaving the PhysicsWorld as they are enabled,
 * disabled or destroyed.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

void Collider::VisitFields(FieldVisitor& f) { f("isTrigger", isTrigger); }

Rigidbody* Collider::attachedRigidbody() const {
    // Starts at the collider's own object, so the nearest enabled body wins; disabled ones are
    // passed over.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* body = t->gameObject().GetComponent<Rigidbody>(); body && body->enabled()) return body;
    return nullptr;
}

Bounds Collider::bounds() const {
    ColliderShape shape = Shape();
    // A zero-size box at the center is what remains for a shape without kind or a mesh without
    // vertices.
    Bounds local(shape.center, Vector3::zero());
    switch (shape.kind) {
        case ShapeKind::Box: local = Bounds(shape.center, shape.size); break;
        case ShapeKind::Sphere: local = Bounds(shape.center, Vector3::one() * (2 * shape.radius)); break;
        case ShapeKind::Capsule: {
            Vector3 size = Vector3::one() * (2 * shape.radius);
            // An axis outside 0 to 2 falls back to y. Radius 0.5 and height 2 give 1 x 2 x 1;
            // height 0.5 is raised to 1.
            size[shape.direction < 0 || shape.direction > 2 ? 1 : shape.direction] = std::max(shape.height, 2 * shape.radius);
            local = Bounds(shape.center, size);
            break;
        }
        case ShapeKind::Mesh:
            if (shape.vertices && !shape.vertices->empty()) {
                local = Bounds((*shape.vertices)[0], Vector3::zero());
                for (const Vector3& v : *shape.vertices) local.Encapsulate(v);
            }
            break;
        case ShapeKind::None: break;
    }
    return local.Transformed(transform().localToWorldMatrix());
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() {
    if (!m_proxy || !App::HasCurrent()) return;
    // Looks the world up without assuming it exists, since the App may have none.
    if (auto* world = App::Current().FindService<PhysicsWorld>()) world->Remove(*this);
}

void Collider::OnDestroy() {
    if (!App::HasCurrent()) return;
    if (auto* world = App::Current().FindService<PhysicsWorld>()) world->Forget(*this);
}

Collider::~Collider() {
    if (!m_proxy || !App::HasCurrent()) return;
    if (auto* world = App::Current().FindService<PhysicsWorld>()) world->Forget(*this);
}

}  // namespace eng
