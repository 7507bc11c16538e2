#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/GlShaderSources.h"
#include "engine/backend/sdl/GlSurfacePrograms.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/backend/sdl/WindowFixture.h"

namespace eng {
namespace {

// Every switch of the shipped surface shader becomes a constant in a variant: a renamed or
// retyped uniform would quietly bring back the general program's cost on every pixel.
TEST(SurfaceProgramsTest, EverySwitchOfTheSurfaceShaderBecomesAConstant) {
    const SurfaceSwitches switches{.mode = 3, .lightCount = 2, .pointCount = 4, .shadows = true, .fog = true, .water = true};
    const std::string source = GlSurfacePrograms::Specialise(glsl::kSurfaceFragment, switches);
    const struct {
        const char* name;
        int value;
    } expected[] = {{"uMode", 3}, {"uLightCount", 2}, {"uPointCount", 4}, {"uShadows", 1}, {"uFog", 1}, {"uWaterCount", 1}};
    for (const auto& e : expected) {
        EXPECT_EQ(source.find(std::string("uniform int ") + e.name + ";"), std::string::npos) << e.name;
        EXPECT_NE(source.find(std::string("const int ") + e.name + " = " + std::to_string(e.value) + ";"), std::string::npos)
            << e.name;
    }
}

TEST(SurfaceProgramsTest, SwitchesThatDifferHaveDifferentKeysAndCountsAreCapped) {
    const SurfaceSwitches base;
    SurfaceSwitches points = base, fog = base, many = base, capped = base;
    points.pointCount = 1;
    fog.fog = true;
    many.lightCount = 9;
    capped.lightCount = 4;
    EXPECT_NE(base.Key(), points.Key());
    EXPECT_NE(base.Key(), fog.Key());
    EXPECT_NE(points.Key(), fog.Key());
    EXPECT_EQ(many.Key(), capped.Key());
}

// A white cube lit only by a red point light, then seen through green fog: both reach the
// pixels through a variant built for them, and no variant falls back to the general program.
class SurfaceVariantsInWindowTest : public test::WindowFixture {};

TEST_F(SurfaceVariantsInWindowTest, PointLightsAndFogReachTheSurfaces) {
    GameObject* cameraObject = h.Create("Main Camera");
    cameraObject->tag("MainCamera");
    cameraObject->transform().position({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0, 0, 1, 1);
    RenderSettings::ambientLight(Color(0, 0, 0, 1));
    GameObject* cube = h.Create("Cube");
    cube->transform().localScale({4, 4, 4});
    cube->AddComponent<MeshFilter>()->primitive = PrimitiveType::Cube;
    auto material = std::make_shared<Material>("Standard");
    material->color = Color::white();
    cube->AddComponent<MeshRenderer>()->sharedMaterial(material);
    GameObject* lamp = h.Create("Lamp");
    lamp->transform().position({0, 0, -4});
    auto* light = lamp->AddComponent<Light>();
    light->type = LightType::Point;
    light->color = Color(1, 0, 0, 1);
    light->range = 6;
    Log::ClearCaptured();
    Frame();
    const test::Rgb lit = At(width / 2, height / 2);
    EXPECT_GT(lit.r, 100) << "the point light reddens the cube's face";
    EXPECT_LT(lit.g, 30);
    RenderSettings::fogColor(Color(0, 1, 0, 1));
    RenderSettings::fogDensity(0.5f);
    RenderSettings::fog(true);
    Frame();
    const test::Rgb fogged = At(width / 2, height / 2);
    EXPECT_GT(fogged.g, 200) << "thick fog hides the cube in its colour";
    EXPECT_LT(fogged.r, lit.r);
    EXPECT_FALSE(Log::ContainsFragment("general surface program"));
}

}  // namespace
}  // namespace eng
