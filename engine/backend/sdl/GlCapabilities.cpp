#include "engine/backend/sdl/GlCapabilities.h"

namespace eng {

GlCapabilities GlCapabilities::Detect(GlContextKind kind) {
    GlCapabilities caps;
    caps.kind = kind;
    caps.floatColorBuffers = kind == GlContextKind::DesktopCore || epoxy_has_gl_extension("GL_EXT_color_buffer_float");
    return caps;
}

}  // namespace eng
