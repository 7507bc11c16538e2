#pragma once
// The on-screen controls as a whole (stick and action buttons): enabled or disabled together.
// Disabled controls are neither drawn nor touchable and let go of the stick and buttons.
namespace eng {

class TouchManager {
public:
    static bool ControlsEnabled();
    static void ControlsEnabled(bool enabled);
};

}  // namespace eng
