#pragma once
// The on-screen stick: a ring with a knob. The held finger's offset from the ring's centre, as a
// fraction of the ring's radius (length at most 1, below deadZone 0), is the device's left stick.
#include "engine/ui/TouchControl.h"

namespace eng {

class TouchStickControl : public TouchControl {
    PAW_COMPONENT(TouchStickControl)
    TouchStickControl();

    float deadZone = 0.1f;
    float knobSize = 0.45f;  // of the ring's size

    void VisitFields(FieldVisitor& f) override;
    void PopulateMesh(UiDrawList& list, const UiElement& element) const override;
    Vector2 value() const { return m_value; }

protected:
    void OnTouchBegan(Vector2 screenPosition) override;
    void OnTouchHeld(Vector2 screenPosition) override;
    void OnTouchEnded() override;

private:
    Vector2 m_value;
};

}  // namespace eng
