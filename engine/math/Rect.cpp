/*
 * Half-open point and overlap tests for rectangles; both read their edges through Normalized()
 * when inverse is allowed.
 */
#include "engine/math/Rect.h"

namespace eng {

Rect Rect::Normalized() const {
    Rect r = *this;
    if (r.width < 0.0f) {
        // The corner must move before the sign flips: x 5 with width -3 becomes x 2, width 3,
        // while flipping first would give x 8.
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0.0f) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

bool Rect::Contains(const Vector2& point, bool allowInverse) const {
    const Rect r = allowInverse ? Normalized() : *this;
    return point.x >= r.xMin() && point.x < r.xMax() && point.y >= r.yMin() && point.y < r.yMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    const Rect a = allowInverse ? Normalized() : *this;
    const Rect b = allowInverse ? other.Normalized() : other;
    return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
}

} // namespace eng
