#pragma once
// Keeps the user interface laid out. Canvases register themselves when enabled, so finding the
// UI never walks the plain objects of a scene.
//
// The UI is laid out again only after something it depends on changed, and then before anything
// reads it: at the start of the frame (so Start and Update read laid-out transforms), before
// drawing, and at a hit-test (so a tap the frame a panel opens hits it). What counts as a change:
//   - a RectTransform's anchors, pivot, offset or size (its setters say so);
//   - a transform the layout visited moving, changing parent or sibling order, gaining or losing
//     a child or a component, or its object being activated, deactivated or destroyed
//     (Transform's watch);
//   - a graphic or canvas enabled or disabled;
//   - the screen's size, and what each root canvas, CanvasGroup and mask of the laid-out trees
//     was laid out with (few of them, compared each time the layout is read).
// A transform that only moved (a pulsing button) is placed and collected again with what is
// below it; any other change lays the whole UI out. The drawn elements are kept until the next
// change; hit-tests (the pointer-over-UI test, raycasts, the event system) read them.
#include <cstdint>
#include <vector>

#include "engine/core/AppService.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiWalk.h"

namespace eng {

class Behaviour;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class Mask;
class Selectable;
class Transform;

class UiService : public AppService {
public:
    UiService();
    void OnFrameBegin() override;
    void OnRender() override;

    // Canvases enabled in any loaded scene, in the order they were enabled.
    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    // Root canvases (active, enabled, no canvas above) back to front: sortingOrder, then
    // scene and hierarchy order.
    std::vector<Canvas*> RootCanvases();

    // Places every element of every root canvas and collects the drawn elements anew.
    const std::vector<UiElement>& LayOut();
    // The drawn elements of the current layout, back to front; laid out first when something
    // changed since.
    const std::vector<UiElement>& Elements();
    // Something the layout depends on changed; the next read lays the whole UI out again.
    void InputsChanged() {
        if (!m_layingOut) m_upToDate = false;
    }
    // A transform of the UI moved; the next read places and collects its subtree again.
    void TransformMoved(Transform& moved);
    // How many times the whole UI was laid out; a moved subtree placed again alone does not
    // count (for tests and benchmarks).
    uint64_t layoutCount() const { return m_layoutCount; }

    // Controls whose tint follows their state; refreshed before each draw.
    void Register(Selectable* selectable);
    void Unregister(Selectable* selectable);
    void RefreshTints();

    // The App's UI service, or null when no canvas was ever enabled.
    static UiService* Find();

private:
    // What a root canvas, a CanvasGroup or a mask was laid out with.
    struct CanvasInputs {
        Ref<Canvas> canvas;
        int32_t sortingOrder;
        bool overGui;
        const CanvasScaler* scaler;
        int32_t scaleMode, matchMode;
        Vector2 referenceResolution;
        float match;
        Matrix4x4 toScreen;
    };
    struct GroupInputs {
        const CanvasGroup* group;
        float alpha;
        bool enabled, interactable, blocksRaycasts, ignoreParentGroups;
    };
    struct MaskInputs {
        const Behaviour* mask;
        const Mask* graphicMask;  // the same mask when it is a Mask (it may hide its graphic)
        bool enabled, showGraphic;
    };
    void SortCanvases();
    bool InputsMoved() const;
    void TakeInputs(const std::vector<Canvas*>& canvases);
    void LayOutIfChanged();
    void LayOutMoved();

    std::vector<Ref<Canvas>> m_canvases;
    bool m_orderDirty = false;
    UiWalk m_walk;
    bool m_upToDate = false;
    std::vector<Transform*> m_moved;
    bool m_layingOut = false;
    uint64_t m_layoutCount = 0;
    Vector2 m_screen;
    std::vector<CanvasInputs> m_canvasInputs;
    std::vector<GroupInputs> m_groupInputs;
    std::vector<MaskInputs> m_maskInputs;
    std::vector<Ref<Selectable>> m_selectables;
};

}  // namespace eng
