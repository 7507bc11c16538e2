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
    f("anchorMin", m_anchorMin);
    f("anchorMax", m_anchorMax);
    f("pivot", m_pivot);
    f("anchoredPosition", m_anchoredPosition);
    f("sizeDelta", m_sizeDelta);
    if (UiService* ui = UiService::Find()) ui->InputsChanged();  // a scene file or a setting may have written them
}

void RectTransform::InputsChanged() {
    UiService* ui = UiService::Find();
    if (!ui) return;
    if (m_laidOut && transform().watched())
        ui->TransformMoved(transform());
    else
        ui->InputsChanged();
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
    float left = parent.x + parent.width * m_anchorMin.x;
    float right = parent.x + parent.width * m_anchorMax.x;
    float bottom = parent.y + parent.height * m_anchorMin.y;
    float top = parent.y + parent.height * m_anchorMax.y;
    float width = right - left + m_sizeDelta.x;
    float height = top - bottom + m_sizeDelta.y;
    float pivotX = left + (right - left) * m_pivot.x + m_anchoredPosition.x;
    float pivotY = bottom + (top - bottom) * m_pivot.y + m_anchoredPosition.y;
    return {pivotX - width * m_pivot.x, pivotY - height * m_pivot.y, width, height};
}

Rect RectTransform::CanvasRect() const {
    Transform* parent = transform().parent();
    if (gameObject().GetComponent<Canvas>() || !parent) {
        Canvas* canvas = gameObject().GetComponent<Canvas>();
        Vector2 size = canvas ? canvas->size() : Vector2{m_sizeDelta.x, m_sizeDelta.y};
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
        m_anchoredPosition += Vector2(now.x - m_writtenLocal.x, now.y - m_writtenLocal.y);
    }
}

bool RectTransform::LayoutInputsUnchanged(const Rect& parentRect) const {
    if (!m_laidOut) return false;
    auto same = [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; };  // exact, unlike ==
    const Vector3 now = transform().localPosition();
    const LayoutInputs& l = m_lastInputs;
    return now.x == m_writtenLocal.x && now.y == m_writtenLocal.y && l.parentRect == parentRect &&
           same(l.anchorMin, m_anchorMin) && same(l.anchorMax, m_anchorMax) && same(l.pivot, m_pivot) &&
           same(l.anchoredPosition, m_anchoredPosition) && same(l.sizeDelta, m_sizeDelta);
}

void RectTransform::ApplyLayout(const Rect& parentRect) {
    if (LayoutInputsUnchanged(parentRect)) return;  // already where it belongs
    TakeTransformMoves();
    m_lastInputs = {parentRect, m_anchorMin, m_anchorMax, m_pivot, m_anchoredPosition, m_sizeDelta};
    Rect placed = RectIn(parentRect);  // relative to the parent's pivot
    Vector2 pivotPoint(placed.x + placed.width * m_pivot.x, placed.y + placed.height * m_pivot.y);
    m_rect = Rect(-placed.width * m_pivot.x, -placed.height * m_pivot.y, placed.width, placed.height);
    Vector3 local = transform().localPosition();
    local.x = pivotPoint.x;
    local.y = pivotPoint.y;
    transform().localPosition(local);
    m_writtenLocal = local;
    m_laidOut = true;
}

void RectTransform::ApplyCanvasLayout(Vector2 screenSize, float scaleFactor) {
    Vector2 size = screenSize / scaleFactor;
    m_rect = Rect(-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y);
    Vector3 position(screenSize.x * m_pivot.x, screenSize.y * m_pivot.y, 0.0f);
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
    // Testing in the element's own space takes rotation and scale into account. Points on the
    // edges count as inside.
    Vector3 local = transform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    return local.x >= m_rect.xMin() && local.x <= m_rect.xMax() && local.y >= m_rect.yMin() && local.y <= m_rect.yMax();
}

Vector2 RectTransform::offsetMin() const {
    return m_anchoredPosition - Vector2::Scale(m_sizeDelta, m_pivot);
}

Vector2 RectTransform::offsetMax() const {
    return m_anchoredPosition + Vector2::Scale(m_sizeDelta, Vector2::one() - m_pivot);
}

}  // namespace eng
