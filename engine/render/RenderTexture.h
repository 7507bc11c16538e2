#pragma once
// A texture a camera renders into (camera.targetTexture), read back with Texture2D::ReadPixels
// while it is RenderTexture::active(). The window backend keeps it on the GPU; the headless
// renderer draws into cpuPixels.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace eng {

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth = 24);
    ~RenderTexture() override;

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    int depth() const { return m_depth; }
    // Lets go of the GPU copy (a later render creates it again).
    void Release();

    // The target Texture2D::ReadPixels reads from; none: the screen.
    static std::shared_ptr<RenderTexture> active();
    static void active(std::shared_ptr<RenderTexture> texture);
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

    // RGBA8, bottom row first; what the headless renderer draws.
    std::vector<uint8_t>& cpuPixels() { return m_cpuPixels; }
    // Bumped whenever something rendered into it.
    uint64_t renderCount() const { return m_renderCount; }
    void MarkRendered() { ++m_renderCount; }

private:
    int m_width;
    int m_height;
    int m_depth;
    std::vector<uint8_t> m_cpuPixels;
    uint64_t m_renderCount = 0;
};

}  // namespace eng
