#pragma once
// One drawn element of a canvas as the layout pass found it.
#include "engine/math/Rect.h"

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

    bool ContainsClipped(float x, float y) const;
};

}  // namespace eng
