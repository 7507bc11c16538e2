#include "engine/camera/CameraComponents.h"

#include "engine/camera/CameraTargetGroup.h"
#include "engine/camera/MixingCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/ComponentRegistry.h"

namespace eng {

void RegisterCameraComponents() {
    ComponentRegistry::Register<CameraTargetGroup>();
    ComponentRegistry::Register<VirtualCamera>();
    ComponentRegistry::Register<MixingCamera>();
}

}  // namespace eng
