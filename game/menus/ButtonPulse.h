#pragma once
// A gentle pulse of a button's size that draws the eye to it while the component is enabled;
// disabling it puts the button back at its own size. Runs on real time, so a paused game still
// pulses.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace cat {

class ButtonPulse : public eng::Behaviour {
    PAW_COMPONENT(ButtonPulse)
    float Amount = 0.08f;     // largest growth, as a share of the size
    float Frequency = 1.25f;  // pulses per second

    void VisitFields(eng::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    eng::Vector3 m_restScale = eng::Vector3::one();
    float m_startTime = 0;
};

}  // namespace cat
