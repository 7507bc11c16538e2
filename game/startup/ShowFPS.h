#pragma once
// A frame-rate counter drawn in the corner, measured over half-second intervals of real time.
#include <cstdint>

#include "engine/scene/Component.h"

namespace cat {

class ShowFPS : public eng::Behaviour {
    PAW_COMPONENT(ShowFPS)
    float f_UpdateInterval = 0.5f;
    float f_LastInterval = 0;
    int32_t i_Frames = 0;
    float f_Fps = 0;

    void VisitFields(eng::FieldVisitor& f) override { f("f_UpdateInterval", f_UpdateInterval); }

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;
};

}  // namespace cat
