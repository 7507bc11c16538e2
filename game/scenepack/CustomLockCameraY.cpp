#include "game/scenepack/CustomLockCameraY.h"

namespace cat::scenepack {

void CustomLockCameraY::OnCameraStage(eng::CameraRig&, eng::CameraStage stage, eng::CameraPose& pose, float) {
    if (stage == eng::CameraStage::Finalize) pose.position.y = m_YPosition;
}

}  // namespace cat::scenepack
