#include "engine/bt/Sight.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace eng::bt {
namespace {

// Candidates in the cone, by angle; kept to reuse its storage.
thread_local std::vector<std::pair<float, GameObject*>> t_candidates;

bool SameHierarchy(const Transform* hit, const Transform& target) {
    return hit && (hit->IsChildOf(&target) || target.IsChildOf(hit));
}

float Angle2D(const Vector3& a, const Vector3& b) {
    float la = std::sqrt(a.x * a.x + a.y * a.y), lb = std::sqrt(b.x * b.x + b.y * b.y);
    if (la < 1e-6f || lb < 1e-6f) return 0;
    float cos = Mathf::Clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.0f, 1.0f);
    return std::acos(cos) * Mathf::Rad2Deg;
}

// Where the viewer looks from and along, worked out once per test.
struct View {
    Vector3 eye;
    Vector3 look;
};

View ViewOf(const Transform& viewer, const SightQuery& query) {
    Quaternion rotation = viewer.rotation();
    Vector3 look = query.usePhysics2D ? Quaternion::AngleAxis(query.angleOffset2D, Vector3::forward()) * (rotation * Vector3::up())
                                      : rotation * Vector3::forward();
    return {viewer.position() + rotation * query.offset, look};
}

float AngleFrom(const View& view, const SightQuery& query, GameObject& target, SightCache& cache) {
    Vector3 toTarget = Sight::AimPoint(target, query, cache) - view.eye;
    float angle;
    float distance;
    if (query.usePhysics2D) {
        angle = Angle2D(view.look, toTarget);
        distance = std::sqrt(toTarget.x * toTarget.x + toTarget.y * toTarget.y);
    } else {
        angle = Vector3::Angle(view.look, toTarget);
        distance = toTarget.magnitude();
    }
    if (distance > query.viewDistance || angle > query.fieldOfViewAngle * 0.5f) return -1;
    return angle;
}

// The seen candidate with the smallest angle; ties keep the order they were offered in.
GameObject* BestSeen(const Transform& viewer, const SightQuery& query, SightCache& cache) {
    auto& list = t_candidates;
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [angle, target] : list)
        if (Sight::LineOfSight(viewer, query, *target, cache)) return target;
    return nullptr;
}

void Offer(const View& view, const SightQuery& query, GameObject* target, SightCache& cache) {
    if (!target || !target->activeInHierarchy()) return;
    float angle = AngleFrom(view, query, *target, cache);
    if (angle >= 0) t_candidates.emplace_back(angle, target);
}

}  // namespace

Vector3 Sight::Eye(const Transform& viewer, const SightQuery& query) {
    return viewer.position() + viewer.rotation() * query.offset;
}

Vector3 Sight::AimPoint(GameObject& target, const SightQuery& query, SightCache& cache) {
    Transform* bone = query.targetBone.empty() ? nullptr : cache.Bone(target, query.targetBone);
    if (bone) return bone->position();
    const Transform& t = target.transform();
    return t.position() + t.rotation() * query.targetOffset;
}

float Sight::AngleTo(const Transform& viewer, const SightQuery& query, GameObject& target, SightCache& cache) {
    return AngleFrom(ViewOf(viewer, query), query, target, cache);
}

bool Sight::LineOfSight(const Transform& viewer, const SightQuery& query, GameObject& target, SightCache& cache) {
    Vector3 eye = Eye(viewer, query);
    Vector3 aim = AimPoint(target, query, cache);
    if (query.usePhysics2D) aim.z = eye.z;  // the line stays in the viewer's plane
    RaycastHit hit;
    if (!Physics::Linecast(eye, aim, hit, ~query.ignoreLayerMask)) return true;
    return SameHierarchy(hit.transform(), target.transform());
}

GameObject* Sight::WithinSight(const Transform& viewer, const SightQuery& query, GameObject* target, SightCache& cache) {
    t_candidates.clear();
    Offer(ViewOf(viewer, query), query, target, cache);
    return BestSeen(viewer, query, cache);
}

GameObject* Sight::WithinSight(const Transform& viewer, const SightQuery& query,
                               const std::vector<Ref<GameObject>>& targets, SightCache& cache) {
    t_candidates.clear();
    const View view = ViewOf(viewer, query);
    for (const Ref<GameObject>& target : targets) Offer(view, query, target.get(), cache);
    return BestSeen(viewer, query, cache);
}

GameObject* Sight::WithinSightOfTag(const Transform& viewer, const SightQuery& query, const std::string& tag,
                                    SightCache& cache) {
    return WithinSight(viewer, query, cache.Tagged(tag), cache);
}

GameObject* Sight::WithinSightOfLayer(const Transform& viewer, const SightQuery& query, int32_t layerMask,
                                      int maxCollisionCount, std::vector<Collider*>& buffer, SightCache& cache) {
    const View view = ViewOf(viewer, query);
    buffer = Physics::OverlapSphere(view.eye, query.viewDistance, layerMask);
    if (static_cast<int>(buffer.size()) > maxCollisionCount) buffer.resize(std::max(maxCollisionCount, 0));
    t_candidates.clear();
    for (Collider* collider : buffer) {
        GameObject* go = &collider->gameObject();
        bool seenBefore = false;
        for (auto& [angle, candidate] : t_candidates) seenBefore = seenBefore || candidate == go;
        if (!seenBefore) Offer(view, query, go, cache);
    }
    return BestSeen(viewer, query, cache);
}

}  // namespace eng::bt
