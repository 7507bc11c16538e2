/*
 * Draws one quad over the laid-out rectangle, tinted by DrawColor; the base class gets the texture
 * itself through mainTexture.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElement.h"

namespace eng {

void RawImage::VisitFields(FieldVisitor& f) {
    Graphic::VisitFields(f);
    f("texture", texture);
    f("uvRect", uvRect);
}

void RawImage::PopulateMesh(UiDrawList& list, const UiElement& element) const {
    AddLocalQuad(list, element, element.rectTransform->rect(), uvRect, DrawColor(element));
}

}  // namespace eng
