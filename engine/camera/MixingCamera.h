#pragma once
// A camera rig that blends its child rigs by weights. Child i is the i-th child object holding a
// CameraRig (VirtualCamera or another MixingCamera), in sibling order; its weight is weights[i]
// (0 when the list is shorter). Each update the mixer updates every active and enabled child,
// then blends the poses of those with a pose and a positive weight: position and field of view
// by normalised weights, rotation by weighted spherical blending. When no child counts the mixer
// keeps its last pose. Its own extensions then see the blended pose stage by stage.
//
// Weights are any non-negative numbers (a negative one counts as 0); only their ratios matter.
#include <vector>

#include "engine/camera/CameraRig.h"

namespace eng {

class MixingCamera : public CameraRig {
    PAW_COMPONENT(MixingCamera)

    std::vector<float> weights;

    void VisitFields(FieldVisitor& f) override;

    int ChildCount() const;
    CameraRig* GetChild(int index) const;
    // The weight of child `index`; 0 for an index without one.
    float GetWeight(int index) const;
    // Sets child `index`'s weight, growing the list as needed; a negative index is ignored.
    void SetWeight(int index, float weight);
    bool HasPose() const override { return blended; }

protected:
    void RunStage(CameraStage stage, CameraPose& pose, float deltaTime) override;

private:
    const std::vector<CameraRig*>& Children() const;
    void Blend(CameraPose& pose, float deltaTime);
    mutable std::vector<CameraRig*> children;  // rebuilt on each call; kept to reuse its storage
    bool blended = false;
};

}  // namespace eng
