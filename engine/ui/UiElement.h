#pragma once
// One drawn element of a canvas as the layout pass found it.
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace eng {

class Canvas;
class Graphic;
class RectTransform;

struct UiElement {
    Graphic* graphic = nullptr;
    RectTransform* rectTransform = nullptr;
    Canvas* canvas = nullptr;
    float alpha = 1.0f;           // product of the CanvasGroups above
    bool blocksRaycasts = true;   // no CanvasGroup above lets pointers through
    bool interactable = true;     // no CanvasGroup above disables its controls
    bool clipped = false;         // a mask above limits it to clipRect
    Rect clipRect;                // screen pixels, origin bottom-left
    bool visible = true;          // false for a mask's hidden graphic
    Matrix4x4 localToScreen = Matrix4x4::identity();  // the element's space to screen pixels
    Rect screenBounds;            // screen box around its rectangle

    bool ContainsClipped(float x, float y) const;
    // The point lies in the element's rectangle (and inside its clip).
    bool Contains(Vector2 screenPoint) const;
    Vector2 ToScreen(float localX, float localY) const;
};

}  // namespace eng
