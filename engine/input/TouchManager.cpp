/*
 * Both calls pass straight to the InputService behind Input::Service(); no state is kept here.
 */
#include "engine/input/TouchManager.h"

#include "engine/input/Input.h"
#include "engine/input/InputService.h"

namespace eng {

bool TouchManager::ControlsEnabled() { return Input::Service().touchControlsEnabled(); }

void TouchManager::ControlsEnabled(bool enabled) { Input::Service().touchControlsEnabled(enabled); }

}  // namespace eng
