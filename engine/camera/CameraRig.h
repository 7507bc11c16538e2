#pragma once
// Base of the virtual cameras: something that computes a CameraPose once per camera update.
//
//   UpdatePose(dt): for each CameraStage in order, the rig's own RunStage, then every enabled
//   CameraExtension on the same object; the result is pose().
//
// A rig whose parent object holds a MixingCamera is that mixer's child: the mixer updates it and
// blends its pose, and the child never touches a camera itself. Any other rig, while enabled,
// updates itself in LateUpdate and puts the final pose (position, rotation, field of view) on its
// output camera, or the main camera when none is set. A disabled rig leaves the camera alone.
#include <vector>

#include "engine/camera/CameraPose.h"
#include "engine/camera/CameraStage.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace eng {

class CameraExtension;
class MixingCamera;

class CameraRig : public Behaviour {
public:
    Ref<Camera> output;

    const CameraPose& UpdatePose(float deltaTime);
    const CameraPose& pose() const { return m_pose; }
    // The mixing camera this rig is a child of; nullptr when it drives a camera itself.
    MixingCamera* Mixer() const;
    // The camera a top rig drives: `output`, else the main camera.
    Camera* Output() const;
    // False while the rig has nothing to frame (no target, no weighted child): it is then left
    // out of blends and a top rig leaves its camera alone.
    virtual bool HasPose() const { return true; }

protected:
    // Fills this stage's part of `pose`, which holds the previous update's pose on entry to Body.
    virtual void RunStage(CameraStage stage, CameraPose& pose, float deltaTime) = 0;
    void LateUpdate() override;

    // The field of view a rig uses when it sets none of its own.
    float OutputFieldOfView() const;

private:
    void RunExtensions(CameraStage stage, float deltaTime);
    CameraPose m_pose;
    std::vector<Ref<CameraExtension>> m_extensions;  // this update's, in component order
};

}  // namespace eng
