#pragma once
// A light. The renderer lights "Standard" surfaces with every enabled directional light (the
// first one that casts shadows throws them), up to four enabled point lights (fading to nothing
// at their range; they throw no shadows) and the scene's ambient light.
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace eng {

enum class LightType : int32_t { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows : int32_t { None = 0, Hard = 1, Soft = 2 };

class Light : public Behaviour {
    PAW_COMPONENT(Light)
    LightType type = LightType::Directional;
    Color color{1, 0.957f, 0.839f, 1};
    float intensity = 1.0f;
    float range = 10.0f;
    LightShadows shadows = LightShadows::Soft;
    float shadowStrength = 1.0f;
    int32_t cullingMask = -1;

    void VisitFields(FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
