#include "game/scenepack/Billboard.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cat::scenepack {

void Billboard::LateUpdate() {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    const eng::Quaternion view = camera->transform().rotation();
    transform().LookAt(transform().position() + view * eng::Vector3::forward(), view * eng::Vector3::up());
}

}  // namespace cat::scenepack
