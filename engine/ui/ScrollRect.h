#pragma once
// A scrolling view: dragging inside it (or the mouse wheel over it) moves `content` along the
// enabled axes, kept so that the content never leaves a gap at either end of the viewport (this
// object's rectangle). Put a RectMask2D beside it to clip what lies outside.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

class RectTransform;

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    PAW_COMPONENT(ScrollRect)
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 30;  // canvas units per wheel step

    void VisitFields(FieldVisitor& f) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    // Moves the content by canvas units (positive y shows what lies further down), clamped.
    void ScrollBy(Vector2 units);
    // 0 at the top (left), 1 at the bottom (right); 0 when everything fits.
    float verticalNormalizedPosition() const;
    void verticalNormalizedPosition(float value);
    bool dragging() const { return m_dragging; }

protected:
    void Update() override;

private:
    Vector2 ScrollRange() const;  // how far the content may move on each axis
    float PixelsPerUnit() const;

    bool m_dragging = false;
};

}  // namespace eng
