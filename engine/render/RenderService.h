#pragma once
// The renderer's state in one App: the enabled cameras, renderers and lights, the scene's
// lighting settings, the active render texture and the backend that draws. OnRender works out
// which renderers a camera sees (Renderer::isVisible) on every backend, headless included, and
// tells the behaviours beside a renderer when it comes into view or leaves it.
#include <memory>
#include <vector>

#include "engine/core/AppService.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Frustum.h"
#include "engine/render/RegistrationList.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Ref.h"

namespace eng {

class Camera;
class GameObject;
class Light;
class RenderBackend;
class RenderTexture;
class Renderer;

class RenderService : public AppService {
public:
    RenderService();
    ~RenderService() override;

    // The backend that draws, chosen where the program is assembled (never by render itself).
    // SetBackend overrides the default without owning it; nullptr goes back to the default.
    void SetBackend(RenderBackend* backend);
    // The backend used while no other is set (the headless one in tools and tests). Owned.
    void SetDefaultBackend(std::unique_ptr<RenderBackend> backend);
    // With no backend at all, nothing is drawn and reading pixels fails.
    RenderBackend& backend();
    bool headless() const { return m_backend == nullptr; }

    RenderSettingsState settings;
    std::shared_ptr<RenderTexture> activeTexture;

    void Register(Camera* camera);
    void Unregister(Camera* camera);
    void Register(Renderer* renderer);
    void Unregister(Renderer* renderer);
    void Register(Light* light);
    void Unregister(Light* light);

    // Enabled cameras of active objects, by depth (stable for equal depths).
    std::vector<Camera*> Cameras() const;
    std::vector<Light*> Lights() const;
    std::vector<Renderer*> Renderers() const;
    // What a camera draws: every enabled renderer on a layer in its culling mask whose bounds
    // meet its view volume.
    std::vector<DrawItem> CollectDraws(const Camera& camera) const;

    void RenderCamera(Camera& camera);
    void OnRender() override;

private:
    template <class T>
    static std::vector<T*> Live(const RegistrationList<T>& list);
    template <class T>
    static void Live(const RegistrationList<T>& list, std::vector<T*>& out);
    // OnBecameVisible / OnBecameInvisible to the enabled behaviours of the renderer's object.
    static void SendVisibility(GameObject& object, bool visible);

    RegistrationList<Camera> m_cameras;
    RegistrationList<Renderer> m_renderers;
    RegistrationList<Light> m_lights;
    RenderBackend* m_backend = nullptr;
    std::unique_ptr<RenderBackend> m_default;
    // OnRender's lists, kept between frames so that a frame allocates nothing.
    std::vector<Renderer*> m_liveRenderers;
    std::vector<Frustum> m_frustums;
};

}  // namespace eng
