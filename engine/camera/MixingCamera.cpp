#include "engine/camera/MixingCamera.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

void MixingCamera::VisitFields(FieldVisitor& f) {
    f("output", output);
    f("weights", weights);
}

const std::vector<CameraRig*>& MixingCamera::Children() const {
    children.clear();
    for (Transform* child : transform().children())
        if (auto* rig = child->GetComponent<CameraRig>()) children.push_back(rig);
    return children;
}

int MixingCamera::ChildCount() const { return static_cast<int>(Children().size()); }

CameraRig* MixingCamera::GetChild(int index) const {
    const auto& list = Children();
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : nullptr;
}

float MixingCamera::GetWeight(int index) const {
    return index >= 0 && index < static_cast<int>(weights.size()) ? weights[index] : 0.0f;
}

void MixingCamera::SetWeight(int index, float weight) {
    if (index < 0) return;
    if (index >= static_cast<int>(weights.size())) weights.resize(index + 1, 0.0f);
    weights[index] = weight;
}

void MixingCamera::RunStage(CameraStage stage, CameraPose& pose, float deltaTime) {
    if (stage == CameraStage::Body) Blend(pose, deltaTime);
}

void MixingCamera::Blend(CameraPose& pose, float deltaTime) {
    const auto& list = Children();
    CameraPose sum{{}, Quaternion::identity(), 0};
    float total = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        CameraRig* child = list[i];
        if (!child->isActiveAndEnabled()) continue;
        const CameraPose& childPose = child->UpdatePose(deltaTime);
        float weight = std::max(GetWeight(static_cast<int>(i)), 0.0f);
        if (weight <= 0 || !child->HasPose()) continue;
        total += weight;
        float share = weight / total;
        sum.position = Vector3::LerpUnclamped(sum.position, childPose.position, share);
        sum.fieldOfView += (childPose.fieldOfView - sum.fieldOfView) * share;
        sum.rotation = share >= 1 ? childPose.rotation : Quaternion::Slerp(sum.rotation, childPose.rotation, share);
    }
    if (total <= 0) return;  // nothing to blend: keep the last pose
    pose = sum;
    blended = true;
}

}  // namespace eng
