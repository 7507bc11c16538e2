#pragma once
// Turns the sky slowly ("_Rotation" of its material, in degrees) and the sun with it, so the
// light keeps coming from the sky's sun. The angle restarts at exactly 0 once it reaches 360.
//   Start   currentValue from the material (the scene's sky when SkyMaterial is unset)
//   Update  currentValue += speed; the material's "_Rotation"; the sun's local yaw -currentValue
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace cat {

class SkyManager : public eng::Behaviour {
    PAW_COMPONENT(SkyManager)
    std::shared_ptr<eng::Material> SkyMaterial;
    eng::Ref<eng::Transform> LightTrans;  // optional
    float speed = 0.1f;                   // degrees per frame
    float currentValue = 0;
    eng::Vector3 RotLight;

    void VisitFields(eng::FieldVisitor& f) override;
    // One frame's turn (what Update does).
    void Turn();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace cat
