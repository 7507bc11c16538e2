#pragma once

namespace eng {

// Registers CameraTargetGroup, VirtualCamera and MixingCamera for scene and template files.
void RegisterCameraComponents();

}  // namespace eng
