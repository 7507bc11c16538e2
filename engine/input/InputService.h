#pragma once
// Input state of one App. Backends (the SDL window, the headless harness) report raw events at
// any time; the service applies them at the start of the next frame (OnFrameBegin), so a whole
// frame reads one consistent picture. A press and its release that arrive within the same frame
// are split over two frames, so the game always sees the press.
//
// The primary pointer is one thing: mouse button 0, touch 0 and the mouse position move together,
// so code written for touches works with a mouse and the reverse.
//
// Positions are screen pixels, origin at the bottom-left corner, y up.
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AppService.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace eng {

class InputRecorder;
class InputScript;
class InputScriptPlayer;

class InputService : public AppService {
public:
    static constexpr int kMouseButtons = 3;
    static constexpr int kActionButtons = 3;

    // ---- Device side: raw events from a backend or a test.
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void MouseMove(Vector2 position);
    void MouseButtonDown(int button, Vector2 position);
    void MouseButtonUp(int button, Vector2 position);
    void MouseScroll(Vector2 delta);
    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId, Vector2 position);
    void TouchCancel(int fingerId);
    // Text the keyboard typed (UTF-8); it reads as inputString() during the next frame.
    void TypeText(const std::string& text);
    // On-screen stick and action buttons (1..3), or a test standing in for them.
    void SetVirtualStick(Vector2 value);
    void SetVirtualButton(int action, bool pressed);
    // A gamepad's left stick and action buttons (1..3); they add to the keys and on-screen controls.
    void SetGamepadStick(Vector2 value);
    void SetGamepadButton(int action, bool pressed);
    // Any of the above as one event.
    void Push(const InputEvent& event);
    // Lets go of every key, button and finger (focus lost, app paused).
    void ReleaseAll();

    // ---- Game side, read through the Input facade.
    int touchCount() const { return static_cast<int>(m_touches.size()); }
    // A copy of an ended touch is kept for one frame; an index out of range gives a default touch.
    Touch GetTouch(int index) const;
    const Touch* FindTouch(int fingerId) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return m_mousePosition; }
    Vector2 mouseScrollDelta() const { return m_scrollDelta; }
    // The text typed since the previous frame.
    const std::string& inputString() const { return m_inputString; }
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool anyKey() const;
    bool anyKeyDown() const;
    // "Horizontal", "Vertical" (keys, smoothed), "Mouse X", "Mouse Y" (pointer motion).
    float GetAxis(const std::string& name) const;
    float GetAxisRaw(const std::string& name) const;
    const InputDevice& device() const { return m_device; }

    // The on-screen controls as a whole (TouchManager); turning them off lets go of what they hold.
    bool touchControlsEnabled() const { return m_touchControlsEnabled; }
    void touchControlsEnabled(bool enabled);

    // The pointer held in the window (Cursor::lockState); the window backend follows it.
    bool cursorLocked() const { return m_cursorLocked; }
    void cursorLocked(bool locked) { m_cursorLocked = locked; }

    // ---- Scripts: a script player feeds its events at the start of their frames, before the
    // frame samples; a recorder hears every device event (not the on-screen controls, which
    // follow from the touches) with the frame that will apply it.
    InputScriptPlayer& PlayScript(InputScript script);
    InputScriptPlayer* scriptPlayer() { return m_player.get(); }
    InputRecorder& StartRecording();
    InputRecorder* recorder() { return m_recorder.get(); }

    InputService();
    ~InputService() override;

    void OnFrameBegin() override;
    void OnPause(bool paused) override;
    // Applies the queued events as one frame with the given real elapsed time (tests, tools).
    void Sample(float unscaledDeltaTime);

private:
    using EventType = InputEventType;
    using RawEvent = InputEvent;
    struct Axis {
        float value = 0.0f;
    };
    static constexpr size_t kKeySlots = 512;

    void BeginFrame();
    // False when the event would undo something that began this frame; it then waits a frame.
    bool Apply(const RawEvent& e);
    bool ApplyKey(int key, bool down);
    bool ApplyPointerDown(int fingerId, Vector2 position);
    bool ApplyPointerMove(int fingerId, Vector2 position);
    bool ApplyPointerUp(int fingerId, Vector2 position, TouchPhase endPhase);
    bool ApplyMouseButton(int button, bool down, Vector2 position);
    Touch* FindTouchMutable(int fingerId);
    void UpdateDevice();
    void UpdateAxes(float dt);
    float KeyAxis(KeyCode negative, KeyCode negativeAlt, KeyCode positive, KeyCode positiveAlt) const;
    static size_t Slot(KeyCode key);

    std::vector<RawEvent> m_queue;
    std::bitset<kKeySlots> m_held, m_down, m_up;
    std::array<bool, kMouseButtons> m_mouseHeld{}, m_mouseDown{}, m_mouseUp{};
    Vector2 m_mousePosition;
    Vector2 m_mouseFrameStart;
    Vector2 m_scrollDelta;
    struct TrackedTouch {
        Touch touch;
        Vector2 frameStart;  // position at the start of the frame
    };
    std::vector<TrackedTouch> m_touches;
    std::vector<int> m_begunThisFrame, m_endedThisFrame;
    Vector2 m_virtualStick;
    std::array<bool, kActionButtons> m_virtualButtons{};
    Vector2 m_gamepadStick;
    std::array<bool, kActionButtons> m_gamepadButtons{};
    std::unique_ptr<InputScriptPlayer> m_player;
    std::unique_ptr<InputRecorder> m_recorder;
    int64_t m_sampledFrame = -1;  // the frame whose input was last sampled
    InputDevice m_device;
    bool m_touchControlsEnabled = true;
    bool m_cursorLocked = false;
    Axis m_horizontal, m_vertical;
    Vector2 m_mouseDelta;
    std::string m_typedPending, m_inputString;
};

}  // namespace eng
