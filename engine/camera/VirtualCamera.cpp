#include "engine/camera/VirtualCamera.h"

#include <algorithm>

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
    f("fieldOfView", fieldOfView);
}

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

void VirtualCamera::PlacePosition(CameraPose& pose, float deltaTime) {
    if (!placed || damping <= 0) {
        pose.position = DesiredPosition();
        aim = AimPoint();
        positionVelocity = aimVelocity = {};
        placed = true;
        return;
    }
    pose.position = Vector3::SmoothDamp(pose.position, DesiredPosition(), positionVelocity, damping, Mathf::Infinity, deltaTime);
    aim = Vector3::SmoothDamp(aim, AimPoint(), aimVelocity, damping, Mathf::Infinity, deltaTime);
}

void VirtualCamera::RunStage(CameraStage stage, CameraPose& pose, float deltaTime) {
    switch (stage) {
        case CameraStage::Body:
            if (HasPose()) PlacePosition(pose, deltaTime);
            pose.fieldOfView = fieldOfView > 0 ? fieldOfView : OutputFieldOfView();
            break;
        case CameraStage::Aim:
            if (Vector3 dir = aim - pose.position; HasPose() && dir.sqrMagnitude() >= 1e-12f)
                pose.rotation = Quaternion::LookRotation(dir);
            break;
        case CameraStage::Noise:
        case CameraStage::Finalize:
            break;
    }
}

}  // namespace eng
