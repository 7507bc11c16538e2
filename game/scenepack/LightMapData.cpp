#include "game/scenepack/LightMapData.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace cat::scenepack {

void LightMapData::VisitFields(eng::FieldVisitor& f) {
    f("lightmapIndex", lightmapIndex);
    f("lightmapScaleOffset", lightmapScaleOffset);
}

void LightMapData::Record() {
    if (auto* renderer = GetComponent<eng::Renderer>()) {
        lightmapIndex = renderer->lightmapIndex;
        lightmapScaleOffset = renderer->lightmapScaleOffset;
    }
}

void LightMapData::Restore() {
    if (auto* renderer = GetComponent<eng::Renderer>()) {
        renderer->lightmapIndex = lightmapIndex;
        renderer->lightmapScaleOffset = lightmapScaleOffset;
    }
}

}  // namespace cat::scenepack
