#include "engine/camera/CameraRig.h"

#include "engine/camera/CameraExtension.h"
#include "engine/camera/MixingCamera.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

namespace {
constexpr CameraStage kStages[] = {CameraStage::Body, CameraStage::Aim, CameraStage::Noise, CameraStage::Finalize};
}

const CameraPose& CameraRig::UpdatePose(float deltaTime) {
    m_extensions.clear();
    for (auto& component : gameObject().components())
        if (auto* extension = dynamic_cast<CameraExtension*>(component.get())) m_extensions.emplace_back(extension);
    for (CameraStage stage : kStages) {
        RunStage(stage, m_pose, deltaTime);
        RunExtensions(stage, deltaTime);
    }
    return m_pose;
}

void CameraRig::RunExtensions(CameraStage stage, float deltaTime) {
    // By Ref: an extension may destroy itself or another one during its stage.
    for (const Ref<CameraExtension>& extension : m_extensions)
        if (extension && extension->enabled()) extension->OnCameraStage(*this, stage, m_pose, deltaTime);
}

MixingCamera* CameraRig::Mixer() const {
    Transform* parent = transform().parent();
    return parent ? parent->GetComponent<MixingCamera>() : nullptr;
}

Camera* CameraRig::Output() const { return output ? output.get() : Camera::main(); }

float CameraRig::OutputFieldOfView() const {
    Camera* camera = Output();
    return camera ? camera->fieldOfView : m_pose.fieldOfView;
}

void CameraRig::LateUpdate() {
    if (Mixer()) return;
    Camera* camera = Output();
    if (!camera) return;
    const CameraPose& pose = UpdatePose(Time::deltaTime());
    if (!HasPose()) return;
    camera->transform().position(pose.position);
    camera->transform().rotation(pose.rotation);
    camera->fieldOfView = pose.fieldOfView;
}

}  // namespace eng
