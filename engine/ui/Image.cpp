#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiElement.h"

namespace eng {

void Image::VisitFields(FieldVisitor& f) {
    Graphic::VisitFields(f);
    f("sprite", sprite);
    f("imageType", type);  // "type" names the component in scene files
    f("fillMethod", fillMethod);
    f("fillOrigin", fillOrigin);
    f("fillClockwise", fillClockwise);
    f("fillAmount", m_fillAmount);
    f("border", border);
    f("pixelsPerUnit", pixelsPerUnit);
    f("shadowSprite", shadowSprite);
    f("shadowColor", shadowColor);
    f("shadowOffset", shadowOffset);
    f("shadowSpread", shadowSpread);
}

void Image::fillAmount(float value) { m_fillAmount = std::clamp(value, 0.0f, 1.0f); }

void Image::PopulateMesh(UiDrawList& list, const UiElement& element) const {
    Rect r = element.rectTransform->rect();
    Color tint = DrawColor(element);
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
    if (shadowColor.a > 0 && shadowSprite && shadowSprite->width() > 0) {
        Color shade = shadowColor;
        shade.a *= element.alpha;
        Rect grown(r.x + shadowOffset.x - shadowSpread, r.y + shadowOffset.y - shadowSpread, r.width + 2 * shadowSpread,
                   r.height + 2 * shadowSpread);
        // The corners grow with the spread, so the shadow's rounding follows the image's.
        float corner = border.x / ppu;
        float shadowPpu = corner + shadowSpread > 0 ? border.x / (corner + shadowSpread) : ppu;
        AddSliced(list, element, shadowSprite, grown, shadowPpu > 0 ? shadowPpu : ppu, shade);
    }
    if (type == Type::Sliced && sprite && sprite->width() > 0 && sprite->height() > 0) {
        AddSliced(list, element, sprite, r, ppu, tint);
        return;
    }
    if (type != Type::Filled) {
        AddLocalQuad(list, element, r, Rect(0, 0, 1, 1), tint);
        return;
    }
    if (m_fillAmount <= 0.0f) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        bool horizontal = fillMethod == FillMethod::Horizontal;
        bool fromFar = fillOrigin == 1;
        Rect part = r, uv(0, 0, 1, 1);
        if (horizontal) {
            part.width = r.width * m_fillAmount;
            uv.width = m_fillAmount;
            if (fromFar) {
                part.x = r.xMax() - part.width;
                uv.x = 1 - m_fillAmount;
            }
        } else {
            part.height = r.height * m_fillAmount;
            uv.height = m_fillAmount;
            if (fromFar) {
                part.y = r.yMax() - part.height;
                uv.y = 1 - m_fillAmount;
            }
        }
        AddLocalQuad(list, element, part, uv, tint);
        return;
    }
    AddRadial(list, element, r);
}

void Image::AddSliced(UiDrawList& list, const UiElement& element, const std::shared_ptr<Texture2D>& texture,
                      const Rect& r, float ppu, const Color& tint) const {
    const float sw = static_cast<float>(texture->width()), sh = static_cast<float>(texture->height());
    // Corners keep their size until the rectangle is too small for both, then shrink together.
    float left = border.x / ppu, bottom = border.y / ppu, right = border.z / ppu, top = border.w / ppu;
    if (left + right > r.width && left + right > 0) {
        float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    const float us[4] = {0, border.x / sw, 1 - border.z / sw, 1};
    const float vs[4] = {0, border.y / sh, 1 - border.w / sh, 1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            AddLocalQuad(list, element, texture, Rect::MinMaxRect(xs[col], ys[row], xs[col + 1], ys[row + 1]),
                         Rect::MinMaxRect(us[col], vs[row], us[col + 1], vs[row + 1]), tint);
        }
}

namespace {

// Where the ray from c at angle a (degrees, counter-clockwise from +x) leaves rectangle r.
Vector2 RayToRectEdge(const Vector2& c, float a, const Rect& r) {
    float dx = std::cos(a * Mathf::Deg2Rad), dy = std::sin(a * Mathf::Deg2Rad);
    // Takes the smallest distance to a side the ray heads for, which is the side it meets first.
    // Nearly zero components are skipped: the cosine of 90 degrees comes out as a tiny non-zero
    // number, and for a centre lying on a side it could give distance 0 and collapse the triangle.
    float t = 1e30f;
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.xMin() - c.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.yMin() - c.y) / dy);
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void Image::AddRadial(UiDrawList& list, const UiElement& element, const Rect& r) const {
    // Centre of the sweep, the angle it starts from (counter-clockwise sweeps go the other way
    // round from the other end of the range) and its range.
    Vector2 c = r.center();
    float start = 0, range = 360;
    int origin = std::clamp(static_cast<int>(fillOrigin), 0, 3);
    if (fillMethod == FillMethod::Radial360) {
        static const float kStart[4] = {270, 0, 90, 180};  // bottom, right, top, left
        start = kStart[origin];
    } else if (fillMethod == FillMethod::Radial180) {
        static const Vector2 kCentre[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};  // bottom, left, top, right
        // Each start angle points along the side that holds the centre, so a clockwise half turn
        // stays inside the rectangle: from the bottom middle it runs 180 (left), 90 (up), 0
        // (right).
        static const float kStart[4] = {180, 90, 0, 270};
        c = {r.x + r.width * kCentre[origin].x, r.y + r.height * kCentre[origin].y};
        start = kStart[origin];
        range = 180;
    } else {
        static const Vector2 kCentre[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};  // bottom-left, top-left, top-right, bottom-right
        static const float kStart[4] = {90, 0, 270, 180};
        c = {r.x + r.width * kCentre[origin].x, r.y + r.height * kCentre[origin].y};
        start = kStart[origin];
        range = 90;
    }
    float sweep = range * m_fillAmount;
    // Clockwise: from start downwards; counter-clockwise: from the range's other end upwards.
    float from = fillClockwise ? start - sweep : start - range;
    float to = fillClockwise ? start : start - range + sweep;
    std::vector<float> angles{from, to};
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    // Corners inside the sweep become extra fan points; without them a triangle spanning two sides
    // would cut the corner off.
    for (const Vector2& k : corners) {
        float a = std::atan2(k.y - c.y, k.x - c.x) * Mathf::Rad2Deg;
        // atan2 answers within -180 to 180 while the sweep may reach from -360 to 360, so each
        // corner is tried at whole turns either way. The ends are left out because they are
        // already in the list.
        for (float turn = -720; turn <= 720; turn += 360)
            if (a + turn > from && a + turn < to) angles.push_back(a + turn);
    }
    std::sort(angles.begin(), angles.end());
    auto toScreen = [&](const Vector2& p) { return element.ToScreen(p.x, p.y); };
    auto toUv = [&](const Vector2& p) {
        // A rectangle with no width or height gets coordinate 0 instead of a division by zero.
        return Vector2(r.width != 0 ? (p.x - r.x) / r.width : 0, r.height != 0 ? (p.y - r.y) / r.height : 0);
    };
    Color tint = DrawColor(element);
    UiBatch& batch = list.BatchFor(mainTexture(), element.clipped, element.clipRect);
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        // A corner almost on an end of the sweep would only add a sliver.
        if (angles[i + 1] - angles[i] < 1e-4f) continue;
        Vector2 a = RayToRectEdge(c, angles[i], r), b = RayToRectEdge(c, angles[i + 1], r);
        batch.vertices.push_back({toScreen(c), toUv(c), tint});
        batch.vertices.push_back({toScreen(a), toUv(a), tint});
        batch.vertices.push_back({toScreen(b), toUv(b), tint});
    }
}

}  // namespace eng
