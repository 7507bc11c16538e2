#pragma once
// The renderer of the window backend, on an OpenGL 3.3 core or an OpenGL ES 3.0 context alike
// (GlCapabilities says which; every GL call it makes exists in both). Per frame (RenderFrame): cameras with a target
// texture, then the screen's cameras in depth order, each with its shadow map, sky, opaque and
// transparent meshes and its post effects (bloom, colour correction, FXAA) while they are
// enabled; then the user interface and the immediate-mode GUI over everything. Needs a current
// GL context on the calling thread for its whole life.
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/GlApi.h"

#include "engine/backend/sdl/GlCapabilities.h"
#include "engine/backend/sdl/GlFramebuffer.h"
#include "engine/backend/sdl/GlResources.h"
#include "engine/backend/sdl/GlShader.h"
#include "engine/backend/sdl/GlSurfacePrograms.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawItem.h"
#include "engine/render/RenderBackend.h"

namespace eng {

class Camera;
class Light;
class Material;
class UiDrawList;

class GlRenderer : public RenderBackend {
public:
    explicit GlRenderer(GlCapabilities caps = {});
    ~GlRenderer() override;

    // Compiles the programs; false with the reason when the driver cannot.
    bool Initialize(std::string& error);
    // "OpenGL 4.5 (Core Profile) ... [renderer]" or "OpenGL ES 3.0 ... [renderer]": what
    // SystemInfo::graphicsDeviceVersion reports.
    std::string DeviceVersion() const;

    // The whole frame into the window's framebuffer of the given size in pixels.
    void RenderFrame(int width, int height);

    void RenderCamera(Camera& camera) override;
    bool ReadPixels(RenderTexture* source, int x, int y, int width, int height, std::vector<uint8_t>& out) override;
    void ReleaseRenderTexture(uint64_t textureId) override;

private:
    struct ShadowState {
        bool enabled = false;
        Matrix4x4 lightViewProjection = Matrix4x4::identity();
        float strength = 1.0f;
        int size = 1024;
    };

    void DrawCamera(Camera& camera, GlFramebuffer& target);
    void Clear(Camera& camera);
    void DrawSky(Camera& camera, const Material& sky);
    ShadowState RenderShadows(Camera& camera, const std::vector<DrawItem>& casters);
    // What one camera's surfaces share: its view, lights, shadow map, fog and first water volume.
    struct SurfacePass {
        Camera* camera = nullptr;
        const ShadowState* shadows = nullptr;
        const DrawItem* water = nullptr;
        Matrix4x4 viewProjection = Matrix4x4::identity();
        std::vector<Light*> directional, points;
        SurfaceSwitches switches;  // mode, shadows and water are set per draw
        unsigned stamp = 0;
        GlShader* current = nullptr;
    };

    void DrawItems(Camera& camera, std::vector<DrawItem>& items, const ShadowState& shadows);
    void BeginSurfacePass(Camera& camera, const ShadowState& shadows, const std::vector<DrawItem*>& transparent);
    GlShader& UseSurfaceProgram(int mode, bool shadows, bool water);
    void GatherLights(const ShadowState& shadows);
    // The first water surface of the frame: its bounds and colour for what lies under it, and the clock.
    void SetWaterVolume(GlShader& program);
    void DrawSurface(const DrawItem& item);
    void SetLighting(GlShader& program);
    void PostProcess(Camera& camera, GlFramebuffer& source, GlFramebuffer& target);
    void DrawFullScreen();
    void DrawUi(const UiDrawList& list, int width, int height);
    GLuint WhiteTexture();
    void ReportGlErrors(const char* during);

    GlCapabilities m_caps;
    GlResources m_resources;
    GlSurfacePrograms m_surfaces;
    GlShader m_shadow, m_sky, m_ui, m_bright, m_blur, m_composite, m_fxaa;
    GlFramebuffer m_screen, m_post, m_bloomA, m_bloomB, m_ldr, m_shadowMap, m_lastFrame;
    GLuint m_emptyVao = 0;
    GLuint m_uiVao = 0, m_uiVbo = 0;
    SurfacePass m_pass;
    std::unordered_map<const GlShader*, unsigned> m_passOf;  // the pass whose uniforms each program holds
    bool m_frameShadows = false;
    int m_width = 0, m_height = 0;
    bool m_initialized = false;
    std::set<GLenum> m_reportedErrors;
};

}  // namespace eng
