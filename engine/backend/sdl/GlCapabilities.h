#pragma once
// What the current context offers that the renderer's choices depend on. Desktop OpenGL 3.3
// renders into half-float textures; OpenGL ES 3.0 does only with EXT_color_buffer_float (most
// phones and Mesa have it), and without it the scene is drawn into 8-bit targets instead, where
// bloom sees no colour brighter than white.
#include "engine/backend/sdl/GlApi.h"
#include "engine/backend/sdl/GlContextKind.h"

namespace eng {

struct GlCapabilities {
    GlContextKind kind = GlContextKind::DesktopCore;
    bool floatColorBuffers = true;

    // Of the current context, which was created as `kind`.
    static GlCapabilities Detect(GlContextKind kind);
    // The format of the scene's and the post effects' targets.
    GLenum HdrColorFormat() const { return floatColorBuffers ? GL_RGBA16F : GL_RGBA8; }
};

}  // namespace eng
