#pragma once
// Replays an input script into an InputService: at the start of each frame, before the frame
// samples, every event due by that frame is pushed as if a device had reported it, so a replay
// goes through exactly the path live input takes.
//
// Named targets: input knows no scene layout, so the program (or a test) gives the player a
// target locator that answers an object path with its screen point in pixels. An event whose
// target cannot be found is skipped with a warning naming the frame and the object. Pixel
// positions of a script taken on another screen size are scaled to the current screen.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/input/InputScript.h"
#include "engine/math/Vector2.h"

namespace eng {

class InputService;

class InputScriptPlayer {
public:
    using TargetLocator = std::function<std::optional<Vector2>(const std::string& objectPath)>;

    explicit InputScriptPlayer(InputScript script) : m_script(std::move(script)) {}

    void SetTargetLocator(TargetLocator locator) { m_locator = std::move(locator); }
    // Pushes every event due by this frame.
    void Feed(InputService& input, int64_t frame);

    bool finished() const { return m_next >= m_script.events.size(); }
    int lastFrame() const { return m_script.lastFrame(); }
    int skipped() const { return m_skipped; }
    const InputScript& script() const { return m_script; }

private:
    std::optional<InputEvent> Resolve(const InputScriptEvent& scripted);

    InputScript m_script;
    TargetLocator m_locator;
    size_t m_next = 0;
    int m_skipped = 0;
};

}  // namespace eng
