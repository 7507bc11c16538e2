#pragma once
// The canvases of all loaded scenes as one tree walk, shared by drawing and hit-testing so that
// what a pointer hits is exactly what is drawn. The canvases come from UiService, where they
// register themselves; the walk visits only their trees.
//   - Canvases(): root canvases back to front (sortingOrder, then scene and hierarchy order);
//   - LayoutAll(): places every RectTransform (see RectTransform.h) and keeps the drawn elements;
//   - CollectElements(): every active, enabled graphic back to front, with the alpha and
//     raycast blocking of the CanvasGroups above it and the clip of the masks above it;
//   - Hit(): reads the frame's layout kept by UiService, so it costs a pass over the elements.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/UiElement.h"

namespace eng {

class Canvas;

class UiLayout {
public:
    static std::vector<Canvas*> Canvases();
    static void LayoutAll();
    static std::vector<UiElement> CollectElements();
    // The walks themselves, over the given root canvases (UiService calls these).
    static void LayOut(const std::vector<Canvas*>& canvases);
    static std::vector<UiElement> CollectElements(const std::vector<Canvas*>& canvases);
    // Raycast-target elements under a screen point, front-most first.
    static std::vector<UiElement> Hit(Vector2 screenPoint);
    static Vector2 ScreenSize();
};

}  // namespace eng
