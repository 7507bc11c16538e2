/*
 * Implements the Color members that need Color32 or Mathf, so the header gets by with a forward
 * declaration of Color32.
 */
#include "engine/math/Color.h"

#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"

namespace eng {

Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

float Color::maxColorComponent() const { return Mathf::Max({r, g, b}); }

Color Color::Lerp(const Color& from, const Color& to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

} // namespace eng
