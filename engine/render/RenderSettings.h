#pragma once
// Scene-wide lighting of the current App: ambient light, the sky material and fog. Scenes set
// them through a SceneRenderSettings component.
#include <memory>

#include "engine/math/Color.h"

namespace eng {

class Material;

struct RenderSettingsState {
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    float ambientIntensity = 1.0f;
    std::shared_ptr<Material> skybox;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
};

class RenderSettings {
public:
    static Color ambientLight();
    static void ambientLight(const Color& value);
    static float ambientIntensity();
    static void ambientIntensity(float value);
    static std::shared_ptr<Material> skybox();
    static void skybox(std::shared_ptr<Material> material);
    static bool fog();
    static void fog(bool value);
    static Color fogColor();
    static void fogColor(const Color& value);
    static float fogDensity();
    static void fogDensity(float value);

    static RenderSettingsState& State();  // the current App's
};

}  // namespace eng
