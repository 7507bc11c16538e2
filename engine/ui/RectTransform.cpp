#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiService.h"

namespace eng {

void RectTransform::VisitFields(FieldVisitor& f) {
    f("anchorMin", anchorMin);
    f("anchorMax", anchorMax);
    f("pivot", pivot);
    f("anchoredPosition", anchoredPosition);
    f("sizeDelta", sizeDelta);
}

void RectTransform::VisitReadouts(FieldVisitor& f) {
    // A drawn element is read from the frame's layout: its box clipped by the masks above it,
    // shown unless fully clipped or faded out by a CanvasGroup. An element that draws nothing
    // (a container) shows when its object and its canvas are active.
    m_readoutOrder = -1;
    Vector3 c[4];
    GetWorldCorners(c);
    float x0 = std::fmin(std::fmin(c[0].x, c[1].x), std::fmin(c[2].x, c[3].x));
    float x1 = std::fmax(std::fmax(c[0].x, c[1].x), std::fmax(c[2].x, c[3].x));
    float y0 = std::fmin(std::fmin(c[0].y, c[1].y), std::fmin(c[2].y, c[3].y));
    float y1 = std::fmax(std::fmax(c[0].y, c[1].y), std::fmax(c[2].y, c[3].y));
    m_readoutRect = Rect::MinMaxRect(x0, y0, x1, y1);
    const Canvas* canvas = GetComponentInParent<Canvas>();
    m_readoutShown = gameObject().activeInHierarchy() && canvas && canvas->enabled() && m_laidOut;
    if (m_readoutShown) {
        // A container is clipped by the masks above it as the graphics inside it are.
        ClipByMasksAbove(m_readoutRect);
        m_readoutShown = m_readoutRect.width > 0 && m_readoutRect.height > 0;
    }
    if (UiService* ui = UiService::Find(); ui && m_readoutShown) {
        const std::vector<UiElement>& elements = ui->Elements();
        for (size_t i = 0; i < elements.size(); ++i) {
            const UiElement& e = elements[i];
            if (e.rectTransform != this) continue;
            Rect r = e.screenBounds;
            if (e.clipped)
                r = Rect::MinMaxRect(std::fmax(r.xMin(), e.clipRect.xMin()), std::fmax(r.yMin(), e.clipRect.yMin()),
                                     std::fmin(r.xMax(), e.clipRect.xMax()), std::fmin(r.yMax(), e.clipRect.yMax()));
            m_readoutRect = r;
            m_readoutShown = e.alpha > 0.01f && e.visible && r.width > 0 && r.height > 0;
            m_readoutOrder = static_cast<int32_t>(i);
            break;
        }
    }
    f("screenRect", m_readoutRect);
    f("shown", m_readoutShown);
    f("drawOrder", m_readoutOrder);
}

void RectTransform::ClipByMasksAbove(Rect& r) const {
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        auto* mask = t->gameObject().GetComponent<Mask>();
        auto* mask2d = t->gameObject().GetComponent<RectMask2D>();
        auto* rect = t->gameObject().GetComponent<RectTransform>();
        if (!rect || !((mask && mask->enabled()) || (mask2d && mask2d->enabled()))) continue;
        Vector3 c[4];
        rect->GetWorldCorners(c);
        const float x0 = std::fmax(r.xMin(), std::fmin(std::fmin(c[0].x, c[1].x), std::fmin(c[2].x, c[3].x)));
        const float x1 = std::fmin(r.xMax(), std::fmax(std::fmax(c[0].x, c[1].x), std::fmax(c[2].x, c[3].x)));
        const float y0 = std::fmax(r.yMin(), std::fmin(std::fmin(c[0].y, c[1].y), std::fmin(c[2].y, c[3].y)));
        const float y1 = std::fmin(r.yMax(), std::fmax(std::fmax(c[0].y, c[1].y), std::fmax(c[2].y, c[3].y)));
        r = Rect::MinMaxRect(x0, y0, std::fmax(x0, x1), std::fmax(y0, y1));
    }
}

Rect RectTransform::RectIn(const Rect& parent) const {
    float left = parent.x + parent.width * anchorMin.x;
    float right = parent.x + parent.width * anchorMax.x;
    float bottom = parent.y + parent.height * anchorMin.y;
    float top = parent.y + parent.height * anchorMax.y;
    float width = right - left + sizeDelta.x;
    float height = top - bottom + sizeDelta.y;
    float pivotX = left + (right - left) * pivot.x + anchoredPosition.x;
    float pivotY = bottom + (top - bottom) * pivot.y + anchoredPosition.y;
    return {pivotX - width * pivot.x, pivotY - height * pivot.y, width, height};
}

Rect RectTransform::CanvasRect() const {
    Transform* parent = transform().parent();
    if (gameObject().GetComponent<Canvas>() || !parent) {
        Canvas* canvas = gameObject().GetComponent<Canvas>();
        Vector2 size = canvas ? canvas->size() : Vector2{sizeDelta.x, sizeDelta.y};
        return {0, 0, size.x, size.y};
    }
    auto* parentRect = parent->gameObject().GetComponent<RectTransform>();
    Rect outer = parentRect ? parentRect->CanvasRect() : Rect{0, 0, 0, 0};
    return RectIn(outer);
}

void RectTransform::TakeTransformMoves() {
    if (!m_laidOut) return;
    Vector3 now = transform().localPosition();
    if (now.x != m_writtenLocal.x || now.y != m_writtenLocal.y) {
        anchoredPosition += Vector2(now.x - m_writtenLocal.x, now.y - m_writtenLocal.y);
    }
}

bool RectTransform::LayoutInputsUnchanged(const Rect& parentRect) const {
    if (!m_laidOut) return false;
    auto same = [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; };  // exact, unlike ==
    const Vector3 now = transform().localPosition();
    const LayoutInputs& l = m_lastInputs;
    return now.x == m_writtenLocal.x && now.y == m_writtenLocal.y && l.parentRect == parentRect &&
           same(l.anchorMin, anchorMin) && same(l.anchorMax, anchorMax) && same(l.pivot, pivot) &&
           same(l.anchoredPosition, anchoredPosition) && same(l.sizeDelta, sizeDelta);
}

void RectTransform::ApplyLayout(const Rect& parentRect) {
    if (LayoutInputsUnchanged(parentRect)) return;  // already where it belongs
    TakeTransformMoves();
    m_lastInputs = {parentRect, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta};
    Rect placed = RectIn(parentRect);  // relative to the parent's pivot
    Vector2 pivotPoint(placed.x + placed.width * pivot.x, placed.y + placed.height * pivot.y);
    m_rect = Rect(-placed.width * pivot.x, -placed.height * pivot.y, placed.width, placed.height);
    Vector3 local = transform().localPosition();
    local.x = pivotPoint.x;
    local.y = pivotPoint.y;
    transform().localPosition(local);
    m_writtenLocal = local;
    m_laidOut = true;
}

void RectTransform::ApplyCanvasLayout(Vector2 screenSize, float scaleFactor) {
    Vector2 size = screenSize / scaleFactor;
    m_rect = Rect(-size.x * pivot.x, -size.y * pivot.y, size.x, size.y);
    Vector3 position(screenSize.x * pivot.x, screenSize.y * pivot.y, 0.0f);
    transform().localPosition(position);
    transform().localScale({scaleFactor, scaleFactor, 1.0f});
    m_writtenLocal = position;
    m_laidOut = true;
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const Transform& t = transform();
    corners[0] = t.TransformPoint({m_rect.xMin(), m_rect.yMin(), 0});
    corners[1] = t.TransformPoint({m_rect.xMin(), m_rect.yMax(), 0});
    corners[2] = t.TransformPoint({m_rect.xMax(), m_rect.yMax(), 0});
    corners[3] = t.TransformPoint({m_rect.xMax(), m_rect.yMin(), 0});
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector3 scale = transform().lossyScale();
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return false;  // collapsed: nothing to hit
    Vector3 local = transform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    return local.x >= m_rect.xMin() && local.x <= m_rect.xMax() && local.y >= m_rect.yMin() && local.y <= m_rect.yMax();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition - Vector2::Scale(sizeDelta, pivot);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::one() - pivot);
}

}  // namespace eng
