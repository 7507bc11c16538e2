#pragma once
// A scene's lighting settings; written into RenderSettings when it becomes active.
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace eng {

class SceneRenderSettings : public Behaviour {
    PAW_COMPONENT(SceneRenderSettings)
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    float ambientIntensity = 1.0f;
    std::shared_ptr<Material> skybox;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;

    void VisitFields(FieldVisitor& f) override;

protected:
    void OnEnable() override;
};

}  // namespace eng
