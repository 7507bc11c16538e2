#pragma once
// Turns SDL events into the App's input: the mouse is the primary pointer (touch 0), real
// touches get finger ids from 0 up, keys map to KeyCode. Window coordinates (top-left origin,
// points) become screen pixels with the origin at the bottom left.
#include <cstdint>
#include <map>

union SDL_Event;

namespace eng {

class InputService;
enum class KeyCode : int32_t;

class SdlInput {
public:
    explicit SdlInput(InputService& input) : m_input(input) {}
    // Window size in points and drawable size in pixels, for coordinate conversion.
    void SetWindowSize(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    // True when the event was input.
    bool Handle(const SDL_Event& event);
    static KeyCode MapKey(int32_t sdlKeycode);
    // Switches SDL's relative mouse mode to follow Cursor::lockState (once per frame).
    void SyncCursorLock();

private:
    float ToScreenX(float windowX) const;
    float ToScreenY(float windowY) const;
    int FingerId(int64_t sdlFinger, bool create);

    InputService& m_input;
    int m_windowWidth = 1, m_windowHeight = 1, m_drawableWidth = 1, m_drawableHeight = 1;
    std::map<int64_t, int> m_fingers;
    bool m_relative = false;  // relative mouse mode: motion adds up to a pointer of our own
    float m_pointerX = 0, m_pointerY = 0;  // that pointer, in screen pixels
};

}  // namespace eng
