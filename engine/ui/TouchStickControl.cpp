/*
 * Turns the held finger's position into a stick value of length 0 to 1, sends it to the input
 * service and draws a ring with a knob at that value. m_value links the touch hooks to the
 * drawing.
 */
#include "engine/ui/TouchStickControl.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/BuiltinSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiElement.h"

namespace eng {

TouchStickControl::TouchStickControl() { color = Color(1, 1, 1, 0.6f); }

void TouchStickControl::VisitFields(FieldVisitor& f) {
    Graphic::VisitFields(f);
    f("deadZone", deadZone);
    f("knobSize", knobSize);
}

void TouchStickControl::OnTouchBegan(Vector2) {}

void TouchStickControl::OnTouchHeld(Vector2 screenPosition) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Vector3 local = transform().InverseTransformPoint({screenPosition.x, screenPosition.y, 0});
    Rect r = rt->rect();
    // Half the shorter side is full deflection; the floor avoids dividing by zero.
    float radius = std::max(1e-3f, std::min(r.width, r.height) * 0.5f);
    Vector2 offset = (Vector2(local.x, local.y) - r.center()) / radius;
    offset = Vector2::ClampMagnitude(offset, 1.0f);
    // The rest of the range is not rescaled: with a dead zone of 0.2, 0.1 gives 0 and 0.3 stays
    // 0.3.
    m_value = offset.magnitude() < deadZone ? Vector2::zero() : offset;
    Input::Service().SetVirtualStick(m_value);
}

void TouchStickControl::OnTouchEnded() {
    m_value = Vector2::zero();
    // Sends the zero at once, since no further OnTouchHeld follows to replace the last value.
    Input::Service().SetVirtualStick(m_value);
}

void TouchStickControl::PopulateMesh(UiDrawList& list, const UiElement& element) const {
    if (!Shown()) return;
    Rect r = element.rectTransform->rect();
    Color tint = DrawColor(element);
    const Rect wholeTexture(0, 0, 1, 1);
    AddLocalQuad(list, element, BuiltinSprites::Ring(), r, wholeTexture, tint);
    float radius = std::min(r.width, r.height) * 0.5f;
    // The travel is shortened so the knob stays inside the ring: with radius 100 and knobSize 0.4
    // its centre moves 60 and its own radius is 40.
    Vector2 knobCentre = r.center() + m_value * radius * (1.0f - knobSize);
    float k = std::min(r.width, r.height) * knobSize;
    Color knob = tint;
    knob.a = std::min(1.0f, tint.a * (held() ? 1.4f : 1.0f));
    AddLocalQuad(list, element, BuiltinSprites::Disc(), Rect(knobCentre.x - k * 0.5f, knobCentre.y - k * 0.5f, k, k),
                 wholeTexture, knob);
}

}  // namespace eng
