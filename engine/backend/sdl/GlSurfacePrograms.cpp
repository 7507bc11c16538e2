#include "engine/backend/sdl/GlSurfacePrograms.h"

#include <algorithm>

#include "engine/backend/sdl/GlShaderSources.h"
#include "engine/backend/sdl/GlslDialect.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// "uniform int NAME;" becomes "const int NAME = VALUE;"; a source without that declaration is
// left as it is (its uniform keeps working).
void MakeConstant(std::string& source, const char* name, int value) {
    const std::string declaration = std::string("uniform int ") + name + ";";
    const size_t at = source.find(declaration);
    if (at == std::string::npos) return;
    source.replace(at, declaration.size(), std::string("const int ") + name + " = " + std::to_string(value) + ";");
}

}  // namespace

int SurfaceSwitches::Key() const {
    const int lights = std::clamp(lightCount, 0, 4), points = std::clamp(pointCount, 0, 4);
    return ((((mode * 5 + lights) * 5 + points) * 2 + (shadows ? 1 : 0)) * 2 + (fog ? 1 : 0)) * 2 + (water ? 1 : 0);
}

std::string GlSurfacePrograms::Specialise(const std::string& fragment, const SurfaceSwitches& switches) {
    std::string source = fragment;
    MakeConstant(source, "uMode", switches.mode);
    MakeConstant(source, "uLightCount", std::clamp(switches.lightCount, 0, 4));
    MakeConstant(source, "uPointCount", std::clamp(switches.pointCount, 0, 4));
    MakeConstant(source, "uShadows", switches.shadows ? 1 : 0);
    MakeConstant(source, "uFog", switches.fog ? 1 : 0);
    MakeConstant(source, "uWaterCount", switches.water ? 1 : 0);
    return source;
}

bool GlSurfacePrograms::BuildGeneral(std::string& error) {
    const std::string vs = glsl::ForContext(m_kind, glsl::kSurfaceVertex);
    const std::string fs = glsl::ForContext(m_kind, glsl::kSurfaceFragment);
    return m_general.Build("surface", vs.c_str(), fs.c_str(), error);
}

GlShader& GlSurfacePrograms::For(const SurfaceSwitches& switches) {
    const int key = switches.Key();
    auto it = m_variants.find(key);
    if (it == m_variants.end()) {
        auto program = std::make_unique<GlShader>();
        const std::string vs = glsl::ForContext(m_kind, glsl::kSurfaceVertex);
        const std::string fs = Specialise(glsl::ForContext(m_kind, glsl::kSurfaceFragment), switches);
        std::string error;
        if (!program->Build("surface variant", vs.c_str(), fs.c_str(), error)) {
            Log::Warning("GlRenderer: " + error + " (drawing with the general surface program)");
            program.reset();
        }
        it = m_variants.emplace(key, std::move(program)).first;
    }
    return it->second ? *it->second : m_general;
}

}  // namespace eng
