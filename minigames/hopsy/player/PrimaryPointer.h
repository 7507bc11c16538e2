#pragma once
// The pointer the ball follows: the first touch or the mouse's first button, or, while neither is
// held, a virtual finger that the arrow keys and a gamepad's stick slide sideways at a steady
// speed (pressed where the last one lifted, released when the stick centres).
#include "engine/math/Vector2.h"

namespace Tidewell {

class PrimaryPointer {
public:
    static constexpr float kFingerSpeed = 2.0f;  // screen widths per second at full stick

    // Reads this frame's input; call once per frame.
    void Sample();
    bool PressedThisFrame() const { return m_pressed; }
    bool Held() const { return m_held; }
    eng::Vector2 ScreenPosition() const { return m_position; }

private:
    void SampleVirtualFinger();
    bool m_pressed = false;
    bool m_held = false;
    eng::Vector2 m_position;
    bool m_fingerDown = false;
    float m_fingerX = -1;  // screen x of the virtual finger; -1 until first used
};

}  // namespace Tidewell
