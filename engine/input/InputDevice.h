#pragma once
// The game's stick-and-buttons device: a left stick and three action buttons. The keyboard
// (arrows or WASD, Space/J/K) and the on-screen controls both feed the same device.
#include "engine/input/InputControl.h"
#include "engine/input/TwoAxisInputControl.h"

namespace eng {

class InputDevice {
public:
    TwoAxisInputControl LeftStick;
    InputControl Action1;
    InputControl Action2;
    InputControl Action3;

    // Action button 1..3; anything else reads as a button that is never pressed.
    const InputControl& Action(int number) const;
};

}  // namespace eng
