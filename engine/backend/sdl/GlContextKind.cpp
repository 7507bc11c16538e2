#include "engine/backend/sdl/GlContextKind.h"

namespace eng {

std::optional<GlContextKind> ParseGlContextKind(const std::string& text) {
    if (text == "core") return GlContextKind::DesktopCore;
    if (text == "es") return GlContextKind::Es3;
    return std::nullopt;
}

const char* NameOf(GlContextKind kind) { return kind == GlContextKind::Es3 ? "es" : "core"; }

}  // namespace eng
