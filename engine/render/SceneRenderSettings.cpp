/*
 * Serialises a scene's lighting values and copies them into the current App's settings on enable.
 */
#include "engine/render/SceneRenderSettings.h"

namespace eng {

void SceneRenderSettings::VisitFields(FieldVisitor& f) {
    f("ambientLight", settings.ambientLight);
    f("ambientIntensity", settings.ambientIntensity);
    f("skybox", settings.skybox);
    f("fog", settings.fog);
    f("fogColor", settings.fogColor);
    f("fogDensity", settings.fogDensity);
}

// Copies the whole struct; later edits to this component wait for the next enable.
void SceneRenderSettings::OnEnable() { RenderSettings::State() = settings; }

}  // namespace eng
