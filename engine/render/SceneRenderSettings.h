#pragma once
// A scene's lighting settings; written into RenderSettings when it becomes active.
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"

namespace eng {

class SceneRenderSettings : public Behaviour {
    PAW_COMPONENT(SceneRenderSettings)
    RenderSettingsState settings;  // the same values and defaults as RenderSettings

    void VisitFields(FieldVisitor& f) override;

protected:
    void OnEnable() override;
};

}  // namespace eng
