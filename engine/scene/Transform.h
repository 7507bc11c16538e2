#pragma once
// Position, rotation and scale relative to a parent, and the object hierarchy.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {

class Transform final : public Component {
    PAW_COMPONENT(Transform)
    void VisitFields(FieldVisitor& f) override;

    // Hierarchy.
    Transform* parent() const { return m_parent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void parent(Transform* p) { SetParent(p, true); }
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return m_children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    Transform* root();
    // A child by name, or by a path of names separated by '/'.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* other) const;
    std::string Path() const;  // names from the root, separated by '/'

    // Local values.
    const Vector3& localPosition() const { return m_localPosition; }
    void localPosition(const Vector3& v) {
        if (v.x == m_localPosition.x && v.y == m_localPosition.y && v.z == m_localPosition.z) return;
        m_localPosition = v;
        Moved();
    }
    const Quaternion& localRotation() const { return m_localRotation; }
    void localRotation(const Quaternion& q) { SetLocalRotation(q.normalized()); }
    const Vector3& localScale() const { return m_localScale; }
    void localScale(const Vector3& v) {
        if (v.x == m_localScale.x && v.y == m_localScale.y && v.z == m_localScale.z) return;
        m_localScale = v;
        Moved();
    }
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void localEulerAngles(const Vector3& e) { localRotation(Quaternion::Euler(e)); }

    // World values.
    Vector3 position() const;
    void position(const Vector3& world);
    Quaternion rotation() const;
    void rotation(const Quaternion& world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void eulerAngles(const Vector3& e) { rotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void forward(const Vector3& dir) { rotation(Quaternion::LookRotation(dir)); }
    // Kept between calls and made again only after this transform or one above it moved.
    const Matrix4x4& localToWorldMatrix() const;
    // Names the world matrix localToWorldMatrix() returns now: a new number each time the matrix
    // is made again, so a cache of anything computed from it (a renderer's world bounds) knows
    // whether it still holds. Makes the matrix first when it is out of date.
    uint64_t worldMatrixStamp() const {
        localToWorldMatrix();
        return m_worldStamp;
    }
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    Vector3 TransformPoint(const Vector3& local) const { return localToWorldMatrix().MultiplyPoint3x4(local); }
    Vector3 InverseTransformPoint(const Vector3& world) const { return worldToLocalMatrix().MultiplyPoint3x4(world); }
    // Uses the world rotation alone, so position and scale have no effect; TransformVector goes
    // through the matrix instead.
    Vector3 TransformDirection(const Vector3& dir) const { return rotation() * dir; }
    Vector3 InverseTransformDirection(const Vector3& dir) const { return Quaternion::Inverse(rotation()) * dir; }
    Vector3 TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }

    enum class Space { Self, World };
    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& euler, Space space = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space space = Space::Self);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

    // Grows whenever any transform's placement or parent changes, so that caches of world poses
    // (the physics world) know when to look again.
    static uint64_t changeCount() { return s_changeCount; }
    // Grows whenever any transform changes its parent.
    static uint64_t hierarchyChangeCount() { return s_hierarchyChangeCount; }

    // A watched transform reports to the watch handler when it moves (a Placement change), or
    // changes parent or sibling order, gains or loses a child or a component, is destroyed, or
    // its object is activated or deactivated (a Hierarchy change). The UI marks the transforms it
    // lays out, so that it lays out again only after a change, and only what the change touched.
    enum class Change { Placement, Hierarchy };
    using WatchHandler = void (*)(Transform& changed, Change change);
    static void SetWatchHandler(WatchHandler handler) { s_watchHandler = handler; }
    bool watched() const { return m_watched; }
    void watched(bool value) { m_watched = value; }
    // Tells the handler when this transform is watched.
    void ReportChange(Change change) {
        if (m_watched && s_watchHandler) s_watchHandler(*this, change);
    }

private:
    friend class GameObject;
    friend class Scene;
    friend class App;
    void DetachFromParent();
    void SetLocalRotation(const Quaternion& normalized);
    // A placement or the parent changed: counts the change and forgets the kept world matrices
    // of this transform and everything below it.
    void Moved();
    void ForgetWorldMatrix();

    Vector3 m_localPosition;
    Quaternion m_localRotation = Quaternion::identity();
    Vector3 m_localScale = Vector3::one();
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    mutable Matrix4x4 m_localToWorld;
    // False while m_localToWorld is out of date. Whenever a transform's matrix is out of date, so
    // are those of all below it, which lets Moved stop at the first one already out of date.
    mutable bool m_worldKnown = false;
    mutable uint64_t m_worldStamp = 0;
    bool m_watched = false;
    static inline WatchHandler s_watchHandler = nullptr;
    static inline uint64_t s_changeCount = 0;
    static inline uint64_t s_hierarchyChangeCount = 0;
    static inline uint64_t s_worldStamps = 0;
};

}  // namespace eng
