/*
 * Declares the shader texts for other sources to use. A const pointer at namespace scope has
 * internal linkage by default, so the defining source must include these extern declarations to
 * export them.
 */
#pragma once
// GLSL 3.30 core sources of the window renderer's programs.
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
