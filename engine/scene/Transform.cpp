#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace eng {

void Transform::VisitFields(FieldVisitor& f) {
    f("position", m_localPosition);
    f("rotation", m_localRotation);
    f("scale", m_localScale);
    Moved();  // a scene file may have written the values
}

void Transform::Moved() {
    ++s_changeCount;
    ForgetWorldMatrix();
    ReportChange(Change::Placement);
}

void Transform::ForgetWorldMatrix() {
    if (!m_worldKnown) return;
    m_worldKnown = false;
    for (Transform* child : m_children) child->ForgetWorldMatrix();
}

void Transform::SetLocalRotation(const Quaternion& normalized) {
    const Quaternion& r = m_localRotation;
    if (normalized.x == r.x && normalized.y == r.y && normalized.z == r.z && normalized.w == r.w) return;
    m_localRotation = normalized;
    Moved();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!m_parent) return 0;
    auto& siblings = m_parent->m_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    ReportChange(Change::Hierarchy);
    m_parent->ReportChange(Change::Hierarchy);
}

// Relies on the clamp in SetSiblingIndex to turn the huge index into the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return t;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == other) return true;
    return false;
}

std::string Transform::Path() const {
    std::string path = gameObject().name();
    for (const Transform* t = m_parent; t; t = t->m_parent) path = t->gameObject().name() + "/" + path;
    return path;
}

// Goes down one level per path part, taking the first child with that name, and returns null as
// soon as a part has no match.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const Transform* next = nullptr;
        for (Transform* child : current->m_children)
            if (child->gameObject().name() == part) {
                next = child;
                break;
            }
        current = next;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

void Transform::DetachFromParent() {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    ReportChange(Change::Hierarchy);
    m_parent->ReportChange(Change::Hierarchy);
    m_parent = nullptr;
    Moved();
    ++s_hierarchyChangeCount;
}

namespace {
// Scenes own each object singly, so every descendant has to be handed over as well as the top one.
void MoveSubtree(Transform& t, Scene& from, Scene& to) {
    to.Adopt(from.Release(&t.gameObject()));
    for (Transform* child : t.children()) MoveSubtree(*child, from, to);
}
}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent || parent == this || (parent && parent->IsChildOf(this))) return;
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = gameObject().activeInHierarchy();

    DetachFromParent();
    ++s_changeCount;
    ++s_hierarchyChangeCount;
    if (parent) {
        m_parent = parent;
        parent->m_children.push_back(this);
        ReportChange(Change::Hierarchy);
        parent->ReportChange(Change::Hierarchy);
        Scene* from = gameObject().scene();
        Scene* to = parent->gameObject().scene();
        if (from && to && from != to) MoveSubtree(*this, *from, *to);
    }
    Moved();
    if (worldPositionStays) {
        position(worldPos);
        rotation(worldRot);
        Vector3 parentScale = m_parent ? m_parent->lossyScale() : Vector3::one();
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        m_localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                        safeDiv(worldScale.z, parentScale.z)};
        Moved();
    }
    bool nowActive = gameObject().activeInHierarchy();
    if (wasActive != nowActive) gameObject().PropagateActive(nowActive);
}

Vector3 Transform::position() const {
    return m_parent ? m_parent->localToWorldMatrix().MultiplyPoint3x4(m_localPosition) : m_localPosition;
}

void Transform::position(const Vector3& world) {
    m_localPosition = m_parent ? m_parent->worldToLocalMatrix().MultiplyPoint3x4(world) : world;
    Moved();
}

Quaternion Transform::rotation() const {
    return m_parent ? m_parent->rotation() * m_localRotation : m_localRotation;
}

void Transform::rotation(const Quaternion& world) {
    m_localRotation = (m_parent ? Quaternion::Inverse(m_parent->rotation()) * world : world).normalized();
    Moved();
}

// Multiplies the scales axis by axis and leaves rotation out: 2 under a parent of 3 gives 6.
Vector3 Transform::lossyScale() const {
    Vector3 s = m_localScale;
    for (const Transform* t = m_parent; t; t = t->m_parent) s = Vector3::Scale(s, t->m_localScale);
    return s;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (!m_worldKnown) {
        const Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
        m_localToWorld = m_parent ? m_parent->localToWorldMatrix() * local : local;
        m_worldKnown = true;
        m_worldStamp = ++s_worldStamps;
    }
    return m_localToWorld;
}

void Transform::Translate(const Vector3& delta, Space space) {
    if (space == Space::World) position(position() + delta);
    else position(position() + TransformDirection(delta));
}

void Transform::Rotate(const Vector3& euler, Space space) {
    Quaternion q = Quaternion::Euler(euler);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) localRotation(m_localRotation * q);
    else rotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space space) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    if (space == Space::Self) localRotation(m_localRotation * q);
    else rotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 dir = worldPosition - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
    // is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    rotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace eng
