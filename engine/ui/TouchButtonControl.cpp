/*
 * Presses a virtual input button while a finger holds the graphic. TouchControl tracks the finger
 * and calls the two touch hooks, which set and clear the button numbered by action; that number
 * must not change during a hold, as both hooks read it.
 */
#include "engine/ui/TouchButtonControl.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/ui/BuiltinSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElement.h"

namespace eng {

TouchButtonControl::TouchButtonControl() { color = Color(1, 1, 1, 0.5f); }

void TouchButtonControl::VisitFields(FieldVisitor& f) {
    Graphic::VisitFields(f);
    f("action", action);
}

std::shared_ptr<Texture> TouchButtonControl::mainTexture() const { return BuiltinSprites::Disc(); }

void TouchButtonControl::OnTouchBegan(Vector2) { Input::Service().SetVirtualButton(action, true); }

void TouchButtonControl::OnTouchEnded() { Input::Service().SetVirtualButton(action, false); }

void TouchButtonControl::PopulateMesh(UiDrawList& list, const UiElement& element) const {
    if (!Shown()) return;
    Color tint = DrawColor(element);
    // Brighter while held: the default alpha of 0.5 becomes 0.8.
    if (held()) tint.a = std::min(1.0f, tint.a * 1.6f);
    AddLocalQuad(list, element, element.rectTransform->rect(), Rect(0, 0, 1, 1), tint);
}

}  // namespace eng
