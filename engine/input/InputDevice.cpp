/*
 * Maps an action number to its button, with a fallback for other numbers.
 */
#include "engine/input/InputDevice.h"

namespace eng {

const InputControl& InputDevice::Action(int number) const {
    // Static, so the returned reference outlives the call.
    static const InputControl kNeverPressed;
    switch (number) {
        case 1: return Action1;
        case 2: return Action2;
        case 3: return Action3;
        default: return kNeverPressed;
    }
}

}  // namespace eng
