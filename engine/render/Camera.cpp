#include "engine/render/Camera.h"

#include "engine/scene/GameObject.h"

namespace eng {

void Camera::VisitFields(FieldVisitor& f) {
    f("fieldOfView", fieldOfView);
    f("nearClipPlane", nearClipPlane);
    f("farClipPlane", farClipPlane);
    f("depth", depth);
    f("backgroundColor", backgroundColor);
    f("orthographic", orthographic);
    f("orthographicSize", orthographicSize);
}

Camera* Camera::main() {
    for (GameObject* go : GameObject::FindGameObjectsWithTag("MainCamera"))
        for (Camera* camera : go->GetComponents<Camera>())
            if (camera->enabled()) return camera;
    return nullptr;
}

}  // namespace eng
