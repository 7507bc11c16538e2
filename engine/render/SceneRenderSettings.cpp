#include "engine/render/SceneRenderSettings.h"

#include "engine/render/RenderSettings.h"

namespace eng {

void SceneRenderSettings::VisitFields(FieldVisitor& f) {
    f("ambientLight", ambientLight);
    f("ambientIntensity", ambientIntensity);
    f("skybox", skybox);
    f("fog", fog);
    f("fogColor", fogColor);
    f("fogDensity", fogDensity);
}

void SceneRenderSettings::OnEnable() {
    RenderSettingsState& s = RenderSettings::State();
    s.ambientLight = ambientLight;
    s.ambientIntensity = ambientIntensity;
    s.skybox = skybox;
    s.fog = fog;
    s.fogColor = fogColor;
    s.fogDensity = fogDensity;
}

}  // namespace eng
