#include "engine/render/RenderService.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

// Where the program installed no backend: nothing is drawn and no pixels can be read.
class NoRenderBackend : public RenderBackend {
public:
    void RenderCamera(Camera&) override {}
    bool ReadPixels(RenderTexture*, int, int, int, int, std::vector<uint8_t>&) override { return false; }
};

// The range check comes first because shifting by a negative count or by 32 and more is undefined.
// With mask 5 (bits 0 and 2), layer 2 gives 5 & 4 = 4 and passes, layer 1 gives 5 & 2 = 0 and
// fails.
bool InMask(int32_t mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }

}  // namespace

RenderService::RenderService() = default;
RenderService::~RenderService() = default;

void RenderService::SetBackend(RenderBackend* backend) { m_backend = backend; }
void RenderService::SetDefaultBackend(std::unique_ptr<RenderBackend> backend) { m_default = std::move(backend); }

// The override wins over the owned default. The static do-nothing backend comes last, so callers
// get a valid reference even before anything is installed.
RenderBackend& RenderService::backend() {
    if (m_backend) return *m_backend;
    if (m_default) return *m_default;
    static NoRenderBackend none;
    return none;
}

void RenderService::Register(Camera* camera) { m_cameras.Add(camera); }
void RenderService::Unregister(Camera* camera) { m_cameras.Remove(camera); }
void RenderService::Register(Renderer* renderer) { m_renderers.Add(renderer); }
void RenderService::Unregister(Renderer* renderer) { m_renderers.Remove(renderer); }
void RenderService::Register(Light* light) { m_lights.Add(light); }
void RenderService::Unregister(Light* light) { m_lights.Remove(light); }

template <class T>
void RenderService::Live(const RegistrationList<T>& list, std::vector<T*>& out) {
    out.clear();
    list.ForEach([&](T* item) {
        if (item->isActiveAndEnabled()) out.push_back(item);
    });
}

template <class T>
std::vector<T*> RenderService::Live(const RegistrationList<T>& list) {
    std::vector<T*> out;
    Live(list, out);
    return out;
}

std::vector<Camera*> RenderService::Cameras() const {
    auto cameras = Live(m_cameras);
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

std::vector<Light*> RenderService::Lights() const { return Live(m_lights); }
std::vector<Renderer*> RenderService::Renderers() const { return Live(m_renderers); }

std::vector<DrawItem> RenderService::CollectDraws(const Camera& camera) const {
    // World to camera first, then projection: the product maps world space to clip space, which
    // lets world-space bounds be tested directly.
    Frustum frustum = Frustum::FromMatrix(camera.projectionMatrix() * camera.worldToCameraMatrix());
    std::vector<DrawItem> items;
    for (Renderer* renderer : Renderers()) {
        if (!InMask(camera.cullingMask, renderer->gameObject().layer())) continue;
        if (!frustum.Intersects(renderer->bounds())) continue;
        renderer->CollectDraws(items, &camera);
    }
    return items;
}

void RenderService::RenderCamera(Camera& camera) { backend().RenderCamera(camera); }

void RenderService::SendVisibility(GameObject& object, bool visible) {
    // Callbacks may add, remove or destroy components, so the targets are collected as Refs before
    // the first call instead of walking the live component list.
    std::vector<Ref<Behaviour>> behaviours;
    for (const auto& c : object.components())
        if (c->IsBehaviour() && !c->IsDestroyRequested()) behaviours.emplace_back(static_cast<Behaviour*>(c.get()));
    for (const Ref<Behaviour>& ref : behaviours) {
        Behaviour* b = ref.get();
        // Checked again for each target, since an earlier callback may have destroyed or disabled
        // this one.
        if (!b || !b->isActiveAndEnabled()) continue;
        if (visible)
            b->OnBecameVisible();
        else
            b->OnBecameInvisible();
    }
}

void RenderService::OnRender() {
    std::vector<Camera*> cameras = Cameras();
    std::vector<Frustum>& frustums = m_frustums;
    frustums.clear();
    for (Camera* c : cameras) frustums.push_back(Frustum::FromMatrix(c->projectionMatrix() * c->worldToCameraMatrix()));
    Live(m_renderers, m_liveRenderers);
    for (Renderer* renderer : m_liveRenderers) {
        bool seen = false;
        Bounds box = renderer->bounds();
        for (size_t i = 0; i < cameras.size() && !seen; ++i)
            seen = InMask(cameras[i]->cullingMask, renderer->gameObject().layer()) && frustums[i].Intersects(box);
        if (seen == renderer->isVisible()) continue;
        renderer->SetVisible(seen);
        SendVisibility(renderer->gameObject(), seen);
    }
}

}  // namespace eng
