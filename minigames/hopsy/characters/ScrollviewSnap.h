#pragma once
// Snaps the character list to an entry when a drag ends: the content slides (linearly, over
// snapTime) so that the entry nearest the viewport's start lies there, then ticks.
#include "engine/scene/Component.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollRect.h"

namespace Tidewell {

class ScrollviewSnap : public eng::Behaviour, public eng::IBeginDragHandler, public eng::IEndDragHandler {
    PAW_COMPONENT(ScrollviewSnap)
    float snapTime = 0.2f;
    eng::Ref<eng::ScrollRect> scrollRect;
    eng::Ref<eng::GridLayoutGroup> contentGridLayoutGroup;

    void VisitFields(eng::FieldVisitor& f) override;
    void OnBeginDrag(eng::PointerEventData& eventData) override;
    void OnEndDrag(eng::PointerEventData& eventData) override;

    // The entry a content offset x snaps to, of `entries` entries `step` apart.
    static int SnapIndex(float x, float step, int entries);
    // Slides the content to entry k.
    void SnapTo(int k);

private:
    eng::Co CRSnap(eng::Vector2 target);
    eng::CoHandle snapCoroutine;
};

}  // namespace Tidewell
