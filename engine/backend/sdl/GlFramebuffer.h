#pragma once
// An offscreen render target: a colour texture and optionally a depth buffer.
#include "engine/backend/sdl/GlApi.h"

namespace eng {

class GlFramebuffer {
public:
    GlFramebuffer() = default;
    ~GlFramebuffer() { Destroy(); }
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    // (Re)creates it when the size or format differ. False when the driver refuses.
    bool Ensure(int width, int height, GLenum colorFormat, bool depth);
    // A depth-only target for shadow maps, sampled with comparison.
    bool EnsureDepthOnly(int size);
    void Destroy();
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, m_fbo); }

    GLuint fbo() const { return m_fbo; }
    GLuint colorTexture() const { return m_color; }
    GLuint depthTexture() const { return m_depthTexture; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool valid() const { return m_fbo != 0; }

private:
    GLuint m_fbo = 0;
    GLuint m_color = 0;
    GLuint m_depthBuffer = 0;
    GLuint m_depthTexture = 0;
    int m_width = 0;
    int m_height = 0;
    GLenum m_format = 0;
    bool m_depth = false;
};

}  // namespace eng
