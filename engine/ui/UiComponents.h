#pragma once
namespace eng {
// Makes the user-interface components known to scene files (called once by the program).
void RegisterUiComponents();
}  // namespace eng
