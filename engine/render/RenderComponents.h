#pragma once
namespace eng {
// Makes the render module's components known to scene files (called once by the program).
void RegisterRenderComponents();
}  // namespace eng
