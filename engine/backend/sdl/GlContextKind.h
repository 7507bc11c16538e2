#pragma once
// Which OpenGL the window asks for: desktop OpenGL 3.3 core (the default), or OpenGL ES 3.0, the
// kind a phone offers (Mesa gives it on the desktop too, so the same renderer is proven on it).
#include <optional>
#include <string>

namespace eng {

enum class GlContextKind { DesktopCore, Es3 };

// "core" or "es"; nothing for any other text.
std::optional<GlContextKind> ParseGlContextKind(const std::string& text);
const char* NameOf(GlContextKind kind);

}  // namespace eng
