#pragma once

#include "engine/math/Vector2.h"

namespace eng {

// Axis-aligned 2D rectangle: (x, y) is the minimum corner (xMin, yMin). A negative width or height
// makes an inverted rectangle that contains nothing unless a call allows inverse.
// Containment is half-open: [xMin, xMax) x [yMin, yMax).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMin() const { return y; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Moving one edge keeps the opposite edge where it is.
    void SetXMin(float v) { float oldMax = x + width; x = v; width = oldMax - v; }
    void SetXMax(float v) { width = v - x; }
    void SetYMin(float v) { float oldMax = y + height; y = v; height = oldMax - v; }
    void SetYMax(float v) { height = v - y; }
    void SetPosition(const Vector2& p) { x = p.x; y = p.y; }
    void SetSize(const Vector2& s) { width = s.x; height = s.y; }
    // Keeps the size.
    void SetCenter(const Vector2& c) { x = c.x - width * 0.5f; y = c.y - height * 0.5f; }

    bool Contains(const Vector2& point, bool allowInverse = false) const;
    // True when the interiors intersect; touching edges do not overlap. Negative sizes are
    // taken as they come unless allowInverse.
    bool Overlaps(const Rect& other, bool allowInverse = false) const;
    // Same rectangle with non-negative width and height.
    Rect Normalized() const;
};

// Exact, field by field.
constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

} // namespace eng
