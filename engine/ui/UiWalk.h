#pragma once
// What one layout walk of the canvases found, kept by UiService between changes: the drawn
// elements back to front, every object the walk visited (in walk order, each with the state the
// walk entered it with, so that a moved subtree can be walked again alone), and the groups and
// masks of the laid-out trees (the inputs of the layout besides the transforms).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/UiElement.h"

namespace eng {

class Canvas;
class CanvasGroup;
class Mask;
class RectMask2D;
class Transform;

// What the groups and masks above an object make of it.
struct UiWalkState {
    Canvas* canvas = nullptr;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;
    Rect clip;
};

// One visited object and where its subtree's elements and visited objects lie.
struct UiWalkNode {
    Transform* transform = nullptr;
    UiWalkState state;
    bool collected = false;  // active in the walk, so its graphics were collected
    uint32_t firstElement = 0, endElement = 0;
    uint32_t endNode = 0;  // one past the last node of its subtree
};

struct UiWalk {
    std::vector<UiElement> elements;
    std::vector<UiWalkNode> nodes;
    std::unordered_map<const Transform*, uint32_t> nodeOf;
    std::vector<const CanvasGroup*> groups;
    std::vector<const Mask*> masks;
    std::vector<const RectMask2D*> rectMasks;

    void Clear() {
        elements.clear();
        nodes.clear();
        nodeOf.clear();
        groups.clear();
        masks.clear();
        rectMasks.clear();
    }
};

}  // namespace eng
