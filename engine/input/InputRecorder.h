#pragma once
// Writes down the device events an InputService hears, each with the frame that applies it, as
// an input script. Several moves of one pointer (or of the gamepad stick) within one frame keep
// only the last, since a frame sees only where the pointer ended up.
#include <cstdint>
#include <string>

#include "engine/input/InputScript.h"

namespace eng {

class InputRecorder {
public:
    void Hear(const InputEvent& event, int64_t frame);
    // The script so far, with the current screen size.
    InputScript script() const;
    bool Save(const std::string& path, std::string& error) const;
    size_t eventCount() const { return m_script.events.size(); }

private:
    InputScript m_script;
};

}  // namespace eng
