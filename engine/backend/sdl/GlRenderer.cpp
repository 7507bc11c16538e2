#include "engine/backend/sdl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/backend/sdl/GlShaderSources.h"
#include "engine/backend/sdl/GlslDialect.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Antialiasing.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorCorrectionCurves.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Skybox.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiFrameBuilder.h"

namespace eng {
namespace {

// Greatest view depth that gets shadows. A camera whose far plane is at 1000 is fitted up to 40,
// one at 20 only up to 20; a larger value spreads the same shadow map over more ground and
// coarsens it.
constexpr float kShadowDistance = 40.0f;
// Cap on the lights SetLighting uploads. It writes array uniforms by index, so the arrays in the
// surface shader have to hold at least this many.
constexpr int kMaxLights = 4;

RenderService& Service() { return App::Current().Service<RenderService>(); }

int ShadowMapSize() {
    switch (QualitySettings::shadowResolution()) {
        case ShadowResolution::Low: return 512;
        case ShadowResolution::Medium: return 1024;
        case ShadowResolution::High: return 2048;
        case ShadowResolution::VeryHigh: return 4096;
    }
    // Reached only when the setting holds a value outside the listed cases; it then counts as
    // Medium.
    return 1024;
}

// Finds an effect component through the camera and treats a disabled one like a missing one, so
// callers need only a null test.
template <class T>
T* EnabledBeside(const Camera& camera) {
    T* effect = camera.GetComponent<T>();
    return effect && effect->enabled() ? effect : nullptr;
}

// An enabled Skybox with a material on the camera wins over the scene-wide sky. The result can be
// null, and Clear then leaves the plain background colour.
std::shared_ptr<Material> SkyMaterialFor(const Camera& camera) {
    if (auto* sky = EnabledBeside<Skybox>(camera); sky && sky->material) return sky->material;
    return RenderSettings::skybox();
}

// The first directional light that casts shadows, in list order. RenderShadows and SetLighting
// both call this and must get the same light, or the shadow map would be applied to the wrong one.
Light* ShadowLight(const std::vector<Light*>& lights) {
    for (Light* l : lights)
        if (l->type == LightType::Directional && l->shadows != LightShadows::None) return l;
    return nullptr;
}

float FloatOr(const Material& m, const char* name, float fallback) {
    return m.HasProperty(name) ? m.GetFloat(name) : fallback;
}

Color ColorOr(const Material& m, const char* name, const Color& fallback) {
    return m.HasProperty(name) ? m.GetColor(name) : fallback;
}

// Whether any point of the item can be where the surface shader tints what lies under the water
// (UnderWater there: inside the volume's x and z, below its top, at most 0.5 below its bottom).
bool MayBeUnderWater(const DrawItem& item, const DrawItem& water) {
    const Vector3 lo = item.worldBounds.min(), hi = item.worldBounds.max();
    const Vector3 wlo = water.worldBounds.min(), whi = water.worldBounds.max();
    return lo.x < whi.x && hi.x > wlo.x && lo.z < whi.z && hi.z > wlo.z && lo.y < whi.y && hi.y > wlo.y - 0.5f;
}

// This is the squared distance, to the centre of the bounds. Squaring keeps the order, which is
// all the sorting needs, and saves a square root; do not use it as a length.
float DistanceTo(const Camera& camera, const DrawItem& item) {
    return (item.worldBounds.center - camera.transform().position()).sqrMagnitude();
}

}  // namespace

GlRenderer::GlRenderer(GlCapabilities caps) : m_caps(caps), m_surfaces(caps.kind) {}

GlRenderer::~GlRenderer() {
    if (m_uiVbo) glDeleteBuffers(1, &m_uiVbo);
    if (m_uiVao) glDeleteVertexArrays(1, &m_uiVao);
    if (m_emptyVao) glDeleteVertexArrays(1, &m_emptyVao);
}

bool GlRenderer::Initialize(std::string& error) {
    struct Program {
        GlShader* shader;
        const char* name;
        const char* vs;
        const char* fs;
    };
    const Program programs[] = {
        {&m_shadow, "shadow", glsl::kShadowVertex, glsl::kShadowFragment},
        {&m_sky, "sky", glsl::kFullScreenVertex, glsl::kSkyFragment},
        {&m_ui, "ui", glsl::kUiVertex, glsl::kUiFragment},
        {&m_bright, "bright pass", glsl::kFullScreenVertex, glsl::kBrightPassFragment},
        {&m_blur, "blur", glsl::kFullScreenVertex, glsl::kBlurFragment},
        {&m_composite, "composite", glsl::kFullScreenVertex, glsl::kCompositeFragment},
        {&m_fxaa, "fxaa", glsl::kFullScreenVertex, glsl::kFxaaFragment},
    };
    if (!m_surfaces.BuildGeneral(error)) return false;
    // Each source gets the version line and precisions of this context's kind.
    for (const Program& p : programs) {
        const std::string vs = glsl::ForContext(m_caps.kind, p.vs);
        const std::string fs = glsl::ForContext(m_caps.kind, p.fs);
        if (!p.shader->Build(p.name, vs.c_str(), fs.c_str(), error)) return false;
    }
    glGenVertexArrays(1, &m_emptyVao);
    glGenVertexArrays(1, &m_uiVao);
    glGenBuffers(1, &m_uiVbo);
    glBindVertexArray(m_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_uiVbo);
    const GLsizei stride = sizeof(float) * 8;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    ReportGlErrors("start-up");
    m_initialized = true;
    return true;
}

std::string GlRenderer::DeviceVersion() const {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    std::string text = version ? version : "?";
    // An ES context names itself ("OpenGL ES 3.0 Mesa ..."); a desktop one gives the number only.
    if (text.rfind("OpenGL", 0) != 0) text = "OpenGL " + text;
    return text + " [" + (renderer ? renderer : "?") + "]";
}

GLuint GlRenderer::WhiteTexture() { return m_resources.TextureFor(Texture2D::whiteTexture()); }

// ---- Frame

void GlRenderer::RenderFrame(int width, int height) {
    if (!m_initialized || width <= 0 || height <= 0) return;
    m_width = width;
    m_height = height;
    m_resources.Purge();
    m_screen.Ensure(width, height, m_caps.HdrColorFormat(), true);

    std::vector<Camera*> cameras = Service().Cameras();
    for (Camera* camera : cameras)
        if (camera->targetTexture) RenderCamera(*camera);
    m_screen.Bind();
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (Camera* camera : cameras)
        if (!camera->targetTexture) DrawCamera(*camera, m_screen);

    // The finished frame (scene and interface) is composed offscreen, so that ReadPixels from the
    // screen reads exactly what was shown, and then copied to the window.
    m_lastFrame.Ensure(width, height, GL_RGBA8, false);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_screen.fbo());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_lastFrame.fbo());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    m_lastFrame.Bind();
    DrawUi(UiFrameBuilder::Build(), width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_lastFrame.fbo());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ReportGlErrors("a frame");
}

// A call the context refused (a format or function one kind lacks) leaves an error behind; each
// code is told once, so that a slip shows in any run without flooding the log.
void GlRenderer::ReportGlErrors(const char* during) {
    for (GLenum code = glGetError(); code != GL_NO_ERROR; code = glGetError()) {
        if (!m_reportedErrors.insert(code).second) continue;
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%04X", static_cast<unsigned>(code));
        Log::Warning(std::string("GlRenderer: OpenGL error ") + hex + " during " + during + " (" + NameOf(m_caps.kind) +
                     " context)");
    }
}

void GlRenderer::RenderCamera(Camera& camera) {
    if (!m_initialized) return;
    if (camera.targetTexture) {
        GlFramebuffer* target = m_resources.TargetFor(*camera.targetTexture);
        if (!target) return;
        DrawCamera(camera, *target);
        camera.targetTexture->MarkRendered();
    } else {
        int w = std::max(1, m_width), h = std::max(1, m_height);
        m_screen.Ensure(w, h, m_caps.HdrColorFormat(), true);
        DrawCamera(camera, m_screen);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::ReleaseRenderTexture(uint64_t textureId) {
    if (m_initialized) m_resources.ReleaseTarget(textureId);
}

bool GlRenderer::ReadPixels(RenderTexture* source, int x, int y, int width, int height, std::vector<uint8_t>& out) {
    if (!m_initialized || width <= 0 || height <= 0) return false;
    // A null source means the last finished frame, interface included. Before the first
    // RenderFrame that target does not exist, and the call returns false.
    GlFramebuffer* fb = source ? m_resources.TargetFor(*source) : &m_lastFrame;
    if (!fb || !fb->valid()) return false;
    // The rectangle must lie wholly inside the target; nothing is clipped. In one 800 wide, x =
    // 700 with width 100 passes, since 800 > 800 is false, while x = 701 is refused.
    if (x < 0 || y < 0 || x + width > fb->width() || y + height > fb->height()) return false;
    out.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fb->fbo());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL counts y from the bottom, so the first row in out is the lowest row of the rectangle.
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

// ---- One camera

void GlRenderer::DrawCamera(Camera& camera, GlFramebuffer& target) {
    Bloom* bloom = EnabledBeside<Bloom>(camera);
    ColorCorrectionCurves* grade = EnabledBeside<ColorCorrectionCurves>(camera);
    Antialiasing* aa = EnabledBeside<Antialiasing>(camera);
    Rect vp = camera.pixelRect();
    bool fullView = vp.x <= 0.5f && vp.y <= 0.5f && vp.width >= static_cast<float>(target.width()) - 0.5f &&
                    vp.height >= static_cast<float>(target.height()) - 0.5f;
    bool clears = camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor;
    bool post = (bloom || grade || aa) && clears && fullView;

    std::vector<DrawItem> items = Service().CollectDraws(camera);
    std::vector<DrawItem> casters;
    for (Renderer* r : Service().Renderers())
        if (r->castShadows) r->CollectDraws(casters, nullptr);
    ShadowState shadows = RenderShadows(camera, casters);

    GlFramebuffer* dest = &target;
    if (post && m_post.Ensure(target.width(), target.height(), m_caps.HdrColorFormat(), true)) dest = &m_post;
    dest->Bind();
    glViewport(static_cast<GLint>(vp.x), static_cast<GLint>(vp.y), static_cast<GLsizei>(vp.width), static_cast<GLsizei>(vp.height));
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(vp.x), static_cast<GLint>(vp.y), static_cast<GLsizei>(vp.width), static_cast<GLsizei>(vp.height));
    Clear(camera);
    DrawItems(camera, items, shadows);
    glDisable(GL_SCISSOR_TEST);
    if (dest == &m_post) PostProcess(camera, m_post, target);
}

void GlRenderer::Clear(Camera& camera) {
    // glClear skips channels whose writes are masked, so the masks are opened first.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    std::shared_ptr<Material> sky = camera.clearFlags == CameraClearFlags::Skybox ? SkyMaterialFor(camera) : nullptr;
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: {
            const Color& c = camera.backgroundColor;
            // A render texture keeps the background's own alpha, so a background with alpha 0
            // gives a picture with a transparent surround; the screen is always opaque.
            glClearColor(c.r, c.g, c.b, camera.targetTexture ? c.a : 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
    // Drawn over the cleared colour and before the surfaces. It writes no depth, so everything
    // drawn later can cover it.
    if (sky) DrawSky(camera, *sky);
}

void GlRenderer::DrawSky(Camera& camera, const Material& sky) {
    m_sky.Use();
    // Mode 2 is a gradient, 1 a textured sky and 0 the sky built from the tint, ground and horizon
    // colours. A gradient material stays a gradient even when it has a texture.
    int mode = sky.shader == "Gradient" ? 2 : (sky.mainTexture ? 1 : 0);
    Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    m_sky.Set("uMode", mode);
    m_sky.Set("uDepth", 1.0f);
    // The inverse matrix lets a full-screen pass turn screen positions back into world directions,
    // so the sky needs no mesh.
    m_sky.Set("uInverseViewProjection", viewProjection.inverse());
    m_sky.Set("uCameraPosition", camera.transform().position());
    m_sky.Set("uRotation", sky.GetFloat("_Rotation"));
    m_sky.Set("uSkyTint", ColorOr(sky, "_SkyTint", Color(0.42f, 0.62f, 0.92f, 1)));
    m_sky.Set("uGroundColor", ColorOr(sky, "_GroundColor", Color(0.37f, 0.35f, 0.34f, 1)));
    m_sky.Set("uHorizonColor", ColorOr(sky, "_HorizonColor", Color(0.86f, 0.9f, 0.95f, 1)));
    m_sky.Set("uExposure", FloatOr(sky, "_Exposure", 1.0f));
    m_sky.Set("uTint", sky.color);
    m_sky.Set("uTopColor", ColorOr(sky, "_TopColor", Color::white()));
    m_sky.Set("uBottomColor", ColorOr(sky, "_BottomColor", Color::white()));
    Vector3 sun(0.3f, -0.6f, 0.7f);
    Color sunColor(1, 0.95f, 0.85f, 1);
    for (Light* l : Service().Lights())
        if (l->type == LightType::Directional) {
            sun = l->transform().forward();
            sunColor = l->color * l->intensity;
            break;
        }
    m_sky.Set("uSunDirection", sun.normalized());
    m_sky.Set("uSunColor", sunColor);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, mode == 1 ? m_resources.TextureFor(sky.mainTexture) : WhiteTexture());
    m_sky.Set("uMainTex", 0);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    DrawFullScreen();
    glDepthMask(GL_TRUE);
}

GlRenderer::ShadowState GlRenderer::RenderShadows(Camera& camera, const std::vector<DrawItem>& casters) {
    ShadowState state;
    if (QualitySettings::shadows() == ShadowQuality::Disable) return state;
    Light* light = ShadowLight(Service().Lights());
    if (!light) return state;
    state.size = ShadowMapSize();
    if (!m_shadowMap.EnsureDepthOnly(state.size)) return state;

    // Fit an orthographic light view around the part of the camera's view that gets shadows.
    float far = std::min(camera.farClipPlane, kShadowDistance);
    Vector3 corners[8];
    int k = 0;
    for (float d : {camera.nearClipPlane, far})
        for (float x : {0.0f, 1.0f})
            for (float y : {0.0f, 1.0f}) corners[k++] = camera.ViewportToWorldPoint({x, y, d});
    Vector3 dir = light->transform().forward().normalized();
    Quaternion rotation = Quaternion::LookRotation(dir, std::fabs(dir.y) > 0.99f ? Vector3::forward() : Vector3::up());
    Matrix4x4 lightView = Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::TRS(Vector3::zero(), rotation, Vector3::one()).inverse();
    Vector3 lo = lightView.MultiplyPoint3x4(corners[0]), hi = lo;
    for (const Vector3& c : corners) {
        Vector3 p = lightView.MultiplyPoint3x4(c);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    for (const DrawItem& item : casters) {  // casters between the light and the view still throw shadows
        Bounds b = item.worldBounds.Transformed(lightView);
        if (b.max().x < lo.x || b.min().x > hi.x || b.max().y < lo.y || b.min().y > hi.y) continue;
        hi.z = std::max(hi.z, b.max().z);
    }
    float texel = (hi.x - lo.x) / static_cast<float>(state.size);
    if (texel > 0) {  // move in whole texels so edges do not crawl as the camera moves
        lo.x = std::floor(lo.x / texel) * texel;
        lo.y = std::floor(lo.y / texel) * texel;
    }
    Matrix4x4 projection = Matrix4x4::Ortho(lo.x, hi.x, lo.y, hi.y, -hi.z - 1.0f, -lo.z + 1.0f);
    state.lightViewProjection = projection * lightView;
    state.strength = light->shadowStrength;
    state.enabled = true;

    m_shadowMap.Bind();
    glViewport(0, 0, state.size, state.size);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    m_shadow.Use();
    m_shadow.Set("uLightViewProjection", state.lightViewProjection);
    for (const DrawItem& item : casters) {
        if (!item.mesh || !item.material || item.material->transparent()) continue;
        const auto& entry = m_resources.MeshFor(item.mesh);
        if (item.subMesh < 0 || static_cast<size_t>(item.subMesh) >= entry.subMeshes.size()) continue;
        auto [offset, count] = entry.subMeshes[static_cast<size_t>(item.subMesh)];
        if (count == 0) continue;
        m_shadow.Set("uModel", item.localToWorld);
        m_shadow.Set("uBoneCount", static_cast<int>(item.skin.size()));
        m_shadow.Set("uBones", item.skin);
        glBindVertexArray(entry.vao);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
    return state;
}

// The lights a frame's surfaces are lit by: the shadow map's light first, then the other
// directional lights and the point lights with a range, at most kMaxLights of each.
void GlRenderer::GatherLights(const ShadowState& shadows) {
    m_pass.directional.clear();
    m_pass.points.clear();
    Light* shadowLight = shadows.enabled ? ShadowLight(Service().Lights()) : nullptr;
    if (shadowLight) m_pass.directional.push_back(shadowLight);  // the shadow map belongs to light 0
    for (Light* l : Service().Lights()) {
        if (l->type == LightType::Directional && l != shadowLight && static_cast<int>(m_pass.directional.size()) < kMaxLights)
            m_pass.directional.push_back(l);
        if (l->type == LightType::Point && l->range > 0 && static_cast<int>(m_pass.points.size()) < kMaxLights)
            m_pass.points.push_back(l);
    }
}

void GlRenderer::SetLighting(GlShader& program) {
    auto& settings = RenderSettings::State();
    const std::vector<Light*>& lights = m_pass.directional;
    program.Set("uLightCount", static_cast<int>(lights.size()));
    for (size_t i = 0; i < lights.size(); ++i) {
        std::string index = "[" + std::to_string(i) + "]";
        Color c = lights[i]->color * lights[i]->intensity;
        const Vector3 direction = lights[i]->transform().forward();
        glUniform3f(program.Location(("uLightDirection" + index).c_str()), direction.x, direction.y, direction.z);
        glUniform3f(program.Location(("uLightColor" + index).c_str()), c.r, c.g, c.b);
    }
    for (size_t i = 0; i < m_pass.points.size(); ++i) {
        const Light* l = m_pass.points[i];
        std::string index = "[" + std::to_string(i) + "]";
        Color c = l->color * l->intensity;
        Vector3 p = l->transform().position();
        glUniform3f(program.Location(("uPointPosition" + index).c_str()), p.x, p.y, p.z);
        glUniform3f(program.Location(("uPointColor" + index).c_str()), c.r, c.g, c.b);
        glUniform1f(program.Location(("uPointRange" + index).c_str()), l->range);
    }
    program.Set("uPointCount", static_cast<int>(m_pass.points.size()));
    const ShadowState& shadows = *m_pass.shadows;
    Color ambient = settings.ambientLight * settings.ambientIntensity;
    program.Set("uAmbient", Vector3(ambient.r, ambient.g, ambient.b));
    program.Set("uShadowStrength", shadows.strength);
    program.Set("uShadowTexel", Vector2(1.0f / static_cast<float>(shadows.size), 1.0f / static_cast<float>(shadows.size)));
    program.Set("uLightViewProjection", shadows.lightViewProjection);
    program.Set("uFog", settings.fog ? 1 : 0);
    program.Set("uFogColor", Vector3(settings.fogColor.r, settings.fogColor.g, settings.fogColor.b));
    program.Set("uFogDensity", settings.fogDensity);
    program.Set("uCameraPosition", m_pass.camera->transform().position());
    program.Set("uShadowMap", 1);
    program.Set("uMainTex", 0);
}

void GlRenderer::DrawItems(Camera& camera, std::vector<DrawItem>& items, const ShadowState& shadows) {
    std::vector<DrawItem*> opaque, transparent;
    for (DrawItem& item : items) (item.material && item.material->transparent() ? transparent : opaque).push_back(&item);
    std::stable_sort(opaque.begin(), opaque.end(), [&](const DrawItem* a, const DrawItem* b) {
        int qa = a->material ? a->material->effectiveRenderQueue() : 2000, qb = b->material ? b->material->effectiveRenderQueue() : 2000;
        if (qa != qb) return qa < qb;
        return DistanceTo(camera, *a) < DistanceTo(camera, *b);
    });
    std::stable_sort(transparent.begin(), transparent.end(), [&](const DrawItem* a, const DrawItem* b) {
        int qa = a->material->effectiveRenderQueue(), qb = b->material->effectiveRenderQueue();
        if (qa != qb) return qa < qb;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return DistanceTo(camera, *a) > DistanceTo(camera, *b);
    });
    BeginSurfacePass(camera, shadows, transparent);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_shadowMap.depthTexture());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (DrawItem* item : opaque) DrawSurface(*item);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (DrawItem* item : transparent) DrawSurface(*item);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// What every surface of this camera's pass shares; the programs get it as each is first used.
void GlRenderer::BeginSurfacePass(Camera& camera, const ShadowState& shadows, const std::vector<DrawItem*>& transparent) {
    ++m_pass.stamp;
    m_pass.current = nullptr;
    m_pass.camera = &camera;
    m_pass.shadows = &shadows;
    m_pass.viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    m_frameShadows = shadows.enabled;
    GatherLights(shadows);
    auto found = std::find_if(transparent.begin(), transparent.end(),
                              [](const DrawItem* item) { return item->material->shader == "Water"; });
    m_pass.water = found != transparent.end() ? *found : nullptr;
    m_pass.switches = SurfaceSwitches{.lightCount = static_cast<int>(m_pass.directional.size()),
                                      .pointCount = static_cast<int>(m_pass.points.size()),
                                      .fog = RenderSettings::State().fog};
}

// The program for one draw, holding this pass's uniforms.
GlShader& GlRenderer::UseSurfaceProgram(int mode, bool shadows, bool water) {
    SurfaceSwitches switches = m_pass.switches;
    switches.mode = mode;
    switches.shadows = shadows;
    switches.water = water;
    GlShader& program = m_surfaces.For(switches);
    if (&program == m_pass.current) return program;
    program.Use();
    m_pass.current = &program;
    unsigned& stamp = m_passOf[&program];
    if (stamp != m_pass.stamp) {
        stamp = m_pass.stamp;
        program.Set("uViewProjection", m_pass.viewProjection);
        SetLighting(program);
        SetWaterVolume(program);
    }
    return program;
}

void GlRenderer::SetWaterVolume(GlShader& program) {
    // The clock wraps so that the ripples' phases keep their float precision in long sessions.
    program.Set("uTime", static_cast<float>(std::fmod(Time::timeAsDouble(), 3600.0)));
    program.Set("uWaterCount", m_pass.water ? 1 : 0);
    if (!m_pass.water) return;
    const DrawItem* water = m_pass.water;
    program.Set("uWaterMin", water->worldBounds.min());
    program.Set("uWaterMax", water->worldBounds.max());
    program.Set("uWaterTint", ColorOr(*water->material, "_DeepColor", water->material->color));
}

void GlRenderer::DrawSurface(const DrawItem& item) {
    if (!item.mesh) return;
    const Material& m = item.material ? *item.material : *Material::defaultMaterial();
    const auto& entry = m_resources.MeshFor(item.mesh);
    if (item.subMesh < 0 || static_cast<size_t>(item.subMesh) >= entry.subMeshes.size()) return;
    auto [offset, count] = entry.subMeshes[static_cast<size_t>(item.subMesh)];
    if (count == 0) return;
    int mode = 0;
    if (m.shader == "Unlit" || m.shader == "Particles" || m.shader == "Skybox") mode = 1;
    if (m.shader == "Gradient") mode = 2;
    if (m.shader == "Water") mode = 3;
    const bool shadows = item.receiveShadows && m_frameShadows;
    // Only lit surfaces that reach into the water volume are tinted by it; the others skip its test.
    const bool water = mode == 0 && m_pass.water && MayBeUnderWater(item, *m_pass.water);
    GlShader& program = UseSurfaceProgram(mode, shadows, water);
    program.Set("uMode", mode);
    program.Set("uModel", item.localToWorld);
    program.Set("uBoneCount", static_cast<int>(item.skin.size()));
    program.Set("uBones", item.skin);
    program.Set("uNormalMatrix", item.localToWorld.inverse().transpose());
    program.Set("uColor", m.color);
    program.Set("uTextureST", Vector4(m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x, m.mainTextureOffset.y));
    program.Set("uTopColor", ColorOr(m, "_TopColor", Color::white()));
    program.Set("uBottomColor", ColorOr(m, "_BottomColor", Color::white()));
    Color emission = ColorOr(m, "_EmissionColor", Color(0, 0, 0, 0));
    program.Set("uEmission", Vector3(emission.r, emission.g, emission.b));
    program.Set("uShadows", shadows ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    GLuint texture = m.mainTexture ? m_resources.TextureFor(m.mainTexture) : 0;
    glBindTexture(GL_TEXTURE_2D, texture ? texture : WhiteTexture());
    int cull = m.HasProperty("_Cull") ? m.GetInt("_Cull") : (m.shader == "Particles" ? 0 : 2);
    if (cull == 0) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(cull == 1 ? GL_FRONT : GL_BACK);
    }
    glBindVertexArray(entry.vao);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
}

// ---- Post effects

void GlRenderer::DrawFullScreen() {
    // Draws three vertices without any vertex data; the vertex shader has to derive their
    // positions from the vertex number.
    glBindVertexArray(m_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void GlRenderer::PostProcess(Camera& camera, GlFramebuffer& source, GlFramebuffer& target) {
    Bloom* bloom = EnabledBeside<Bloom>(camera);
    ColorCorrectionCurves* grade = EnabledBeside<ColorCorrectionCurves>(camera);
    Antialiasing* aa = EnabledBeside<Antialiasing>(camera);
    const int w = source.width(), h = source.height();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    GLuint bloomTexture = 0;
    float bloomIntensity = 0;
    int bw = std::max(1, w / 2), bh = std::max(1, h / 2);
    if (bloom && m_bloomA.Ensure(bw, bh, m_caps.HdrColorFormat(), false) && m_bloomB.Ensure(bw, bh, m_caps.HdrColorFormat(), false)) {
        glViewport(0, 0, bw, bh);
        m_bloomA.Bind();
        m_bright.Use();
        m_bright.Set("uThreshold", bloom->threshold);
        m_bright.Set("uDepth", 0.0f);
        m_bright.Set("uSource", 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, source.colorTexture());
        DrawFullScreen();
        m_blur.Use();
        m_blur.Set("uSource", 0);
        m_blur.Set("uDepth", 0.0f);
        for (int pass = 0; pass < 2; ++pass) {
            m_bloomB.Bind();
            m_blur.Set("uStep", Vector2(1.5f / static_cast<float>(bw), 0));
            glBindTexture(GL_TEXTURE_2D, m_bloomA.colorTexture());
            DrawFullScreen();
            m_bloomA.Bind();
            m_blur.Set("uStep", Vector2(0, 1.5f / static_cast<float>(bh)));
            glBindTexture(GL_TEXTURE_2D, m_bloomB.colorTexture());
            DrawFullScreen();
        }
        bloomTexture = m_bloomA.colorTexture();
        bloomIntensity = bloom->intensity;
    }
    GlFramebuffer* composed = aa && m_ldr.Ensure(w, h, GL_RGBA8, false) ? &m_ldr : &target;
    composed->Bind();
    glViewport(0, 0, w, h);
    m_composite.Use();
    m_composite.Set("uDepth", 0.0f);
    m_composite.Set("uSource", 0);
    m_composite.Set("uBloom", 1);
    m_composite.Set("uBloomIntensity", bloomIntensity);
    m_composite.Set("uGrade", grade ? 1 : 0);
    m_composite.Set("uSaturation", grade ? grade->saturation : 1.0f);
    m_composite.Set("uContrast", grade ? grade->contrast : 1.0f);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, bloomTexture ? bloomTexture : WhiteTexture());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.colorTexture());
    DrawFullScreen();
    if (composed == &m_ldr) {
        target.Bind();
        glViewport(0, 0, w, h);
        m_fxaa.Use();
        m_fxaa.Set("uDepth", 0.0f);
        m_fxaa.Set("uSource", 0);
        m_fxaa.Set("uTexel", Vector2(1.0f / static_cast<float>(w), 1.0f / static_cast<float>(h)));
        glBindTexture(GL_TEXTURE_2D, m_ldr.colorTexture());
        DrawFullScreen();
    }
    glDepthMask(GL_TRUE);
}

// ---- User interface

void GlRenderer::DrawUi(const UiDrawList& list, int width, int height) {
    // Draws the batches in list order with no depth test, so a later batch covers an earlier one.
    // It draws into whatever framebuffer the caller has bound.
    if (list.empty()) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_ui.Use();
    m_ui.Set("uScreenSize", Vector2(static_cast<float>(width), static_cast<float>(height)));
    m_ui.Set("uMainTex", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(m_uiVao);
    // The vertex array does not remember this binding, and the glBufferData calls below write to
    // whichever buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, m_uiVbo);
    std::vector<float> data;
    for (const UiBatch& batch : list.batches) {
        if (batch.vertices.empty()) continue;
        if (batch.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(std::floor(batch.clip.x)), static_cast<GLint>(std::floor(batch.clip.y)),
                      static_cast<GLsizei>(std::ceil(batch.clip.width)), static_cast<GLsizei>(std::ceil(batch.clip.height)));
        } else {
            // Turned off for each unclipped batch, or the previous batch's clip rectangle would
            // cut it too.
            glDisable(GL_SCISSOR_TEST);
        }
        data.clear();
        for (const UiVertex& v : batch.vertices)
            data.insert(data.end(), {v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.r, v.color.g, v.color.b, v.color.a});
        // Gives the buffer fresh storage for every batch, so draws already queued keep the
        // vertices they were issued with.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STREAM_DRAW);
        GLuint texture = m_resources.TextureFor(batch.texture);
        glBindTexture(GL_TEXTURE_2D, texture ? texture : WhiteTexture());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
    }
    // The last batch may have been clipped, and the copy to the window that follows would be cut
    // to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace eng
