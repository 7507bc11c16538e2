/*
 * Turns a released tap on a scene object into a store offer. Update filters the release,
 * PointerIsOverThis casts a ray from the main camera through the pointer, and
 * OnPointerReleasedOver hands GameLink to the main menu.
 */
#include "game/menus/ShowNativeApp.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "game/menus/UIOutDoor.h"
#include "game/startup/PlayerPrefsKey.h"

namespace cat {

namespace {
// Objects farther than this along the ray cannot be tapped.
constexpr float kRayLength = 800;
}  // namespace

void ShowNativeApp::Update() {
    if (!eng::Input::GetMouseButtonUp(0)) return;
    // The menu test comes first, so a tap on the interface never costs a raycast.
    if (PlayerPrefsKey::IsMouseOverUGUI() || !PointerIsOverThis()) return;
    OnPointerReleasedOver();
}

bool ShowNativeApp::PointerIsOverThis() const {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return false;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(camera->ScreenPointToRay(eng::Input::mousePosition()), hit, kRayLength)) return false;
    // Compares object identity: the collider that was hit must belong to this very object.
    return hit.collider && &hit.collider->gameObject() == &gameObject();
}

void ShowNativeApp::OnPointerReleasedOver() {
    UIOutDoor* menu = UIOutDoor::instance.get();
    if (!menu || menu->IsAnyPanelOpen()) return;
    // Set before the panel opens, because the panel's DownLoad button opens whatever CurrentLink
    // holds.
    menu->CurrentLink = GameLink;
    menu->ShowDownLoad();
}

}  // namespace cat
