#pragma once
// Holds a camera rig at one height: at the last stage of every camera update of the rig beside
// it, the camera's height is forced to `m_YPosition`, whatever the rig followed (a jumping or
// climbing cat leaves the view steady).
#include "engine/camera/CameraExtension.h"

namespace cat::scenepack {

class CustomLockCameraY : public eng::CameraExtension {
    PAW_COMPONENT(CustomLockCameraY)
    float m_YPosition = 10;

    void VisitFields(eng::FieldVisitor& f) override { f("m_YPosition", m_YPosition); }
    void OnCameraStage(eng::CameraRig& rig, eng::CameraStage stage, eng::CameraPose& pose, float deltaTime) override;
};

}  // namespace cat::scenepack
