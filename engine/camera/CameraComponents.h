#pragma once

namespace eng {

// Registers CameraTargetGroup and VirtualCamera for scene and template files.
void RegisterCameraComponents();

}  // namespace eng
