#pragma once
// Layout of a user-interface element inside its parent's rectangle, in canvas units: anchors
// (fractions of the parent), the pivot, the offset of the pivot from the anchors and the size.
//
// The element's Transform follows the layout: every layout pass (UiLayout, run by UiService after
// a change, before the frame's code, drawing or a hit-test reads it) writes the pivot's place
// relative to the parent's pivot into localPosition, and the root canvas sits at the screen's centre scaled by
// its scale factor. So transform().position() of an element is its pivot in screen pixels, and
// a localScale or rotation set on an element (or animated) is drawn and hit-tested. Code that
// moves an element through its Transform moves its anchoredPosition by the same amount.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {

class RectTransform : public Component {
    PAW_COMPONENT(RectTransform)
    // The layout's inputs. Setting one to a new value tells the UI to lay out again.
    const Vector2& anchorMin() const { return m_anchorMin; }
    void anchorMin(Vector2 value) { Set(m_anchorMin, value); }
    const Vector2& anchorMax() const { return m_anchorMax; }
    void anchorMax(Vector2 value) { Set(m_anchorMax, value); }
    // Both anchors at one point.
    void anchors(Vector2 value) {
        anchorMin(value);
        anchorMax(value);
    }
    const Vector2& pivot() const { return m_pivot; }
    void pivot(Vector2 value) { Set(m_pivot, value); }
    const Vector2& anchoredPosition() const { return m_anchoredPosition; }
    void anchoredPosition(Vector2 value) { Set(m_anchoredPosition, value); }
    const Vector2& sizeDelta() const { return m_sizeDelta; }
    void sizeDelta(Vector2 value) { Set(m_sizeDelta, value); }

    void VisitFields(FieldVisitor& f) override;
    // For the inspector: "screenRect" (pixels, origin bottom-left, clipped by masks above),
    // "shown" and "drawOrder" (place among the frame's drawn elements, back to front; -1 none).
    void VisitReadouts(FieldVisitor& f) override;
    // The element's rectangle in canvas units (origin bottom left), given its parent's.
    Rect RectIn(const Rect& parent) const;
    // The rectangle in canvas units, walking up through parent RectTransforms to the canvas.
    Rect CanvasRect() const;

    // The rectangle in the element's own space, relative to its pivot (as of the last layout).
    Rect rect() const { return m_rect; }
    // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // Screen point (pixels, origin bottom-left) inside the laid-out rectangle.
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;

    // Layout pass: places this element inside its parent's rectangle (given relative to the
    // parent's pivot). Used by UiLayout.
    void ApplyLayout(const Rect& parentRect);
    // The same again inside the parent rectangle of the last layout (its Transform moved).
    void ApplyLayoutAgain() { ApplyLayout(m_lastInputs.parentRect); }
    bool laidOut() const { return m_laidOut; }
    // The root of a canvas: the whole screen at the given scale.
    void ApplyCanvasLayout(Vector2 screenSize, float scaleFactor);

private:
    // Exact comparison: a value that only compares equal within a tolerance still moves.
    void Set(Vector2& field, Vector2 value) {
        if (field.x == value.x && field.y == value.y) return;
        field = value;
        InputsChanged();
    }
    // Only this element and what is below it depend on its inputs.
    void InputsChanged();

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100, 100};

    // What the last layout placed this element from; the same again needs no work.
    struct LayoutInputs {
        Rect parentRect;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    bool LayoutInputsUnchanged(const Rect& parentRect) const;
    void TakeTransformMoves();
    // Cuts r (screen pixels) down to the rectangles of the enabled masks above this element.
    void ClipByMasksAbove(Rect& r) const;

    LayoutInputs m_lastInputs;
    Rect m_readoutRect;
    bool m_readoutShown = false;
    int32_t m_readoutOrder = -1;

    Rect m_rect{-50, -50, 100, 100};
    Vector3 m_writtenLocal;
    bool m_laidOut = false;
};

}  // namespace eng
