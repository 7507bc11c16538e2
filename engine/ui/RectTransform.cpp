#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace eng {

void RectTransform::VisitFields(FieldVisitor& f) {
    f("anchorMin", anchorMin);
    f("anchorMax", anchorMax);
    f("pivot", pivot);
    f("anchoredPosition", anchoredPosition);
    f("sizeDelta", sizeDelta);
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

}  // namespace eng
