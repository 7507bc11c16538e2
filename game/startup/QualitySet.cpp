/*
 * Chooses a quality level from the graphics device's description and applies its row of kLevels to
 * the engine settings, the camera effects and the frame rate. Start looks up the effects before it
 * calls SetQuality, which can switch just those already found.
 */
#include "game/startup/QualitySet.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/GameObject.h"

namespace cat {

namespace {

// What each level sets; an empty optional leaves that setting as it was.
struct QualityLevel {
    // Matched against SetQuality's argument, so the order of the rows does not matter.
    int level;
    eng::ShadowQuality shadows;
    std::optional<eng::ShadowResolution> shadowResolution;
    std::optional<float> lodBias;
    bool bloom;
    bool antialiasing;
    bool colorCurves;
    int targetFrameRate;
};

// LevelFor yields 1 or 3; level 2 is reached by calling SetQuality directly. Level 2 keeps the
// current lodBias, so it stays 0.7 when coming from level 3 and 0.5 when coming from level 1.
constexpr std::array<QualityLevel, 3> kLevels{{
    {3, eng::ShadowQuality::All, eng::ShadowResolution::High, 0.7f, true, true, true, 60},
    {2, eng::ShadowQuality::All, eng::ShadowResolution::Low, std::nullopt, false, false, true, 45},
    {1, eng::ShadowQuality::Disable, std::nullopt, 0.5f, false, false, false, 30},
}};

}  // namespace

int QualitySet::LevelFor(const std::string& graphicsDevice) {
    // The text is searched rather than compared whole, so driver details around the version do not
    // matter.
    if (graphicsDevice.find("OpenGL ES 2.0") != std::string::npos) return 1;
    if (eng::SystemInfo::IsSoftwareRenderer(graphicsDevice)) return 1;  // the CPU draws every pixel
    return 3;
}

void QualitySet::Start() {
    // Without a main camera the effect references are left as they are, and the other settings are
    // still applied.
    if (eng::Camera* camera = eng::Camera::main()) {
        BloomSet = camera->GetComponent<eng::Bloom>();
        AntiSet = camera->GetComponent<eng::Antialiasing>();
        ColorCorSet = camera->GetComponent<eng::ColorCorrectionCurves>();
    }
    SetQuality(LevelFor(eng::SystemInfo::graphicsDeviceVersion()));
}

void QualitySet::SetQuality(int lev) {
    using eng::QualitySettings;
    const auto it = std::find_if(kLevels.begin(), kLevels.end(), [lev](const QualityLevel& q) { return q.level == lev; });
    // An unknown level changes nothing at all, not even the frame rate.
    if (it == kLevels.end()) return;
    // Effects that a camera lacks are skipped.
    auto set = [](auto& effect, bool on) {
        if (effect) effect->enabled(on);
    };
    QualitySettings::shadows(it->shadows);
    if (it->shadowResolution) QualitySettings::shadowResolution(*it->shadowResolution);
    if (it->lodBias) QualitySettings::lodBias(*it->lodBias);
    set(BloomSet, it->bloom);
    set(AntiSet, it->antialiasing);
    set(ColorCorSet, it->colorCurves);
    eng::Application::targetFrameRate(it->targetFrameRate);
}

}  // namespace cat
