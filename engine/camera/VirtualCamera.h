#pragma once
// A virtual camera: while enabled it places the scene's real camera (its `output`, else the main
// camera) behind and above what it follows, looking at what it looks at. The distance grows with
// the target group's radius so that every member stays in view; position and aim follow with
// critically damped springs (`damping` seconds; 0 follows at once).
//
//   follow / lookAt: any transform; a CameraTargetGroup on it is framed as a group.
//   offset:          the camera's place relative to the followed point, for a radius of 1.
#include "engine/camera/CameraTargetGroup.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace eng {

class VirtualCamera : public Behaviour {
    PAW_COMPONENT(VirtualCamera)

    Ref<Transform> follow;
    Ref<Transform> lookAt;
    Ref<Camera> output;
    Vector3 offset{0, 6, -6};
    float damping = 0.5f;
    float minRadius = 2;
    float framingScale = 1;

    void VisitFields(FieldVisitor& f) override;

    // Jumps to the framed place at once (after a cut or a reset).
    void SnapToTarget();
    // Where the camera wants to be and what it aims at this frame.
    Vector3 DesiredPosition() const;
    Vector3 AimPoint() const;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    Camera* Output() const;
    static Vector3 PointOf(const Transform* t);
    float FramedRadius() const;
    Vector3 positionVelocity;
    Vector3 aimVelocity;
    Vector3 aim;
    bool placed = false;
};

}  // namespace eng
