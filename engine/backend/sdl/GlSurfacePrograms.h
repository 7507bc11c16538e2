#pragma once
// The surface shader built once for each set of switches the draws of a frame use. The general
// program reads its switches (mode, light counts, shadows, fog, water) from uniforms; a built
// variant has them as constants, so the compiler drops the branches and loops a draw does not
// take. That matters most on a software renderer (llvmpipe), which runs both sides of every
// branch for every pixel and masks the lanes instead of jumping: through the general program,
// each wall pays for the water's ripples, the shadow map's nine taps, four point lights and fog.
// The uniforms a variant turned into constants are simply not found by it (location -1), so the
// renderer sets every uniform alike whichever program draws.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/backend/sdl/GlContextKind.h"
#include "engine/backend/sdl/GlShader.h"

namespace eng {

// What a draw switches on, as the surface shader's uniforms name it.
struct SurfaceSwitches {
    int mode = 0;        // uMode: 0 lit, 1 unlit, 2 gradient, 3 water
    int lightCount = 0;  // uLightCount: directional lights, at most 4
    int pointCount = 0;  // uPointCount: point lights, at most 4
    bool shadows = false;  // uShadows: this draw receives the frame's shadow map
    bool fog = false;      // uFog
    bool water = false;    // uWaterCount: the frame has a water volume

    int Key() const;
};

class GlSurfacePrograms {
public:
    explicit GlSurfacePrograms(GlContextKind kind) : m_kind(kind) {}

    // The general program, whose switches are uniforms; false with the compiler's reason.
    bool BuildGeneral(std::string& error);
    GlShader& general() { return m_general; }
    // The program for these switches, built on first use; the general one when it cannot be.
    GlShader& For(const SurfaceSwitches& switches);
    // How many variants are built (tests, logs).
    size_t variantCount() const { return m_variants.size(); }

    // The fragment source with each switch's uniform declaration made a constant of its value.
    static std::string Specialise(const std::string& fragment, const SurfaceSwitches& switches);

private:
    GlContextKind m_kind;
    GlShader m_general;
    std::unordered_map<int, std::unique_ptr<GlShader>> m_variants;  // null: could not be built
};

}  // namespace eng
