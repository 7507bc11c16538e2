#pragma once
// An on-screen action button (action 1..3 of the device): pressed while a finger holds it.
#include <cstdint>

#include "engine/ui/TouchControl.h"

namespace eng {

class TouchButtonControl : public TouchControl {
    PAW_COMPONENT(TouchButtonControl)
    TouchButtonControl();

    int32_t action = 1;

    void VisitFields(FieldVisitor& f) override;
    void PopulateMesh(UiDrawList& list, const UiElement& element) const override;
    std::shared_ptr<Texture> mainTexture() const override;

protected:
    void OnTouchBegan(Vector2 screenPosition) override;
    void OnTouchHeld(Vector2) override {}
    void OnTouchEnded() override;
};

}  // namespace eng
