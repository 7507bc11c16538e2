/*
 * Keeps the shadow and lodBias values in inline statics, one copy for the whole program, behind a
 * getter and setter pair of the same name, and registers a reset so that a new App does not
 * inherit values set earlier.
 */
#pragma once
// Global graphics quality, read by the renderer every frame.
#include "engine/core/Statics.h"

namespace eng {

enum class ShadowQuality { Disable, HardOnly, All };
enum class ShadowResolution { Low, Medium, High, VeryHigh };

class QualitySettings {
public:
    static ShadowQuality shadows() { return s_shadows; }
    static void shadows(ShadowQuality value) { s_shadows = value; }
    static ShadowResolution shadowResolution() { return s_shadowResolution; }
    static void shadowResolution(ShadowResolution value) { s_shadowResolution = value; }
    static float lodBias() { return s_lodBias; }
    static void lodBias(float value) { s_lodBias = value; }
    static void ResetStatics();
    static inline StaticsRegistration s_statics{&QualitySettings::ResetStatics};  // every new App calls it

private:
    // ResetStatics assigns these same defaults, so a changed default must be changed there too.
    static inline ShadowQuality s_shadows = ShadowQuality::All;
    static inline ShadowResolution s_shadowResolution = ShadowResolution::Medium;
    static inline float s_lodBias = 1.0f;
};

}  // namespace eng
