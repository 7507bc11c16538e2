#pragma once
// Keeps the user interface laid out. Canvases register themselves when enabled, so finding the
// UI never walks the plain objects of a scene. Each frame the canvases are laid out once at the
// start (so Start and Update read laid-out transforms) and again before drawing, where an
// element whose inputs did not change keeps its place without work (RectTransform::ApplyLayout).
// The drawn elements of that layout are kept until the frame ends, and hit-tests (the
// pointer-over-UI test, raycasts, the event system) read them instead of laying out again;
// outside a frame they are collected afresh on first use.
#include <cstdint>
#include <vector>

#include "engine/core/AppService.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiElement.h"

namespace eng {

class Canvas;
class Selectable;

class UiService : public AppService {
public:
    void OnFrameBegin() override;
    void OnRender() override;
    void OnFrameEnd() override;

    // Canvases enabled in any loaded scene, in the order they were enabled.
    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    // Root canvases (active, enabled, no canvas above) back to front: sortingOrder, then
    // scene and hierarchy order.
    std::vector<Canvas*> RootCanvases();

    // Places every element of every root canvas and collects the drawn elements anew.
    const std::vector<UiElement>& LayOut();
    // The layout before drawing (the frame builder's); the service's own render-stage pass
    // is skipped when a renderer already made it this frame.
    const std::vector<UiElement>& LayOutForDrawing();
    // The drawn elements of the current layout, back to front; laid out now when there is none.
    const std::vector<UiElement>& Elements();
    // Forgets the kept elements (a graphic came or went); the next hit-test lays out again.
    void DropElements() { m_elementsValid = false; }

    // Controls whose tint follows their state; refreshed before each draw.
    void Register(Selectable* selectable);
    void Unregister(Selectable* selectable);
    void RefreshTints();

    // The App's UI service, or null when no canvas was ever enabled.
    static UiService* Find();

private:
    void SortCanvases();

    std::vector<Ref<Canvas>> m_canvases;
    bool m_orderDirty = false;
    std::vector<UiElement> m_elements;
    bool m_elementsValid = false;
    int64_t m_drawLayoutFrame = -1;
    std::vector<Ref<Selectable>> m_selectables;
};

}  // namespace eng
