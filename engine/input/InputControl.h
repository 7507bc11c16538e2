#pragma once
// A button of the stick-and-buttons device, read once per frame.
namespace eng {

struct InputControl {
    bool IsPressed = false;
    bool WasPressed = false;   // went down this frame
    bool WasReleased = false;  // went up this frame
    float Value = 0.0f;        // 1 while pressed

    explicit operator bool() const { return IsPressed; }
    void Update(bool pressed) {
        WasPressed = pressed && !IsPressed;
        WasReleased = !pressed && IsPressed;
        IsPressed = pressed;
        Value = pressed ? 1.0f : 0.0f;
    }
};

}  // namespace eng
