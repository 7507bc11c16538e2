#pragma once
// SDL game controllers as the game's stick-and-buttons device: the left stick (with a dead zone)
// and the d-pad drive the stick, A / B / X drive action buttons 1 / 2 / 3. Controllers are
// opened when they are plugged in (also those present at start) and closed when pulled out; a
// controller that goes lets go of what it held. With several, their sticks add up and a button
// counts as held while any controller holds it. Only changes are reported to the InputService.
#include <array>
#include <cstdint>
#include <map>

#include "engine/math/Vector2.h"

union SDL_Event;
struct _SDL_GameController;

namespace eng {

class InputService;

class SdlGamepads {
public:
    static constexpr float kDeadZone = 0.2f;  // of the stick's full travel

    explicit SdlGamepads(InputService& input) : m_input(input) {}
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // True when the event was a game-controller event.
    bool Handle(const SDL_Event& event);
    // After the input service let go of everything (the app paused): report what is held now.
    void Resync();
    int connected() const { return static_cast<int>(m_pads.size()); }

    // A raw axis pair (-32768..32767, y down) as a stick value: nothing inside the dead zone,
    // then rising smoothly to 1 at full travel; y up.
    static Vector2 StickValue(int16_t rawX, int16_t rawY);

private:
    struct Pad {
        _SDL_GameController* controller = nullptr;
        int16_t axisX = 0, axisY = 0;
        bool up = false, down = false, left = false, right = false;
        std::array<bool, 3> actions{};
    };

    void Open(int deviceIndex);
    void Close(int32_t instanceId);
    void Report();

    InputService& m_input;
    std::map<int32_t, Pad> m_pads;  // by SDL joystick instance id
    Vector2 m_reportedStick;
    std::array<bool, 3> m_reportedActions{};
};

}  // namespace eng
