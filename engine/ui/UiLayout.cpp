#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "engine/ui/UiWalk.h"

namespace eng {
namespace {

void LayoutChildren(Transform& parent, const Rect& parentRect) {
    for (Transform* child : parent.children()) {
        child->watched(true);
        auto* rt = child->gameObject().GetComponent<RectTransform>();
        if (!rt) continue;
        rt->ApplyLayout(parentRect);
        LayoutChildren(*child, rt->rect());
    }
}

// Takes the smallest upright box around the four transformed corners. A 100 by 100 square turned
// by 45 degrees gives a box about 141 on each side.
Rect ScreenBounds(const Matrix4x4& m, const Rect& r) {
    Vector3 c[4] = {m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0}), m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0}),
                    m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0}), m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet give zero size, not a negative one: spans 0 to 10 and 20 to 30
    // yield x0 = 20 and x1 = 10, which is raised to 20.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// The parts of one object the walk cares about, found in one pass over its components.
struct UiParts {
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    bool masks = false;
    bool hidesMaskGraphic = false;
    Graphic* graphics[4] = {};
    int graphicCount = 0;
};

UiParts FindParts(const GameObject& go, UiWalk& walk) {
    UiParts parts;
    parts.rect = go.GetComponent<RectTransform>();
    for (CanvasGroup* group : go.ComponentsOfType<CanvasGroup>()) {
        if (group->enabled()) parts.group = group;
        walk.groups.push_back(group);
    }
    for (Mask* mask : go.ComponentsOfType<Mask>()) {
        if (mask->enabled()) {
            parts.masks = true;
            parts.hidesMaskGraphic = !mask->showMaskGraphic;
        }
        walk.masks.push_back(mask);
    }
    for (RectMask2D* mask : go.ComponentsOfType<RectMask2D>()) {
        parts.masks = parts.masks || mask->enabled();
        walk.rectMasks.push_back(mask);
    }
    for (Graphic* graphic : go.ComponentsOfType<Graphic>())
        if (parts.graphicCount < 4) parts.graphics[parts.graphicCount++] = graphic;
    return parts;
}

// The elements of one object's graphics, and what its group and masks make of the objects below.
void CollectParts(const UiParts& parts, const Matrix4x4& toScreen, UiWalkState& state, std::vector<UiElement>& out) {
    if (CanvasGroup* group = parts.group) {
        if (group->ignoreParentGroups) {
            state.alpha = 1.0f;
            state.blocksRaycasts = true;
            state.interactable = true;
        }
        state.alpha *= group->alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        state.interactable = state.interactable && group->interactable;
    }
    if (!parts.rect) return;
    Rect bounds = ScreenBounds(toScreen, parts.rect->rect());
    for (int i = 0; i < parts.graphicCount; ++i) {
        Graphic* graphic = parts.graphics[i];
        if (!graphic->enabled()) continue;
        UiElement e;
        e.graphic = graphic;
        e.rectTransform = parts.rect;
        e.canvas = state.canvas;
        e.alpha = state.alpha;
        e.blocksRaycasts = state.blocksRaycasts;
        e.interactable = state.interactable;
        e.clipped = state.clipped;
        e.clipRect = state.clip;
        e.visible = !parts.hidesMaskGraphic;
        e.localToScreen = toScreen;
        e.screenBounds = bounds;
        out.push_back(e);
    }
    if (parts.masks) {
        state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
        state.clipped = true;
    }
}

// Visits go and everything below it that is active, recording each visited object.
void Walk(GameObject& go, UiWalkState state, UiWalk& walk) {
    Transform& t = go.transform();
    t.watched(true);
    const auto index = static_cast<uint32_t>(walk.nodes.size());
    const auto firstElement = static_cast<uint32_t>(walk.elements.size());
    walk.nodes.push_back({&t, state, go.activeSelf(), firstElement, firstElement, 0});
    if (go.activeSelf()) {
        // The canvas's parents and this object's own placement: the transform's kept world matrix.
        CollectParts(FindParts(go, walk), t.localToWorldMatrix(), state, walk.elements);
        for (Transform* child : t.children()) Walk(child->gameObject(), state, walk);
    }
    UiWalkNode& node = walk.nodes[index];
    node.endElement = static_cast<uint32_t>(walk.elements.size());
    node.endNode = static_cast<uint32_t>(walk.nodes.size());
}

}  // namespace

bool UiElement::ContainsClipped(float x, float y) const {
    return !clipped || (x >= clipRect.xMin() && x <= clipRect.xMax() && y >= clipRect.yMin() && y <= clipRect.yMax());
}

bool UiElement::Contains(Vector2 p) const {
    const Rect& b = screenBounds;
    // The cheap box and clip tests come first and spare most misses the matrix inverse below.
    if (p.x < b.xMin() || p.x > b.xMax() || p.y < b.yMin() || p.y > b.yMax() || !ContainsClipped(p.x, p.y)) return false;
    // A point exactly on a collapsed box passes the test above, and a matrix with zero scale has
    // no inverse to use.
    if (b.width <= 0 || b.height <= 0) return false;  // collapsed: nothing to hit
    // The box is larger than a rotated element, so the point is checked again in the element's own
    // space.
    Vector3 local = localToScreen.inverse().MultiplyPoint3x4({p.x, p.y, 0});
    Rect r = rectTransform->rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 UiElement::ToScreen(float x, float y) const { return Vector2(localToScreen.MultiplyPoint3x4({x, y, 0})); }

Vector2 UiLayout::ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

std::vector<Canvas*> UiLayout::Canvases() {
    UiService* ui = UiService::Find();
    return ui ? ui->RootCanvases() : std::vector<Canvas*>{};
}

void UiLayout::LayoutAll() {
    if (UiService* ui = UiService::Find()) ui->LayOut();
}

// Returns a copy of the kept list, whereas the overload taking canvases walks the trees.
std::vector<UiElement> UiLayout::CollectElements() {
    UiService* ui = UiService::Find();
    return ui ? ui->Elements() : std::vector<UiElement>{};
}

void UiLayout::LayOut(const std::vector<Canvas*>& canvases) {
    Vector2 screen = ScreenSize();
    for (Canvas* canvas : canvases) {
        float scale = canvas->scaleFactor();
        if (scale <= 0.0f) scale = 1.0f;
        Transform& t = canvas->transform();
        t.watched(true);
        Rect rootRect(-screen.x * 0.5f / scale, -screen.y * 0.5f / scale, screen.x / scale, screen.y / scale);
        if (auto* rt = canvas->GetComponent<RectTransform>()) {
            rt->ApplyCanvasLayout(screen, scale);
            rootRect = rt->rect();
        } else {
            t.localPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
            t.localScale({scale, scale, 1.0f});
        }
        LayoutChildren(t, rootRect);
    }
}

void UiLayout::LayOutSubtree(Transform& moved) {
    auto* rt = moved.gameObject().GetComponent<RectTransform>();
    if (!rt || !rt->laidOut()) return;
    rt->ApplyLayoutAgain();
    LayoutChildren(moved, rt->rect());
}

void UiLayout::Collect(const std::vector<Canvas*>& canvases, UiWalk& walk) {
    walk.Clear();
    for (Canvas* canvas : canvases) {
        UiWalkState state;
        state.canvas = canvas;
        // Root canvases are active in the hierarchy, so the walk checks activeSelf.
        Walk(canvas->gameObject(), state, walk);
    }
    for (uint32_t i = 0; i < walk.nodes.size(); ++i) walk.nodeOf[walk.nodes[i].transform] = i;
}

bool UiLayout::CollectAgain(Transform& moved, UiWalk& walk) {
    auto found = walk.nodeOf.find(&moved);
    if (found == walk.nodeOf.end()) return true;  // not drawn: nothing to collect
    const uint32_t index = found->second;
    const UiWalkNode node = walk.nodes[index];
    if (!node.collected) return true;
    static thread_local UiWalk part;  // kept, so that a button pulsing every frame allocates nothing
    part.Clear();
    Walk(moved.gameObject(), node.state, part);
    if (part.elements.size() != node.endElement - node.firstElement || part.nodes.size() != node.endNode - index)
        return false;
    std::copy(part.elements.begin(), part.elements.end(), walk.elements.begin() + node.firstElement);
    for (size_t i = 0; i < part.nodes.size(); ++i) {
        UiWalkNode n = part.nodes[i];
        n.firstElement += node.firstElement;
        n.endElement += node.firstElement;
        n.endNode += index;
        walk.nodes[index + i] = n;
    }
    return true;
}

std::vector<UiElement> UiLayout::Hit(Vector2 p) {
    std::vector<UiElement> hits;
    UiService* ui = UiService::Find();
    if (!ui) return hits;
    const std::vector<UiElement>& elements = ui->Elements();
    // Elements are stored back to front, so going backwards yields the front-most first.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        // The visible flag is not consulted, so a mask's hidden graphic can still take hits.
        if (!it->graphic->IsRaycastTarget() || !it->blocksRaycasts) continue;
        if (!it->Contains(p)) continue;
        hits.push_back(*it);
    }
    return hits;
}

}  // namespace eng
