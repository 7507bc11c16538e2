#pragma once
// Keeps its renderer's baked-lighting place (which lightmap and where in it) as scene data, so a
// renderer made again from a template can be given it back.
#include "engine/math/Vector4.h"
#include "engine/scene/Component.h"

namespace cat::scenepack {

class LightMapData : public eng::Behaviour {
    PAW_COMPONENT(LightMapData)
    int lightmapIndex = -1;
    eng::Vector4 lightmapScaleOffset{1, 1, 0, 0};

    void VisitFields(eng::FieldVisitor& f) override;
    // Takes the renderer's values / gives them back to it.
    void Record();
    void Restore();

protected:
    void Awake() override { Record(); }
};

}  // namespace cat::scenepack
