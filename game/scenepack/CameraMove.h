#pragma once
// A free-flying camera for looking round a scene. The mouse turns it while the pointer is locked
// in the window (locked at start; End locks and frees it) or while a button is held; the
// "Vertical" and "Horizontal" axes fly it along its own axes (Shift faster, Control slower), Q and
// E climb and sink.
#include "engine/scene/Component.h"

namespace cat::scenepack {

class CameraMove : public eng::Behaviour {
    PAW_COMPONENT(CameraMove)
    static constexpr float kPitchLimit = 90;

    float cameraSensitivity = 90;
    float climbSpeed = 4;
    float normalMoveSpeed = 10;
    float slowMoveFactor = 0.25f;
    float fastMoveFactor = 3;
    float rotationX = 0;  // yaw, degrees
    float rotationY = 0;  // pitch, degrees (up is positive)

    void VisitFields(eng::FieldVisitor& f) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Turn(float deltaTime);
    void Fly(float deltaTime);
};

}  // namespace cat::scenepack
