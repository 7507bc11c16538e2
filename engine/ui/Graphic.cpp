#include "engine/ui/Graphic.h"

#include "engine/scene/Transform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiService.h"

namespace eng {

void Graphic::VisitFields(FieldVisitor& f) {
    f("color", color);
    f("raycastTarget", raycastTarget);
}

void Graphic::OnEnable() {
    if (UiService* ui = UiService::Find()) ui->InputsChanged();
}

void Graphic::OnDisable() {
    if (UiService* ui = UiService::Find()) ui->InputsChanged();
}

void Graphic::PopulateMesh(UiDrawList&, const UiElement&) const {}

Color Graphic::DrawColor(const UiElement& element) const {
    Color c = color * stateTint;
    // Fades on top of the colour's own alpha: 0.5 on an element at 0.5 draws at 0.25.
    c.a *= element.alpha;
    return c;
}

void Graphic::AddLocalQuad(UiDrawList& list, const UiElement& element, const Rect& r, const Rect& uv,
                           const Color& tint) const {
    AddLocalQuad(list, element, mainTexture(), r, uv, tint);
}

void Graphic::AddLocalQuad(UiDrawList& list, const UiElement& element, const std::shared_ptr<Texture>& texture,
                           const Rect& r, const Rect& uv, const Color& tint) {
    // Corners run round the rectangle from its minimum corner, and each is mapped by itself, so a
    // rotated element keeps its shape instead of becoming an upright box.
    Vector2 corners[4] = {element.ToScreen(r.xMin(), r.yMin()), element.ToScreen(r.xMin(), r.yMax()),
                          element.ToScreen(r.xMax(), r.yMax()), element.ToScreen(r.xMax(), r.yMin())};
    list.AddQuad(texture, element.clipped, element.clipRect, corners, uv, tint);
}

}  // namespace eng
