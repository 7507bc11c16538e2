#include "engine/render/RenderComponents.h"

#include "engine/render/Antialiasing.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorCorrectionCurves.h"
#include "engine/scene/ComponentRegistry.h"

namespace eng {

void RegisterRenderComponents() {
    ComponentRegistry::Register<Camera>();
    ComponentRegistry::Register<Bloom>();
    ComponentRegistry::Register<Antialiasing>();
    ComponentRegistry::Register<ColorCorrectionCurves>();
}

}  // namespace eng
