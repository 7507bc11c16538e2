#pragma once
// A door leaf that swings open while the cat stands in the trigger and closes when it leaves,
// easing towards its open or closed angles every frame.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace cat::scenepack {

class OpenDoor : public eng::Behaviour {
    PAW_COMPONENT(OpenDoor)
    eng::Ref<eng::Transform> door;
    float smooth = 15;
    float DoorOpenAngle = 90;
    bool open = false;
    eng::Vector3 defaultRot;
    eng::Vector3 openRot;

    void VisitFields(eng::FieldVisitor& f) override;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
};

}  // namespace cat::scenepack
