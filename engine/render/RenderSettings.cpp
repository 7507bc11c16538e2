/*
 * Static accessors over the settings held by the current App's RenderService. No values are stored
 * here, so switching the current App switches the settings that are read and written.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/RenderService.h"
#include "engine/scene/App.h"

namespace eng {

// Returns a reference into the service, which is why the setters below take effect without a
// write-back. Fetch it anew rather than keeping it, as it belongs to one App.
RenderSettingsState& RenderSettings::State() { return App::Current().Service<RenderService>().settings; }

Color RenderSettings::ambientLight() { return State().ambientLight; }
void RenderSettings::ambientLight(const Color& value) { State().ambientLight = value; }
float RenderSettings::ambientIntensity() { return State().ambientIntensity; }
void RenderSettings::ambientIntensity(float value) { State().ambientIntensity = value; }
std::shared_ptr<Material> RenderSettings::skybox() { return State().skybox; }
void RenderSettings::skybox(std::shared_ptr<Material> material) { State().skybox = std::move(material); }
bool RenderSettings::fog() { return State().fog; }
void RenderSettings::fog(bool value) { State().fog = value; }
Color RenderSettings::fogColor() { return State().fogColor; }
void RenderSettings::fogColor(const Color& value) { State().fogColor = value; }
float RenderSettings::fogDensity() { return State().fogDensity; }
void RenderSettings::fogDensity(float value) { State().fogDensity = value; }

}  // namespace eng
