/*
 * Forwards each query to the InputService of the current App and keeps no state of its own. The
 * service is looked up anew on every call, so after a change of App the same calls read the new
 * App's input.
 */
#include "engine/input/Input.h"

#include "engine/core/ServiceRegistry.h"
#include "engine/input/InputService.h"

namespace eng {

// Get makes the service if none exists yet, so the first query may create it; without a running
// App, Current ends the process.
InputService& Input::Service() { return ServiceRegistry::Current().Get<InputService>(); }

int Input::touchCount() { return Service().touchCount(); }
Touch Input::GetTouch(int index) { return Service().GetTouch(index); }
bool Input::GetMouseButton(int button) { return Service().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return Service().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return Service().GetMouseButtonUp(button); }
Vector3 Input::mousePosition() {
    Vector2 p = Service().mousePosition();
    // Widened to three components for code that takes a 3D point: (320, 240) becomes (320, 240,
    // 0).
    return {p.x, p.y, 0.0f};
}
Vector2 Input::mouseScrollDelta() { return Service().mouseScrollDelta(); }
std::string Input::inputString() { return Service().inputString(); }
bool Input::GetKey(KeyCode key) { return Service().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return Service().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return Service().GetKeyUp(key); }
bool Input::anyKey() { return Service().anyKey(); }
bool Input::anyKeyDown() { return Service().anyKeyDown(); }
float Input::GetAxis(const std::string& axisName) { return Service().GetAxis(axisName); }
float Input::GetAxisRaw(const std::string& axisName) { return Service().GetAxisRaw(axisName); }

}  // namespace eng
