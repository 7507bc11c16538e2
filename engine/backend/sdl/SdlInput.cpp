#include "engine/backend/sdl/SdlInput.h"

#include <SDL2/SDL.h>

#include "engine/input/InputService.h"

namespace eng {

void SdlInput::SetWindowSize(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // Sizes below 1 are raised to 1, because the window size is a divisor in ToScreenX and
    // ToScreenY.
    m_windowWidth = windowWidth > 0 ? windowWidth : 1;
    m_windowHeight = windowHeight > 0 ? windowHeight : 1;
    m_drawableWidth = drawableWidth > 0 ? drawableWidth : 1;
    m_drawableHeight = drawableHeight > 0 ? drawableHeight : 1;
}

float SdlInput::ToScreenX(float x) const { return x * static_cast<float>(m_drawableWidth) / static_cast<float>(m_windowWidth); }

float SdlInput::ToScreenY(float y) const {
    // Flips y before scaling: with a window 960 points high and 1920 drawable pixels, y = 0 gives
    // 1920 and y = 960 gives 0.
    return (static_cast<float>(m_windowHeight) - y) * static_cast<float>(m_drawableHeight) / static_cast<float>(m_windowHeight);
}

int SdlInput::FingerId(int64_t sdlFinger, bool create) {
    auto it = m_fingers.find(sdlFinger);
    if (it != m_fingers.end()) return it->second;
    // A motion or lift of a finger whose press was not seen gets no id, and Handle drops it.
    if (!create) return -1;
    // Ids are reused: with 0 and 1 held, lifting 0 lets the next finger take 0 while the other
    // keeps 1.
    auto used = [&](int candidate) {
        for (const auto& [finger, id] : m_fingers)
            if (id == candidate) return true;
        return false;
    };
    int id = 0;  // the lowest id no finger holds
    while (used(id)) ++id;
    m_fingers[sdlFinger] = id;
    return id;
}

KeyCode SdlInput::MapKey(int32_t k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_AC_BACK: return KeyCode::Escape;  // the phone's back key
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

void SdlInput::SyncCursorLock() {
    const bool wanted = m_input.cursorLocked();
    if (wanted == m_relative) return;
    if (SDL_SetRelativeMouseMode(wanted ? SDL_TRUE : SDL_FALSE) != 0) {
        m_input.cursorLocked(m_relative);  // the system refused: the flag says what holds
        return;
    }
    m_relative = wanted;
}

bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return true;
            KeyCode key = MapKey(e.key.keysym.sym);
            if (key == KeyCode::None) return true;
            if (e.type == SDL_KEYDOWN)
                m_input.KeyDown(key);
            else
                m_input.KeyUp(key);
            return true;
        }
        case SDL_TEXTINPUT:
            m_input.TypeText(e.text.text);
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;  // SDL's copy of a touch
            if (m_relative) {
                m_pointerX += ToScreenX(static_cast<float>(e.motion.xrel));
                m_pointerY += ToScreenY(0) - ToScreenY(static_cast<float>(e.motion.yrel));  // y grows upwards
            } else {
                m_pointerX = ToScreenX(static_cast<float>(e.motion.x));
                m_pointerY = ToScreenY(static_cast<float>(e.motion.y));
            }
            m_input.MouseMove({m_pointerX, m_pointerY});
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
            if (button < 0) return true;
            Vector2 p(ToScreenX(static_cast<float>(e.button.x)), ToScreenY(static_cast<float>(e.button.y)));
            if (e.type == SDL_MOUSEBUTTONDOWN)
                m_input.MouseButtonDown(button, p);
            else
                m_input.MouseButtonUp(button, p);
            return true;
        }
        case SDL_MOUSEWHEEL:
            m_input.MouseScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            Vector2 p(e.tfinger.x * static_cast<float>(m_drawableWidth), (1.0f - e.tfinger.y) * static_cast<float>(m_drawableHeight));
            int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return true;
            if (e.type == SDL_FINGERDOWN) {
                m_input.TouchDown(id, p);
            } else if (e.type == SDL_FINGERMOTION) {
                m_input.TouchMove(id, p);
            } else {
                m_input.TouchUp(id, p);
                m_fingers.erase(e.tfinger.fingerId);
            }
            return true;
        }
        default: return false;
    }
}

}  // namespace eng
