#pragma once
// Stands in for a switched-off animal's mesh in the cameras' visibility test: it draws nothing,
// covers the box the mesh last covered, and wakes the animal when any camera sees that box.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace cat::scenepack {

class VisibleControl;

class AnimalWatch : public eng::Renderer {
    PAW_COMPONENT(AnimalWatch)
    eng::Ref<VisibleControl> Control;
    eng::Vector3 Center;
    eng::Vector3 Size;

    void VisitFields(eng::FieldVisitor& f) override;
    eng::Bounds bounds() const override { return eng::Bounds(Center, Size); }
    void CollectDraws(std::vector<eng::DrawItem>&, const eng::Camera*) override {}

protected:
    void OnBecameVisible() override;
};

}  // namespace cat::scenepack
