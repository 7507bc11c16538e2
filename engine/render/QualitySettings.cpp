/*
 * Resets the global quality values, repeating the initialisers in the header.
 */
#include "engine/render/QualitySettings.h"

namespace eng {

void QualitySettings::ResetStatics() {
    s_shadows = ShadowQuality::All;
    s_shadowResolution = ShadowResolution::Medium;
    s_lodBias = 1.0f;
}

}  // namespace eng
