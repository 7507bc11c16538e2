/*
 * Drives a real camera after the frame's updates: each LateUpdate works out a wanted place and an
 * aim point, then either jumps to them or eases towards them with springs whose velocities carry
 * over between frames. OnEnable clears `placed`, so the first update that has a camera and a
 * target jumps instead of gliding in from an old place.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace eng {

void VirtualCamera::VisitFields(FieldVisitor& f) {
    f("follow", follow);
    f("lookAt", lookAt);
    f("output", output);
    f("offset", offset);
    f("damping", damping);
    f("minRadius", minRadius);
    f("framingScale", framingScale);
}

Camera* VirtualCamera::Output() const { return output ? output.get() : Camera::main(); }

Vector3 VirtualCamera::PointOf(const Transform* t) {
    if (!t) return {};
    // An empty group has no centre to offer, so the transform's own position stands in.
    if (auto* group = t->GetComponent<CameraTargetGroup>(); group && !group->IsEmpty()) return group->Center();
    return t->position();
}

float VirtualCamera::FramedRadius() const {
    float radius = minRadius;
    if (follow)
        if (auto* group = follow->GetComponent<CameraTargetGroup>()) radius = std::max(radius, group->Radius());
    return radius * framingScale;
}

Vector3 VirtualCamera::DesiredPosition() const {
    Vector3 base = follow ? PointOf(follow.get()) : transform().position();
    // With minRadius 2, framingScale 1 and a group radius of 6 the scale is 6 / 2 = 3, so an
    // offset of (0, 6, -6) becomes (0, 18, -18). The floor of 0.001 avoids dividing by zero.
    float scale = FramedRadius() / std::max(minRadius, 0.001f);
    return base + offset * scale;
}

Vector3 VirtualCamera::AimPoint() const { return lookAt ? PointOf(lookAt.get()) : PointOf(follow.get()); }

void VirtualCamera::OnEnable() { placed = false; }

void VirtualCamera::SnapToTarget() {
    Camera* camera = Output();
    if (!camera) return;
    aim = AimPoint();
    // Leftover spring velocity would push the camera off its new place on the next damped frame.
    positionVelocity = aimVelocity = {};
    camera->transform().position(DesiredPosition());
    camera->transform().LookAt(aim);
    placed = true;
}

void VirtualCamera::LateUpdate() {
    Camera* camera = Output();
    if (!camera || (!follow && !lookAt)) return;
    if (!placed || damping <= 0) {
        SnapToTarget();
        return;
    }
    float dt = Time::deltaTime();
    Transform& t = camera->transform();
    t.position(Vector3::SmoothDamp(t.position(), DesiredPosition(), positionVelocity, damping, Mathf::Infinity, dt));
    aim = Vector3::SmoothDamp(aim, AimPoint(), aimVelocity, damping, Mathf::Infinity, dt);
    t.LookAt(aim);
}

}  // namespace eng
