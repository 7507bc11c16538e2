#pragma once
// The renderer's shaders are written once, in the common part of GLSL 3.30 core and GLSL ES 3.00,
// without a version line; this gives each the first lines its context kind needs: the version,
// and on ES the precision of floats, ints and samplers (highp, so both kinds compute alike).
// A source that still starts with a "#version" line has that line replaced.
#include <string>

#include "engine/backend/sdl/GlContextKind.h"

namespace eng::glsl {

std::string Header(GlContextKind kind);
std::string ForContext(GlContextKind kind, const char* source);

}  // namespace eng::glsl
