#pragma once
// GLSL sources of the window renderer's programs, without a version line: GlslDialect gives each
// the first lines of the context's kind. A new shader keeps to what GLSL 3.30 core and GLSL ES
// 3.00 share: no implicit int-to-float conversions (write 1.0, float(i)), `texture` rather than
// texture2D, `in`/`out` and one `out vec4` colour, only float, int, sampler2D and
// sampler2DShadow uniforms (other sampler kinds need a precision line added to the ES header).
namespace eng::glsl {

extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kFullScreenVertex;
extern const char* const kSkyFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;
extern const char* const kBrightPassFragment;
extern const char* const kBlurFragment;
extern const char* const kCompositeFragment;
extern const char* const kFxaaFragment;

}  // namespace eng::glsl
