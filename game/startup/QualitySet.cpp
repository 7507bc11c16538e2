#include "game/startup/QualitySet.h"

#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/GameObject.h"

namespace cat {

void QualitySet::Start() {
    if (eng::Camera* camera = eng::Camera::main()) {
        BloomSet = camera->GetComponent<eng::Bloom>();
        AntiSet = camera->GetComponent<eng::Antialiasing>();
        ColorCorSet = camera->GetComponent<eng::ColorCorrectionCurves>();
    }
    bool lowEnd = eng::SystemInfo::graphicsDeviceVersion().find("OpenGL ES 2.0") != std::string::npos;
    SetQuality(lowEnd ? 1 : 3);
}

void QualitySet::SetQuality(int lev) {
    using eng::QualitySettings;
    // Effects that a camera lacks are skipped.
    auto set = [](auto& effect, bool on) {
        if (effect) effect->enabled(on);
    };
    switch (lev) {
        case 3:
            QualitySettings::shadows(eng::ShadowQuality::All);
            QualitySettings::shadowResolution(eng::ShadowResolution::High);
            QualitySettings::lodBias(0.7f);
            set(BloomSet, true);
            set(AntiSet, true);
            set(ColorCorSet, true);
            eng::Application::targetFrameRate(60);
            break;
        case 2:
            QualitySettings::shadows(eng::ShadowQuality::All);
            QualitySettings::shadowResolution(eng::ShadowResolution::Low);
            set(BloomSet, false);
            set(AntiSet, false);
            set(ColorCorSet, true);
            eng::Application::targetFrameRate(45);
            break;
        case 1:
            QualitySettings::shadows(eng::ShadowQuality::Disable);
            QualitySettings::lodBias(0.5f);
            set(BloomSet, false);
            set(AntiSet, false);
            set(ColorCorSet, false);
            eng::Application::targetFrameRate(30);
            break;
        default: break;
    }
}

}  // namespace cat
