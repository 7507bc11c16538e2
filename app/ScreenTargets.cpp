/*
 * Turns an object path into a screen point by one of two routes. A RectTransform is laid out and
 * its corners are used as they are, with no camera involved; anything else gets a world centre
 * that the main camera projects. An unknown path, a missing camera or a point not in front of it
 * gives nullopt.
 */
#include "app/ScreenTargets.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace app {
namespace {

std::optional<eng::Vector2> RectCentre(const eng::RectTransform& rect) {
    eng::UiLayout::LayoutAll();  // the element's place as this frame will draw it
    eng::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal, so their midpoint is the centre: (100, 50) and (300, 150) give
    // (200, 100).
    eng::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    return eng::Vector2(centre.x, centre.y);
}

eng::Vector3 WorldCentre(const eng::GameObject& object) {
    for (auto* collider : object.GetComponents<eng::Collider>())
        if (collider->enabled()) return collider->bounds().center;
    if (auto* renderer = object.GetComponent<eng::Renderer>()) return renderer->bounds().center;
    return object.transform().position();
}

}  // namespace

std::optional<eng::Vector2> ScreenTargets::Locate(const std::string& objectPath) {
    eng::GameObject* object = eng::GameObject::Find(objectPath);
    if (!object) return std::nullopt;
    if (auto* rect = object->GetComponent<eng::RectTransform>()) return RectCentre(*rect);
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return std::nullopt;
    eng::Vector3 screen = camera->WorldToScreenPoint(WorldCentre(*object));
    if (screen.z <= 0) return std::nullopt;  // behind the camera
    return eng::Vector2(screen.x, screen.y);
}

}  // namespace app
