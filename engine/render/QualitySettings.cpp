#include "engine/render/QualitySettings.h"

#include "engine/core/Statics.h"

namespace eng {
namespace {
StaticsRegistration s_registration{&QualitySettings::ResetStatics};
}

void QualitySettings::ResetStatics() {
    s_shadows = ShadowQuality::All;
    s_shadowResolution = ShadowResolution::Medium;
    s_lodBias = 1.0f;
}

}  // namespace eng
