#pragma once
// One raw input event as a device reports it, before the frame applies it. Input scripts are
// lists of these at frames; recording writes them down as they arrive.
#include "engine/math/Vector2.h"

namespace eng {

enum class InputEventType {
    KeyDown, KeyUp,
    MouseMove, MouseDown, MouseUp, Scroll,
    TouchDown, TouchMove, TouchUp, TouchCancel,
    Stick, Button,                // on-screen stick and buttons (derived from touches)
    GamepadStick, GamepadButton,  // a gamepad, or a script standing in for one
};

struct InputEvent {
    InputEventType type = InputEventType::KeyDown;
    int code = 0;     // key, mouse button, finger id or action number (1..3)
    Vector2 value;    // position in screen pixels, stick value or scroll delta
    bool pressed = false;

    // Events that carry a screen position (and so may be aimed at a named object).
    bool HasPosition() const {
        switch (type) {
            case InputEventType::MouseMove: case InputEventType::MouseDown: case InputEventType::MouseUp:
            case InputEventType::TouchDown: case InputEventType::TouchMove: case InputEventType::TouchUp:
                return true;
            default: return false;
        }
    }
};

}  // namespace eng
