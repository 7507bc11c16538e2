/*
 * Render target with a CPU pixel buffer; the backend is told by texture id when its copy can go.
 * The active target lives in the current App's RenderService.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderService.h"
#include "engine/scene/App.h"

namespace eng {

// Sizes below 1 become 1, so a 0 x 0 request yields one pixel of 4 zero bytes, transparent black.
RenderTexture::RenderTexture(int width, int height, int depth)
    : m_width(std::max(1, width)), m_height(std::max(1, height)), m_depth(depth),
      m_cpuPixels(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 0) {}

RenderTexture::~RenderTexture() { Release(); }

void RenderTexture::Release() {
    // The destructor also comes through here and may run when no App is current.
    if (!App::HasCurrent()) return;
    if (auto* service = App::Current().FindService<RenderService>()) service->backend().ReleaseRenderTexture(id());
}

std::shared_ptr<RenderTexture> RenderTexture::active() { return App::Current().Service<RenderService>().activeTexture; }

void RenderTexture::active(std::shared_ptr<RenderTexture> texture) {
    App::Current().Service<RenderService>().activeTexture = std::move(texture);
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth) {
    return std::make_shared<RenderTexture>(width, height, depth);
}

// There is no pool: this drops only the backend's copy, and the object lives until its last shared
// pointer goes.
void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (texture) texture->Release();
}

}  // namespace eng
