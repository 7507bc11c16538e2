/*
 * Hands out the device state held by the service behind Input.
 */
#include "engine/input/InputManager.h"

#include "engine/input/Input.h"
#include "engine/input/InputService.h"

namespace eng {

const InputDevice& InputManager::ActiveDevice() { return Input::Service().device(); }

}  // namespace eng
