/*
 * Turns an image into triangles. Every type but Filled is one quad with the whole texture
 * stretched over it; a horizontal or vertical fill is a smaller quad, and a radial fill is a fan
 * of triangles around a centre chosen by AddRadial. Texture coordinates are cut by the same share
 * as the shape, so a changing fill uncovers the picture instead of squeezing it.
 */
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
}

void Image::fillAmount(float value) { m_fillAmount = std::clamp(value, 0.0f, 1.0f); }

void Image::PopulateMesh(UiDrawList& list, const UiElement& element) const {
    Rect r = element.rectTransform->rect();
    Color tint = DrawColor(element);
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
            // The uv shrinks with the quad. At 0.25 from the right, a 200 wide image draws its
            // last 50 units with uv.x 0.75 and uv width 0.25.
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
