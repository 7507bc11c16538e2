#include "app/playground/NavClickMover.h"

#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"

namespace app {

void NavClickMover::VisitFields(eng::FieldVisitor& f) {
    f("agent", agent);
    f("marker", marker);
    f("sent", sent);
    f("target", target);
}

void NavClickMover::Update() {
    if (!agent || !eng::Input::GetMouseButtonDown(0)) return;
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    eng::RaycastHit hit;
    const int floors = eng::LayerMask::GetMask({"MoveLand"});
    if (!eng::Physics::Raycast(camera->ScreenPointToRay(eng::Input::mousePosition()), hit, 100.0f, floors)) return;
    eng::NavMeshHit onMesh;
    if (!eng::NavMesh::SamplePosition(hit.point, onMesh, 0.75f)) return;
    if (!agent->SetDestination(onMesh.position)) return;
    target = onMesh.position;
    ++sent;
    if (marker) marker->position(onMesh.position + eng::Vector3{0, 0.02f, 0});
}

}  // namespace app
