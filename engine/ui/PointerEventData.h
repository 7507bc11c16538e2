#pragma once
// What a UI element learns about the pointer that pressed, released, clicked or dragged it.
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"

namespace eng {

class GameObject;

struct PointerEventData {
    int pointerId = 0;             // the touch's finger id (0 is also the mouse)
    Vector2 position;              // screen pixels, origin bottom-left
    Vector2 pressPosition;         // where the press began
    Vector2 delta;                 // motion since the previous frame
    Ref<GameObject> pointerPress;  // the object that received the press
    bool dragging = false;
};

}  // namespace eng
