#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void ScrollRect::VisitFields(FieldVisitor& f) {
    f("content", content);
    f("horizontal", horizontal);
    f("vertical", vertical);
    f("scrollSensitivity", scrollSensitivity);
}

float ScrollRect::PixelsPerUnit() const {
    const float scale = gameObject().transform().lossyScale().y;
    // Callers divide by this, so a scale of zero or less becomes 1.
    return scale > 0 ? scale : 1;
}

Vector2 ScrollRect::ScrollRange() const {
    auto* viewport = gameObject().GetComponent<RectTransform>();
    if (!content || !viewport) return {0, 0};
    const Rect view = viewport->rect();
    const Rect inside = content->rect();
    // Content 1000 high in a view 400 high can move 600; smaller content gets 0 and stays put.
    // Both sizes date from the last layout.
    return {std::max(0.0f, inside.width - view.width), std::max(0.0f, inside.height - view.height)};
}

void ScrollRect::ScrollBy(Vector2 units) {
    if (!content) return;
    const Vector2 range = ScrollRange();
    Vector2 position = content->anchoredPosition();
    if (horizontal) position.x = std::clamp(position.x - units.x, -range.x, 0.0f);
    if (vertical) position.y = std::clamp(position.y + units.y, 0.0f, range.y);
    content->anchoredPosition(position);
}

float ScrollRect::verticalNormalizedPosition() const {
    const float range = ScrollRange().y;
    return content && range > 0 ? content->anchoredPosition().y / range : 0;
}

void ScrollRect::verticalNormalizedPosition(float value) {
    if (!content) return;
    content->anchoredPosition({content->anchoredPosition().x, std::clamp(value, 0.0f, 1.0f) * ScrollRange().y});
}

void ScrollRect::OnBeginDrag(PointerEventData&) { m_dragging = true; }

void ScrollRect::OnDrag(PointerEventData& eventData) {
    // Dragging up (positive delta y) reveals what lies further down.
    ScrollBy({-eventData.delta.x / PixelsPerUnit(), eventData.delta.y / PixelsPerUnit()});
}

void ScrollRect::OnEndDrag(PointerEventData&) { m_dragging = false; }

void ScrollRect::Update() {
    const Vector2 wheel = Input::Service().mouseScrollDelta();
    // Leaves before the hit test when the wheel is still. A positive wheel value scrolls back
    // towards the start.
    if (wheel.y == 0) return;
    auto* viewport = gameObject().GetComponent<RectTransform>();
    if (viewport && viewport->ContainsScreenPoint(Input::Service().mousePosition()))
        ScrollBy({0, -wheel.y * scrollSensitivity});
}

}  // namespace eng
