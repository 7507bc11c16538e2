#include "game/menus/PanelFit.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace cat {

void PanelFit::VisitFields(eng::FieldVisitor& f) { f("Margin", Margin); }

void PanelFit::Fit() {
    auto* rect = GetComponent<eng::RectTransform>();
    eng::Transform* parent = transform().parent();
    auto* parentRect = parent ? parent->gameObject().GetComponent<eng::RectTransform>() : nullptr;
    if (!rect || !parentRect) return;
    const eng::Rect room = parentRect->rect();
    const eng::Rect own = rect->RectIn(room);
    if (own.width <= 0 || own.height <= 0) return;
    float k = std::min({1.0f, (room.width - 2 * Margin) / own.width, (room.height - 2 * Margin) / own.height});
    k = std::max(k, 0.05f);
    transform().localScale({k, k, 1});
}

}  // namespace cat
