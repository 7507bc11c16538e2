#include "engine/backend/sdl/GlslDialect.h"

#include <cstring>

namespace eng::glsl {

std::string Header(GlContextKind kind) {
    if (kind == GlContextKind::DesktopCore) return "#version 330 core\n";
    return "#version 300 es\n"
           "precision highp float;\n"
           "precision highp int;\n"
           "precision highp sampler2D;\n"
           "precision highp sampler2DShadow;\n";
}

std::string ForContext(GlContextKind kind, const char* source) {
    const char* body = source ? source : "";
    if (std::strncmp(body, "#version", 8) == 0) {
        const char* end = std::strchr(body, '\n');
        body = end ? end + 1 : body + std::strlen(body);
    }
    return Header(kind) + body;
}

}  // namespace eng::glsl
