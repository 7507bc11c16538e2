#pragma once
// A virtual camera: it places the camera behind and above what it follows, looking at what it
// looks at. The distance grows with the target group's radius so that every member stays in
// view; position and aim follow with critically damped springs (`damping` seconds; 0 follows at
// once). As a top rig it drives its output camera; as a mixing camera's child it only computes
// its pose (see CameraRig).
//
//   follow / lookAt: any transform; a CameraTargetGroup on it is framed as a group.
//   offset:          the camera's place relative to the followed point, for a radius of 1.
//   fieldOfView:     degrees; 0 keeps the output camera's own.
#include "engine/camera/CameraRig.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace eng {

class VirtualCamera : public CameraRig {
    PAW_COMPONENT(VirtualCamera)

    Ref<Transform> follow;
    Ref<Transform> lookAt;
    Vector3 offset{0, 6, -6};
    float damping = 0.5f;
    float minRadius = 2;
    float framingScale = 1;
    float fieldOfView = 0;

    void VisitFields(FieldVisitor& f) override;

    // The next update jumps straight to the framed place (after a cut or a reset).
    void SnapToTarget() { placed = false; }
    // Where the camera wants to be and what it aims at this frame.
    Vector3 DesiredPosition() const;
    Vector3 AimPoint() const;
    bool HasPose() const override { return follow || lookAt; }

protected:
    void OnEnable() override;
    void RunStage(CameraStage stage, CameraPose& pose, float deltaTime) override;

private:
    static Vector3 PointOf(const Transform* t);
    float FramedRadius() const;
    void PlacePosition(CameraPose& pose, float deltaTime);
    Vector3 positionVelocity;
    Vector3 aimVelocity;
    Vector3 aim;
    bool placed = false;
};

}  // namespace eng
