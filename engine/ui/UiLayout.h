#pragma once
// The canvases of all loaded scenes as one tree walk, shared by drawing and hit-testing so that
// what a pointer hits is exactly what is drawn. The canvases come from UiService, where they
// register themselves; the walk visits only their trees.
//   - Canvases(): root canvases back to front (sortingOrder, then scene and hierarchy order);
//   - LayoutAll(): places every RectTransform (see RectTransform.h) and keeps the drawn elements;
//   - Collect(): every active, enabled graphic back to front, with the alpha and raycast
//     blocking of the CanvasGroups above it and the clip of the masks above it (a UiWalk);
//   - Hit(): reads the layout kept by UiService, so it costs a pass over the elements.
// Both walks mark the transforms they visit as watched (Transform::watched), so that UiService
// hears of every change that could move or show what they placed.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/UiElement.h"

namespace eng {

class Canvas;
class Transform;
struct UiWalk;

class UiLayout {
public:
    static std::vector<Canvas*> Canvases();
    static void LayoutAll();
    static std::vector<UiElement> CollectElements();
    // The walks themselves, over the given root canvases (UiService calls these).
    static void LayOut(const std::vector<Canvas*>& canvases);
    // Collects the drawn elements of the given root canvases anew.
    static void Collect(const std::vector<Canvas*>& canvases, UiWalk& walk);
    // After only moved (placement, not hierarchy): places it and what is below it again, and
    // collects its subtree's elements again in place. CollectAgain is false when the subtree no
    // longer has the shape the walk recorded; the whole UI must then be collected again.
    static void LayOutSubtree(Transform& moved);
    static bool CollectAgain(Transform& moved, UiWalk& walk);
    // Raycast-target elements under a screen point, front-most first.
    static std::vector<UiElement> Hit(Vector2 screenPoint);
    static Vector2 ScreenSize();
};

}  // namespace eng
