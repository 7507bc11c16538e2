#include "engine/input/Cursor.h"

#include "engine/input/Input.h"
#include "engine/input/InputService.h"

namespace eng {

CursorLockMode Cursor::lockState() {
    return Input::Service().cursorLocked() ? CursorLockMode::Locked : CursorLockMode::None;
}

void Cursor::lockState(CursorLockMode mode) { Input::Service().cursorLocked(mode == CursorLockMode::Locked); }

}  // namespace eng
