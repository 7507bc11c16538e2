#pragma once
// A camera renders the scene from its transform. The one tagged "MainCamera" is Camera::main().
// Post effects (Bloom, Antialiasing, ColorCorrectionCurves) are components beside it that the
// renderer honours while they are enabled.
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace eng {

class Camera : public Behaviour {
    PAW_COMPONENT(Camera)
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    bool orthographic = false;
    float orthographicSize = 5;

    void VisitFields(FieldVisitor& f) override;

    // The enabled camera on the first active object tagged "MainCamera"; nullptr when none.
    static Camera* main();
};

}  // namespace eng
