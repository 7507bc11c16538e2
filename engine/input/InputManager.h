#pragma once
// Facade of the stick-and-buttons device:
//     const InputDevice& device = InputManager::ActiveDevice();
//     if (device.Action1.WasPressed) Jump(1);
#include "engine/input/InputDevice.h"

namespace eng {

class InputManager {
public:
    static const InputDevice& ActiveDevice();
};

}  // namespace eng
