/*
 * Enabled lights are known to the render service by raw pointer: enabling registers this object
 * and disabling takes it out again, so the two calls must stay paired.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderService.h"
#include "engine/scene/App.h"

namespace eng {

void Light::OnEnable() { App::Current().Service<RenderService>().Register(this); }
void Light::OnDisable() { App::Current().Service<RenderService>().Unregister(this); }

void Light::VisitFields(FieldVisitor& f) {
    f("lightType", type);  // "type" names the component in scene files
    f("color", color);
    f("intensity", intensity);
    f("range", range);
    f("shadows", shadows);
    f("shadowStrength", shadowStrength);
    f("cullingMask", cullingMask);
}

}  // namespace eng
