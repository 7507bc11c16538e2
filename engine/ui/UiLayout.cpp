#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

bool HasCanvasAbove(const Transform& t) {
    for (const Transform* p = t.parent(); p; p = p->parent())
        if (p->gameObject().GetComponent<Canvas>()) return true;
    return false;
}

void FindRootCanvases(GameObject& go, std::vector<Canvas*>& out) {
    if (!go.activeInHierarchy()) return;
    if (auto* canvas = go.GetComponent<Canvas>(); canvas && canvas->enabled() && !HasCanvasAbove(go.transform())) {
        out.push_back(canvas);
        return;
    }
    for (Transform* child : go.transform().children()) FindRootCanvases(child->gameObject(), out);
}

void LayoutChildren(Transform& parent, const Rect& parentRect) {
    for (Transform* child : parent.children()) {
        auto* rt = child->gameObject().GetComponent<RectTransform>();
        if (!rt) continue;
        rt->ApplyLayout(parentRect);
        LayoutChildren(*child, rt->rect());
    }
}

Rect ScreenBounds(const RectTransform& rt) {
    Vector3 c[4];
    rt.GetWorldCorners(c);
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
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

struct WalkState {
    Canvas* canvas = nullptr;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;
    Rect clip;
};

void Collect(GameObject& go, WalkState state, std::vector<UiElement>& out) {
    if (!go.activeInHierarchy()) return;
    if (auto* group = go.GetComponent<CanvasGroup>(); group && group->enabled()) {
        if (group->ignoreParentGroups) {
            state.alpha = 1.0f;
            state.blocksRaycasts = true;
            state.interactable = true;
        }
        state.alpha *= group->alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        state.interactable = state.interactable && group->interactable;
    }
    auto* rt = go.GetComponent<RectTransform>();
    auto* mask = go.GetComponent<Mask>();
    bool masking = rt && ((mask && mask->enabled()) || (go.GetComponent<RectMask2D>() && go.GetComponent<RectMask2D>()->enabled()));
    if (rt) {
        for (Graphic* graphic : go.GetComponents<Graphic>()) {
            if (!graphic->enabled()) continue;
            UiElement e;
            e.graphic = graphic;
            e.rectTransform = rt;
            e.canvas = state.canvas;
            e.alpha = state.alpha;
            e.blocksRaycasts = state.blocksRaycasts;
            e.interactable = state.interactable;
            e.clipped = state.clipped;
            e.clipRect = state.clip;
            e.visible = !(mask && mask->enabled() && !mask->showMaskGraphic);
            out.push_back(e);
        }
    }
    if (masking) {
        Rect own = ScreenBounds(*rt);
        state.clip = state.clipped ? Intersect(state.clip, own) : own;
        state.clipped = true;
    }
    for (Transform* child : go.transform().children()) Collect(child->gameObject(), state, out);
}

}  // namespace

bool UiElement::ContainsClipped(float x, float y) const {
    return !clipped || (x >= clipRect.xMin() && x <= clipRect.xMax() && y >= clipRect.yMin() && y <= clipRect.yMax());
}

Vector2 UiLayout::ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

std::vector<Canvas*> UiLayout::Canvases() {
    std::vector<Canvas*> canvases;
    if (!App::HasCurrent()) return canvases;
    SceneRuntime& scenes = App::Current().scenes();
    auto walkScene = [&](Scene& scene) {
        for (GameObject* root : scene.GetRootGameObjects()) FindRootCanvases(*root, canvases);
    };
    for (const auto& scene : scenes.loaded()) walkScene(*scene);
    walkScene(scenes.dontDestroyScene());
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

void UiLayout::LayoutAll() {
    Vector2 screen = ScreenSize();
    for (Canvas* canvas : Canvases()) {
        float scale = canvas->scaleFactor();
        if (scale <= 0.0f) scale = 1.0f;
        Transform& t = canvas->transform();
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

std::vector<UiElement> UiLayout::CollectElements() {
    std::vector<UiElement> out;
    for (Canvas* canvas : Canvases()) {
        WalkState state;
        state.canvas = canvas;
        Collect(canvas->gameObject(), state, out);
    }
    return out;
}

std::vector<UiElement> UiLayout::Hit(Vector2 p) {
    LayoutAll();
    std::vector<UiElement> elements = CollectElements();
    std::vector<UiElement> hits;
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->graphic->IsRaycastTarget() || !it->blocksRaycasts) continue;
        if (!it->ContainsClipped(p.x, p.y) || !it->rectTransform->ContainsScreenPoint(p)) continue;
        hits.push_back(*it);
    }
    return hits;
}

}  // namespace eng
