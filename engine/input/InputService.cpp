/*
 * Queues raw events as they arrive and turns them into per-frame state the game can poll. Push
 * only appends; OnFrameBegin lets a script player push its due events and then calls Sample, which
 * clears last frame's edges, applies the queue in order and derives deltas, the stick-and-buttons
 * device and the smoothed axes. An event that would hide an edge of this frame is refused by the
 * Apply methods and waits, with all behind it, for the next frame. Mouse button 0 and finger 0 are
 * one pointer, so mouse and touch code see the same press.
 */
#include "engine/input/InputService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScriptPlayer.h"

namespace eng {

namespace {

constexpr float kKeyAxisSensitivity = 3.0f;  // units per second towards a pressed direction
constexpr float kKeyAxisGravity = 3.0f;      // units per second back to rest
constexpr float kMouseAxisScale = 0.1f;      // "Mouse X"/"Mouse Y" per pixel of motion

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Moves value towards target by at most one step, landing on it exactly instead of overshooting. A
// reversal first drops to zero: from 0.5 with target -1 and dt 0.1 the result is -0.3, not 0.2.
float MoveAxis(float value, float target, float dt) {
    if (target != 0.0f && value != 0.0f && (target > 0.0f) != (value > 0.0f)) value = 0.0f;  // snap
    float speed = target != 0.0f ? kKeyAxisSensitivity : kKeyAxisGravity;
    float step = speed * dt;
    if (std::fabs(target - value) <= step) return target;
    return value + (target > value ? step : -step);
}

}  // namespace

// ---- Device side

InputService::InputService() = default;
InputService::~InputService() = default;

void InputService::Push(const InputEvent& event) {
    m_queue.push_back(event);
    // Stick and Button are not recorded: they are derived from touches, and the script format has
    // no name for them.
    bool derived = event.type == EventType::Stick || event.type == EventType::Button;
    if (m_recorder && !derived) {
        // Before this frame sampled (a script feeding it) the event is this frame's, else the
        // next's; before the first frame, the first's.
        int64_t now = Time::State().frameCount;
        // For frame 5 already sampled, 5 + 1 wins and the event is noted for frame 6; if only 4
        // was sampled, it is noted for 5.
        m_recorder->Hear(event, std::max({now, m_sampledFrame + 1, int64_t{1}}));
    }
}

void InputService::KeyDown(KeyCode key) { Push({EventType::KeyDown, static_cast<int>(key), {}, true}); }
void InputService::KeyUp(KeyCode key) { Push({EventType::KeyUp, static_cast<int>(key), {}, false}); }
void InputService::MouseMove(Vector2 position) { Push({EventType::MouseMove, 0, position, false}); }
void InputService::MouseButtonDown(int button, Vector2 position) { Push({EventType::MouseDown, button, position, true}); }
void InputService::MouseButtonUp(int button, Vector2 position) { Push({EventType::MouseUp, button, position, false}); }
void InputService::MouseScroll(Vector2 delta) { Push({EventType::Scroll, 0, delta, false}); }
void InputService::TouchDown(int fingerId, Vector2 position) { Push({EventType::TouchDown, fingerId, position, true}); }
void InputService::TouchMove(int fingerId, Vector2 position) { Push({EventType::TouchMove, fingerId, position, true}); }
void InputService::TouchUp(int fingerId, Vector2 position) { Push({EventType::TouchUp, fingerId, position, false}); }
void InputService::TouchCancel(int fingerId) { Push({EventType::TouchCancel, fingerId, {}, false}); }
void InputService::SetVirtualStick(Vector2 value) { Push({EventType::Stick, 0, value, false}); }
void InputService::SetVirtualButton(int action, bool pressed) { Push({EventType::Button, action, {}, pressed}); }
void InputService::SetGamepadStick(Vector2 value) { Push({EventType::GamepadStick, 0, value, false}); }
void InputService::SetGamepadButton(int action, bool pressed) { Push({EventType::GamepadButton, action, {}, pressed}); }

// The service owns the player. A second call destroys the first one, so references to it must not
// be kept.
InputScriptPlayer& InputService::PlayScript(InputScript script) {
    m_player = std::make_unique<InputScriptPlayer>(std::move(script));
    return *m_player;
}

InputRecorder& InputService::StartRecording() {
    m_recorder = std::make_unique<InputRecorder>();
    return *m_recorder;
}

// Lets go by queueing ordinary release events, so the game sees the up edges at the next Sample
// instead of state vanishing.
void InputService::ReleaseAll() {
    for (size_t k = 0; k < kKeySlots; ++k)
        if (m_held[k]) KeyUp(static_cast<KeyCode>(k));
    // Starts at 1 because button 0 is held through finger 0, which the touch loop below cancels.
    for (int b = 1; b < kMouseButtons; ++b)
        if (m_mouseHeld[b]) MouseButtonUp(b, m_mousePosition);
    for (const TrackedTouch& t : m_touches)
        if (t.touch.phase != TouchPhase::Ended && t.touch.phase != TouchPhase::Canceled) TouchCancel(t.touch.fingerId);
    SetVirtualStick({});
    for (int a = 1; a <= kActionButtons; ++a) SetVirtualButton(a, false);
    if (m_gamepadStick != Vector2::zero()) SetGamepadStick({});
    for (int a = 1; a <= kActionButtons; ++a)
        if (m_gamepadButtons[static_cast<size_t>(a - 1)]) SetGamepadButton(a, false);
}

void InputService::touchControlsEnabled(bool enabled) {
    // Only the change from on to off sends releases; without them a stick held at that moment
    // would keep its last value.
    if (m_touchControlsEnabled && !enabled) {
        SetVirtualStick({});
        for (int a = 1; a <= kActionButtons; ++a) SetVirtualButton(a, false);
    }
    m_touchControlsEnabled = enabled;
}

// ---- Frame

void InputService::OnFrameBegin() {
    if (m_player) m_player->Feed(*this, Time::State().frameCount);
    Sample(Time::State().unscaledDeltaTime);
}

void InputService::OnPause(bool paused) {
    // Resuming restores nothing: a key held through the pause reads as up until a new KeyDown
    // arrives.
    if (paused) ReleaseAll();
}

// Text gathers here until the next Sample, which shows it for one frame. It bypasses Push, so
// recordings do not contain it.
void InputService::TypeText(const std::string& text) { m_typedPending += text; }

void InputService::Sample(float unscaledDeltaTime) {
    if (Time::Current()) m_sampledFrame = Time::Current()->frameCount;
    BeginFrame();
    m_inputString = std::move(m_typedPending);
    m_typedPending.clear();
    // Stops at the first refused event and keeps it and all later ones queued, which preserves
    // their order. A key's down and up arriving together are thus seen as down in this frame and
    // up in the next.
    size_t applied = 0;
    while (applied < m_queue.size() && Apply(m_queue[applied])) ++applied;
    m_queue.erase(m_queue.begin(), m_queue.begin() + static_cast<std::ptrdiff_t>(applied));

    // Deltas are taken once all events are in: moves from 100 to 110 to 130 give one delta of 30.
    // A touch that began this frame stays Began with zero delta even if it moved.
    for (TrackedTouch& t : m_touches) {
        t.touch.deltaPosition = t.touch.position - t.frameStart;
        if (t.touch.phase == TouchPhase::Stationary && t.touch.deltaPosition != Vector2::zero())
            t.touch.phase = TouchPhase::Moved;
        if (t.touch.phase == TouchPhase::Began) t.touch.deltaPosition = Vector2::zero();
    }
    m_mouseDelta = m_mousePosition - m_mouseFrameStart;
    UpdateDevice();
    UpdateAxes(unscaledDeltaTime);
}

// Clears edges and deltas but keeps what is held. Touches that ended last frame stayed in the list
// so the game could see their final phase; they go now.
void InputService::BeginFrame() {
    m_down.reset();
    m_up.reset();
    m_mouseDown.fill(false);
    m_mouseUp.fill(false);
    m_scrollDelta = Vector2::zero();
    m_begunThisFrame.clear();
    m_endedThisFrame.clear();
    std::erase_if(m_touches, [](const TrackedTouch& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (TrackedTouch& t : m_touches) {
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = Vector2::zero();
        t.frameStart = t.touch.position;
    }
    m_mouseFrameStart = m_mousePosition;
}

// True means the event is used up, including when it is ignored; false asks Sample to retry it
// next frame. Returning false for a bad code would block the queue for good.
bool InputService::Apply(const RawEvent& e) {
    switch (e.type) {
        case EventType::KeyDown: return ApplyKey(e.code, true);
        case EventType::KeyUp: return ApplyKey(e.code, false);
        case EventType::MouseMove:
            // With button 0 held the move drags finger 0, which also moves the mouse; otherwise it
            // is a hover and touches are left alone.
            if (const Touch* primary = FindTouch(0); primary && m_mouseHeld[0]) return ApplyPointerMove(0, e.value);
            m_mousePosition = e.value;
            return true;
        case EventType::MouseDown: return ApplyMouseButton(e.code, true, e.value);
        case EventType::MouseUp: return ApplyMouseButton(e.code, false, e.value);
        case EventType::Scroll: m_scrollDelta += e.value; return true;
        case EventType::TouchDown: return ApplyPointerDown(e.code, e.value);
        case EventType::TouchMove: return ApplyPointerMove(e.code, e.value);
        case EventType::TouchUp: return ApplyPointerUp(e.code, e.value, TouchPhase::Ended);
        case EventType::TouchCancel: {
            // A cancel carries no position, so the touch ends where it last was. The zero for an
            // unknown finger is never used, since ApplyPointerUp ignores it.
            const Touch* t = FindTouch(e.code);
            return ApplyPointerUp(e.code, t ? t->position : Vector2::zero(), TouchPhase::Canceled);
        }
        case EventType::Stick: m_virtualStick = e.value; return true;
        case EventType::Button:
            if (e.code >= 1 && e.code <= kActionButtons) m_virtualButtons[static_cast<size_t>(e.code - 1)] = e.pressed;
            return true;
        case EventType::GamepadStick: m_gamepadStick = e.value; return true;
        case EventType::GamepadButton:
            if (e.code >= 1 && e.code <= kActionButtons) m_gamepadButtons[static_cast<size_t>(e.code - 1)] = e.pressed;
            return true;
    }
    return true;
}

bool InputService::ApplyKey(int key, bool down) {
    if (key <= 0 || static_cast<size_t>(key) >= kKeySlots) return true;
    auto slot = static_cast<size_t>(key);
    if (down == m_held[slot]) return true;  // repeat or stray release
    // A press waits if the key went up this frame, a release if it went down, so down and up are
    // not both set for one key.
    if (down ? m_up[slot] : m_down[slot]) return false;
    m_held[slot] = down;
    (down ? m_down : m_up)[slot] = true;
    return true;
}

bool InputService::ApplyMouseButton(int button, bool down, Vector2 position) {
    if (button < 0 || button >= kMouseButtons) return true;
    if (button == 0) return down ? ApplyPointerDown(0, position) : ApplyPointerUp(0, position, TouchPhase::Ended);
    auto b = static_cast<size_t>(button);
    if (down == m_mouseHeld[b]) return true;
    if (down ? m_mouseUp[b] : m_mouseDown[b]) return false;
    m_mouseHeld[b] = down;
    (down ? m_mouseDown : m_mouseUp)[b] = true;
    m_mousePosition = position;
    return true;
}

bool InputService::ApplyPointerDown(int fingerId, Vector2 position) {
    // The ended touch stays in the list until BeginFrame, so a new press of the same finger must
    // wait; otherwise the lookup below would find the old touch and only move it.
    if (Contains(m_endedThisFrame, fingerId)) return false;
    if (Touch* existing = FindTouchMutable(fingerId)) {
        existing->position = position;  // a repeated press of a finger already down
        return true;
    }
    TrackedTouch t;
    t.touch.fingerId = fingerId;
    t.touch.position = position;
    t.touch.phase = TouchPhase::Began;
    t.frameStart = position;
    m_touches.push_back(t);
    m_begunThisFrame.push_back(fingerId);
    if (fingerId == 0) {
        m_mouseHeld[0] = true;
        m_mouseDown[0] = true;
        m_mousePosition = position;
    }
    return true;
}

bool InputService::ApplyPointerMove(int fingerId, Vector2 position) {
    Touch* t = FindTouchMutable(fingerId);
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
    t->position = position;
    if (fingerId == 0) m_mousePosition = position;
    return true;
}

bool InputService::ApplyPointerUp(int fingerId, Vector2 position, TouchPhase endPhase) {
    Touch* t = FindTouchMutable(fingerId);
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
    // A quick tap shows as Began for one frame before it ends in the next.
    if (Contains(m_begunThisFrame, fingerId)) return false;
    t->position = position;
    t->phase = endPhase;
    m_endedThisFrame.push_back(fingerId);
    if (fingerId == 0) {
        m_mouseHeld[0] = false;
        m_mouseUp[0] = true;
        m_mousePosition = position;
    }
    return true;
}

void InputService::UpdateDevice() {
    // Keys, on-screen controls and gamepad are merged: sticks add up, so opposite pushes cancel,
    // and a button counts as held while at least one source holds it.
    Vector2 keys(KeyAxis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D),
                 KeyAxis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W));
    m_device.LeftStick.Update(keys + m_virtualStick + m_gamepadStick);
    m_device.Action1.Update(GetKey(KeyCode::Space) || m_virtualButtons[0] || m_gamepadButtons[0]);
    m_device.Action2.Update(GetKey(KeyCode::J) || m_virtualButtons[1] || m_gamepadButtons[1]);
    m_device.Action3.Update(GetKey(KeyCode::K) || m_virtualButtons[2] || m_gamepadButtons[2]);
}

void InputService::UpdateAxes(float dt) {
    // The raw key direction is the target. At 60 frames a second a step is 0.05, so full
    // deflection takes about 20 frames.
    m_horizontal.value = MoveAxis(m_horizontal.value, GetAxisRaw("Horizontal"), dt);
    m_vertical.value = MoveAxis(m_vertical.value, GetAxisRaw("Vertical"), dt);
}

float InputService::KeyAxis(KeyCode negative, KeyCode negativeAlt, KeyCode positive, KeyCode positiveAlt) const {
    float value = 0.0f;
    if (GetKey(negative) || GetKey(negativeAlt)) value -= 1.0f;
    if (GetKey(positive) || GetKey(positiveAlt)) value += 1.0f;
    return value;
}

// ---- Game side

Touch InputService::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) return {};
    return m_touches[static_cast<size_t>(index)].touch;
}

// Also finds a touch that ended this frame. The pointer goes into m_touches and must not be kept
// past the next Sample.
const Touch* InputService::FindTouch(int fingerId) const {
    for (const TrackedTouch& t : m_touches)
        if (t.touch.fingerId == fingerId) return &t.touch;
    return nullptr;
}

Touch* InputService::FindTouchMutable(int fingerId) {
    for (TrackedTouch& t : m_touches)
        if (t.touch.fingerId == fingerId) return &t.touch;
    return nullptr;
}

bool InputService::GetMouseButton(int button) const {
    return button >= 0 && button < kMouseButtons && m_mouseHeld[static_cast<size_t>(button)];
}
bool InputService::GetMouseButtonDown(int button) const {
    return button >= 0 && button < kMouseButtons && m_mouseDown[static_cast<size_t>(button)];
}
bool InputService::GetMouseButtonUp(int button) const {
    return button >= 0 && button < kMouseButtons && m_mouseUp[static_cast<size_t>(button)];
}

size_t InputService::Slot(KeyCode key) {
    auto k = static_cast<size_t>(key);
    return k < kKeySlots ? k : 0;
}

bool InputService::GetKey(KeyCode key) const {
    // Mouse codes are answered from the button state, with Mouse0 asking for button 0, and do not
    // use the key table.
    if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2) return GetMouseButton(static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0));
    size_t slot = Slot(key);
    return slot != 0 && m_held[slot];
}
bool InputService::GetKeyDown(KeyCode key) const {
    if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2) return GetMouseButtonDown(static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0));
    size_t slot = Slot(key);
    return slot != 0 && m_down[slot];
}
bool InputService::GetKeyUp(KeyCode key) const {
    if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2) return GetMouseButtonUp(static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0));
    size_t slot = Slot(key);
    return slot != 0 && m_up[slot];
}

// Finger 0 counts through mouse button 0; other fingers and the on-screen or gamepad buttons do
// not count.
bool InputService::anyKey() const {
    return m_held.any() || std::any_of(m_mouseHeld.begin(), m_mouseHeld.end(), [](bool b) { return b; });
}
bool InputService::anyKeyDown() const {
    return m_down.any() || std::any_of(m_mouseDown.begin(), m_mouseDown.end(), [](bool b) { return b; });
}

float InputService::GetAxis(const std::string& name) const {
    if (name == "Horizontal") return m_horizontal.value;
    if (name == "Vertical") return m_vertical.value;
    return GetAxisRaw(name);
}

float InputService::GetAxisRaw(const std::string& name) const {
    if (name == "Horizontal") return KeyAxis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    if (name == "Vertical") return KeyAxis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    // A motion of 25 pixels gives 2.5, whatever the frame time.
    if (name == "Mouse X") return m_mouseDelta.x * kMouseAxisScale;
    if (name == "Mouse Y") return m_mouseDelta.y * kMouseAxisScale;
    if (name == "Mouse ScrollWheel") return m_scrollDelta.y * kMouseAxisScale;
    Log::Error("Input Axis " + name + " is not setup.");
    return 0.0f;
}

}  // namespace eng
