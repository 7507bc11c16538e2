/*
 * Registers the render module's component types and asset loaders with two global registries, so
 * that both can be found by type later. The components go in first, then one loader per asset
 * type. Each loader takes a file path, returns the loaded asset as a shared Asset pointer and
 * passes the caller's error string on to the code that does the loading.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Antialiasing.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorCorrectionCurves.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialLoader.h"
#include "engine/render/MeshLoader.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneRenderSettings.h"
#include "engine/render/Skybox.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"

namespace eng {

void RegisterRenderComponents() {
    ComponentRegistry::Register<Camera>();
    ComponentRegistry::Register<Bloom>();
    ComponentRegistry::Register<Antialiasing>();
    ComponentRegistry::Register<ColorCorrectionCurves>();
    ComponentRegistry::Register<Light>();
    ComponentRegistry::Register<MeshFilter>();
    ComponentRegistry::Register<MeshRenderer>();
    ComponentRegistry::Register<LineRenderer>();
    ComponentRegistry::Register<ParticleSystem>();
    ComponentRegistry::Register<SceneRenderSettings>();
    ComponentRegistry::Register<Skybox>();

    // The second string that the loader signature carries is ignored, here and in the loaders
    // below.
    auto loadTexture = [](const std::string& file, const std::string&, std::string& error) -> std::shared_ptr<Asset> {
        return Texture2D::LoadFromFile(file, error);
    };
    Assets::RegisterLoader<Texture2D>(loadTexture);
    // The same loader serves the base type as well, so a request for a plain Texture also yields a
    // Texture2D.
    Assets::RegisterLoader<Texture>(loadTexture);
    Assets::RegisterLoader<Material>(
        [](const std::string& file, const std::string&, std::string& error) -> std::shared_ptr<Asset> {
            return MaterialLoader::Load(file, error);
        });
    Assets::RegisterLoader<Mesh>([](const std::string& file, const std::string&, std::string& error) -> std::shared_ptr<Asset> {
        return MeshLoader::Load(file, error);
    });
}

}  // namespace eng
