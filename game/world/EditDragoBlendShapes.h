#pragma once
// A designer's note on a model: its mesh renderer and a list of shape-key weights to try. It
// does nothing by itself.
#include <vector>

#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/scene/Component.h"

namespace cat {

class EditDragoBlendShapes : public eng::Behaviour {
    PAW_COMPONENT(EditDragoBlendShapes)
    eng::Ref<eng::SkinnedMeshRenderer> BlendShapes;
    std::vector<float> Weights;

    void VisitFields(eng::FieldVisitor& f) override {
        f("BlendShapes", BlendShapes);
        f("Weights", Weights);
    }
};

}  // namespace cat
