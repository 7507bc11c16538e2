#include "engine/input/InputScriptPlayer.h"

#include "engine/core/Log.h"
#include "engine/input/InputService.h"
#include "engine/platform/Screen.h"

namespace eng {

void InputScriptPlayer::Feed(InputService& input, int64_t frame) {
    while (m_next < m_script.events.size() && m_script.events[m_next].frame <= frame) {
        const InputScriptEvent& scripted = m_script.events[m_next++];
        if (!scripted.typed.empty()) {
            input.TypeText(scripted.typed);
            continue;
        }
        if (auto event = Resolve(scripted)) {
            input.Push(*event);
        } else {
            ++m_skipped;
        }
    }
}

std::optional<InputEvent> InputScriptPlayer::Resolve(const InputScriptEvent& scripted) {
    InputEvent e = scripted.event;
    if (!e.HasPosition()) return e;
    if (!scripted.target.empty()) {
        std::optional<Vector2> point = m_locator ? m_locator(scripted.target) : std::nullopt;
        if (!point) {
            Log::Warning("input script: frame " + std::to_string(scripted.frame) + ": no object \"" + scripted.target +
                         "\" on screen to aim at; event skipped");
            return std::nullopt;
        }
        e.value = *point;
        return e;
    }
    // A script 800 wide played on a screen 1600 wide turns x 100 into 200. Without either size
    // pixels pass unchanged.
    if (m_script.screen && Screen::width() > 0 && Screen::height() > 0) {
        e.value.x *= static_cast<float>(Screen::width()) / m_script.screen->x;
        e.value.y *= static_cast<float>(Screen::height()) / m_script.screen->y;
    }
    return e;
}

}  // namespace eng
