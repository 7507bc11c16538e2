#include "engine/ui/Graphic.h"

#include "engine/scene/Transform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiElement.h"

namespace eng {

void Graphic::VisitFields(FieldVisitor& f) {
    f("color", color);
    f("raycastTarget", raycastTarget);
}

void Graphic::PopulateMesh(UiDrawList&, const UiElement&) const {}

Color Graphic::DrawColor(const UiElement& element) const {
    Color c = color * stateTint;
    c.a *= element.alpha;
    return c;
}

void Graphic::AddLocalQuad(UiDrawList& list, const UiElement& element, const Rect& r, const Rect& uv,
                           const Color& tint) const {
    const Transform& t = transform();
    Vector2 corners[4];
    const Vector3 local[4] = {{r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}};
    for (int i = 0; i < 4; ++i) corners[i] = Vector2(t.TransformPoint(local[i]));
    list.AddQuad(mainTexture(), element.clipped, element.clipRect, corners, uv, tint);
}

}  // namespace eng
