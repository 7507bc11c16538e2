#pragma once
// The pointer's lock: Locked holds the system pointer in the window and hides it, so that mouse
// motion keeps turning "Mouse X" / "Mouse Y" without the pointer reaching the window's edge (the
// desktop backend switches to relative mouse mode). Headless runs only keep the flag.
#include <cstdint>

namespace eng {

enum class CursorLockMode : int32_t { None = 0, Locked = 1 };

class Cursor {
public:
    static CursorLockMode lockState();
    static void lockState(CursorLockMode mode);
};

}  // namespace eng
