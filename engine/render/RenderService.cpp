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

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    for (const Ref<T>& r : list)
        if (r.get() == item) return;
    list.emplace_back(item);
}

template <class T>
void Remove(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r.get() == item; });
}

// Where the program installed no backend: nothing is drawn and no pixels can be read.
class NoRenderBackend : public RenderBackend {
public:
    void RenderCamera(Camera&) override {}
    bool ReadPixels(RenderTexture*, int, int, int, int, std::vector<uint8_t>&) override { return false; }
};

bool InMask(int32_t mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }

}  // namespace

RenderService::RenderService() = default;
RenderService::~RenderService() = default;

void RenderService::SetBackend(RenderBackend* backend) { m_backend = backend; }
void RenderService::SetDefaultBackend(std::unique_ptr<RenderBackend> backend) { m_default = std::move(backend); }

RenderBackend& RenderService::backend() {
    if (m_backend) return *m_backend;
    if (m_default) return *m_default;
    static NoRenderBackend none;
    return none;
}

void RenderService::Register(Camera* camera) { AddOnce(m_cameras, camera); }
void RenderService::Unregister(Camera* camera) { Remove(m_cameras, camera); }
void RenderService::Register(Renderer* renderer) { AddOnce(m_renderers, renderer); }
void RenderService::Unregister(Renderer* renderer) { Remove(m_renderers, renderer); }
void RenderService::Register(Light* light) { AddOnce(m_lights, light); }
void RenderService::Unregister(Light* light) { Remove(m_lights, light); }

template <class T>
std::vector<T*> RenderService::Live(const std::vector<Ref<T>>& list) {
    std::vector<T*> out;
    for (const Ref<T>& r : list)
        if (T* item = r.get(); item && item->isActiveAndEnabled()) out.push_back(item);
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
    std::vector<Ref<Behaviour>> behaviours;
    for (const auto& c : object.components())
        if (c->IsBehaviour() && !c->IsDestroyRequested()) behaviours.emplace_back(static_cast<Behaviour*>(c.get()));
    for (const Ref<Behaviour>& ref : behaviours) {
        Behaviour* b = ref.get();
        if (!b || !b->isActiveAndEnabled()) continue;
        if (visible)
            b->OnBecameVisible();
        else
            b->OnBecameInvisible();
    }
}

void RenderService::OnRender() {
    std::vector<Camera*> cameras = Cameras();
    std::vector<Frustum> frustums;
    for (Camera* c : cameras) frustums.push_back(Frustum::FromMatrix(c->projectionMatrix() * c->worldToCameraMatrix()));
    for (Renderer* renderer : Renderers()) {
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
