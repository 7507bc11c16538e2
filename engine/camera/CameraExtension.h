#pragma once
// A component beside a camera rig (VirtualCamera or MixingCamera) that adjusts the rig's pose
// during each camera update. The rig calls every enabled extension on its object, in component
// order, after each stage:
//
//   class LockHeight : public eng::CameraExtension {
//       void OnCameraStage(eng::CameraRig&, eng::CameraStage stage, eng::CameraPose& pose, float) override {
//           if (stage == eng::CameraStage::Finalize) pose.position.y = 10;
//       }
//   };
#include "engine/camera/CameraPose.h"
#include "engine/camera/CameraStage.h"
#include "engine/scene/Component.h"

namespace eng {

class CameraRig;

class CameraExtension : public Behaviour {
public:
    // `pose` is the rig's pose as it stands after `stage`; changes are kept.
    virtual void OnCameraStage(CameraRig& rig, CameraStage stage, CameraPose& pose, float deltaTime) = 0;
};

}  // namespace eng
