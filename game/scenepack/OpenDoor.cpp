#include "game/scenepack/OpenDoor.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace cat::scenepack {

void OpenDoor::VisitFields(eng::FieldVisitor& f) {
    f("door", door);
    f("smooth", smooth);
    f("DoorOpenAngle", DoorOpenAngle);
    f("open", open);
    f("defaultRot", defaultRot);
    f("openRot", openRot);
}

void OpenDoor::Start() {
    if (!door) door = &transform();
    defaultRot = door->localEulerAngles();
    openRot = defaultRot + eng::Vector3{0, DoorOpenAngle, 0};
}

void OpenDoor::Update() {
    if (!door) return;
    const eng::Quaternion target = eng::Quaternion::Euler(open ? openRot : defaultRot);
    door->localRotation(eng::Quaternion::Slerp(door->localRotation(), target, eng::Time::deltaTime() * smooth));
}

void OpenDoor::OnTriggerEnter(eng::Collider& other) {
    if (other.CompareTag("Animal")) open = true;
}

void OpenDoor::OnTriggerExit(eng::Collider& other) {
    if (other.CompareTag("Animal")) open = false;
}

}  // namespace cat::scenepack
