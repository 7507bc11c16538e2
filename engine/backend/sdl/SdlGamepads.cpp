/*
 * Keeps the latest raw state of each open controller and turns it into one combined stick and
 * three buttons. Handle stores what an event says in the matching Pad, then Report recomputes the
 * total over all pads and sends only what differs from the last report. Open and Close change
 * which pads take part, and Resync clears the remembered report so that held input is sent again.
 */
#include "engine/backend/sdl/SdlGamepads.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/input/InputService.h"

namespace eng {
namespace {

// Action button 1..3 of a controller button, 0 for the others.
int ActionOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return 1;
        case SDL_CONTROLLER_BUTTON_B: return 2;
        case SDL_CONTROLLER_BUTTON_X: return 3;
        default: return 0;
    }
}

// Dividing by 32767 takes the lowest raw value, -32768, slightly past -1, so the result is clamped
// there.
float Unit(int16_t raw) { return std::max(-1.0f, static_cast<float>(raw) / 32767.0f); }

}  // namespace

SdlGamepads::~SdlGamepads() {
    for (auto& [id, pad] : m_pads)
        if (pad.controller) SDL_GameControllerClose(pad.controller);
}

Vector2 SdlGamepads::StickValue(int16_t rawX, int16_t rawY) {
    Vector2 v(Unit(rawX), -Unit(rawY));
    float length = v.magnitude();
    if (length <= kDeadZone) return Vector2::zero();
    // Measures travel from the edge of the dead zone, so the value starts at 0 there instead of
    // jumping to 0.2: a length of 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5. The cap covers corners,
    // where the length can exceed 1.
    float scaled = std::min(1.0f, (length - kDeadZone) / (1.0f - kDeadZone));
    return v * (scaled / length);
}

bool SdlGamepads::Handle(const SDL_Event& e) {
    switch (e.type) {
        // For an added device, which is a device index; for a removed one and for the input events
        // below it is the instance id that keys m_pads.
        case SDL_CONTROLLERDEVICEADDED: Open(e.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: Close(e.cdevice.which); return true;
        case SDL_CONTROLLERAXISMOTION: {
            auto it = m_pads.find(e.caxis.which);
            if (it == m_pads.end()) return true;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) it->second.axisX = e.caxis.value;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) it->second.axisY = e.caxis.value;
            Report();
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            auto it = m_pads.find(e.cbutton.which);
            if (it == m_pads.end()) return true;
            Pad& pad = it->second;
            bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_DPAD_UP: pad.up = down; break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN: pad.down = down; break;
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT: pad.left = down; break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: pad.right = down; break;
                default:
                    if (int action = ActionOf(e.cbutton.button)) pad.actions[static_cast<size_t>(action - 1)] = down;
                    break;
            }
            Report();
            return true;
        }
        default: return false;
    }
}

void SdlGamepads::Open(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(std::string("cannot open game controller: ") + SDL_GetError());
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (m_pads.count(id)) {  // already open (reported twice at start)
        // SDL counts opens of the same controller, so this gives back only the extra one and the
        // stored handle stays valid.
        SDL_GameControllerClose(controller);
        return;
    }
    m_pads[id].controller = controller;
    const char* name = SDL_GameControllerName(controller);
    Log::Info(std::string("game controller connected: ") + (name ? name : "unnamed"));
}

void SdlGamepads::Close(int32_t instanceId) {
    auto it = m_pads.find(instanceId);
    if (it == m_pads.end()) return;
    if (it->second.controller) SDL_GameControllerClose(it->second.controller);
    // Erased before Report, so the pad no longer counts and whatever it alone held is released.
    m_pads.erase(it);
    Log::Info("game controller disconnected");
    Report();
}

void SdlGamepads::Resync() {
    // With the remembered state set to released, Report sends only what is held now and no
    // releases.
    m_reportedStick = Vector2::zero();
    m_reportedActions = {};
    Report();
}

void SdlGamepads::Report() {
    Vector2 stick;
    std::array<bool, 3> actions{};
    for (const auto& [id, pad] : m_pads) {
        stick += StickValue(pad.axisX, pad.axisY);
        stick += Vector2(static_cast<float>(pad.right) - static_cast<float>(pad.left),
                         static_cast<float>(pad.up) - static_cast<float>(pad.down));
        for (size_t a = 0; a < actions.size(); ++a) actions[a] = actions[a] || pad.actions[a];
    }
    // Up and right on the d-pad give (1, 1), which is cut to about (0.71, 0.71); two controllers
    // pushing the same way are held to full tilt as well.
    stick = Vector2::ClampMagnitude(stick, 1.0f);
    if (stick != m_reportedStick) {
        m_reportedStick = stick;
        m_input.SetGamepadStick(stick);
    }
    for (size_t a = 0; a < actions.size(); ++a) {
        if (actions[a] == m_reportedActions[a]) continue;
        m_reportedActions[a] = actions[a];
        m_input.SetGamepadButton(static_cast<int>(a) + 1, actions[a]);
    }
}

}  // namespace eng
