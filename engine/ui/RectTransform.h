#pragma once
// Layout of a user-interface element inside its parent's rectangle, in canvas units: anchors
// (fractions of the parent), the pivot, the offset of the pivot from the anchors and the size.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace eng {

class RectTransform : public Component {
    PAW_COMPONENT(RectTransform)
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    void VisitFields(FieldVisitor& f) override;

    // The element's rectangle in canvas units (origin bottom left), given its parent's.
    Rect RectIn(const Rect& parent) const;
    // The rectangle in canvas units, walking up through parent RectTransforms to the canvas.
    Rect CanvasRect() const;
};

}  // namespace eng
