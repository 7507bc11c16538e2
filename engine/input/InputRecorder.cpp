/*
 * Turns the events it hears one at a time into an input script, folding runs of moves as they
 * arrive.
 */
#include "engine/input/InputRecorder.h"

#include "engine/platform/Screen.h"

namespace eng {
namespace {

bool Coalesces(InputEventType type) {
    return type == InputEventType::MouseMove || type == InputEventType::TouchMove || type == InputEventType::GamepadStick;
}

}  // namespace

void InputRecorder::Hear(const InputEvent& event, int64_t frame) {
    const int at = static_cast<int>(frame);
    if (Coalesces(event.type) && !m_script.events.empty()) {
        InputScriptEvent& last = m_script.events.back();
        // Only the newest entry is compared, so a button press between two moves keeps both and
        // their order.
        if (last.frame == at && last.event.type == event.type && last.event.code == event.code) {
            last.event.value = event.value;
            return;
        }
    }
    m_script.Add(at, event);
}

InputScript InputRecorder::script() const {
    InputScript out = m_script;
    // With no known screen size the field stays empty, and replay then does no scaling.
    if (Screen::width() > 0 && Screen::height() > 0)
        out.screen = Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    return out;
}

bool InputRecorder::Save(const std::string& path, std::string& error) const { return script().Save(path, error); }

}  // namespace eng
