#include "engine/ui/UiService.h"

#include <algorithm>
#include <cstring>

#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiLayout.h"

namespace eng {
namespace {

bool HasCanvasAbove(const Transform& t) {
    for (const Transform* p = t.parent(); p; p = p->parent())
        if (p->gameObject().GetComponent<Canvas>()) return true;
    return false;
}

// Where an object stands in the scenes' order: scene (loaded order, the kept scene last), its
// root's place among the scene's roots, then its sibling indices down from that root.
std::vector<int> HierarchyKey(const GameObject& go) {
    // Collected from the object upwards and reversed at the end. The child at index 2 of the
    // second root in the first scene gets {0, 1, 2}. Keys compare from the left, so a parent sorts
    // before its descendants.
    std::vector<int> path;
    const Transform* t = &go.transform();
    for (; t->parent(); t = t->parent()) path.push_back(t->GetSiblingIndex());
    SceneRuntime& scenes = App::Current().scenes();
    const Scene* scene = t->gameObject().scene();
    // One past the last loaded scene, kept when the loop finds no match, which is how the kept
    // scene sorts last.
    int sceneIndex = static_cast<int>(scenes.loaded().size());
    for (size_t i = 0; i < scenes.loaded().size(); ++i)
        if (scenes.loaded()[i].get() == scene) sceneIndex = static_cast<int>(i);
    int rootIndex = 0;
    if (scene) {
        const std::vector<GameObject*> roots = scene->GetRootGameObjects();
        rootIndex = static_cast<int>(std::find(roots.begin(), roots.end(), &t->gameObject()) - roots.begin());
    }
    path.push_back(rootIndex);
    path.push_back(sceneIndex);
    std::reverse(path.begin(), path.end());
    return path;
}

void WatchedTransformChanged(Transform& t, Transform::Change change) {
    UiService* ui = UiService::Find();
    if (!ui) return;
    if (change == Transform::Change::Placement)
        ui->TransformMoved(t);
    else
        ui->InputsChanged();
}

// More moved transforms than this in one frame: laying the whole UI out is as cheap.
constexpr size_t kMostMovedApart = 32;

bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(&a, &b, sizeof(Matrix4x4)) == 0; }

}  // namespace

UiService::UiService() { Transform::SetWatchHandler(&WatchedTransformChanged); }

UiService* UiService::Find() { return App::HasCurrent() ? App::Current().FindService<UiService>() : nullptr; }

void UiService::OnFrameBegin() { LayOutIfChanged(); }
void UiService::OnRender() { LayOutIfChanged(); }

void UiService::Register(Canvas* canvas) {
    std::erase_if(m_canvases, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
    m_canvases.emplace_back(canvas);
    m_orderDirty = true;
    m_upToDate = false;
}

void UiService::Unregister(Canvas* canvas) {
    std::erase_if(m_canvases, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
    m_upToDate = false;
}

// The hierarchy order is worked out when the set of canvases changes, not every frame.
void UiService::SortCanvases() {
    // Dead references must go first, because the key of each remaining canvas is read through its
    // reference.
    std::erase_if(m_canvases, [](const Ref<Canvas>& c) { return !c; });
    std::vector<std::pair<std::vector<int>, Ref<Canvas>>> keyed;
    keyed.reserve(m_canvases.size());
    for (const Ref<Canvas>& c : m_canvases) keyed.emplace_back(HierarchyKey(c->gameObject()), c);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) m_canvases[i] = keyed[i].second;
    m_orderDirty = false;
}

std::vector<Canvas*> UiService::RootCanvases() {
    if (m_orderDirty) SortCanvases();
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& ref : m_canvases) {
        Canvas* canvas = ref.get();
        if (!canvas || !canvas->enabled() || canvas->IsDestroyRequested()) continue;
        // A nested canvas is left out because the walk from its root already covers it.
        if (!canvas->gameObject().activeInHierarchy() || HasCanvasAbove(canvas->transform())) continue;
        roots.push_back(canvas);
    }
    // Stable, so canvases with equal sortingOrder keep their hierarchy order. It runs on each
    // call, so a changed sortingOrder needs no dirty flag.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void UiService::TransformMoved(Transform& moved) {
    if (m_layingOut || !m_upToDate) return;
    if (!m_moved.empty() && m_moved.back() == &moved) return;
    // A root canvas is placed by the screen, not by a parent's rectangle.
    bool rootCanvas = false;
    for (const CanvasInputs& in : m_canvasInputs)
        rootCanvas = rootCanvas || (in.canvas && &in.canvas->transform() == &moved);
    if (rootCanvas || m_moved.size() >= kMostMovedApart) {
        m_upToDate = false;
        return;
    }
    m_moved.push_back(&moved);
}

const std::vector<UiElement>& UiService::LayOut() {
    m_layingOut = true;
    const std::vector<Canvas*> canvases = RootCanvases();
    UiLayout::LayOut(canvases);
    UiLayout::Collect(canvases, m_walk);
    TakeInputs(canvases);
    m_moved.clear();
    m_layingOut = false;
    m_upToDate = true;
    ++m_layoutCount;
    return m_walk.elements;
}

// Every transform on the list is alive: destroying a watched one is a hierarchy change, which
// empties the list unread.
void UiService::LayOutMoved() {
    m_layingOut = true;
    bool whole = false;
    for (Transform* moved : m_moved) {
        UiLayout::LayOutSubtree(*moved);
        if (!UiLayout::CollectAgain(*moved, m_walk)) whole = true;
    }
    m_moved.clear();
    m_layingOut = false;
    if (whole) LayOut();
}

void UiService::TakeInputs(const std::vector<Canvas*>& canvases) {
    const UiWalk& found = m_walk;
    m_screen = UiLayout::ScreenSize();
    m_canvasInputs.clear();
    for (Canvas* canvas : canvases) {
        CanvasInputs in{canvas, canvas->sortingOrder, canvas->overGui, canvas->GetComponent<CanvasScaler>(),
                        0, 0, {}, 0, canvas->transform().localToWorldMatrix()};
        if (in.scaler) {
            in.scaleMode = static_cast<int32_t>(in.scaler->uiScaleMode);
            in.matchMode = static_cast<int32_t>(in.scaler->screenMatchMode);
            in.referenceResolution = in.scaler->referenceResolution;
            in.match = in.scaler->matchWidthOrHeight;
        }
        m_canvasInputs.push_back(in);
    }
    m_groupInputs.clear();
    for (const CanvasGroup* g : found.groups)
        m_groupInputs.push_back({g, g->alpha, g->enabled(), g->interactable, g->blocksRaycasts, g->ignoreParentGroups});
    m_maskInputs.clear();
    for (const Mask* m : found.masks) m_maskInputs.push_back({m, m, m->enabled(), m->showMaskGraphic});
    for (const RectMask2D* m : found.rectMasks) m_maskInputs.push_back({m, nullptr, m->enabled(), false});
}

// Compares what the layout was made from with what it is now. Only a handful of canvases, groups
// and masks are compared; everything else reports its own changes.
bool UiService::InputsMoved() const {
    const Vector2 screen = UiLayout::ScreenSize();
    if (screen.x != m_screen.x || screen.y != m_screen.y) return true;
    for (const CanvasInputs& in : m_canvasInputs) {
        const Canvas* canvas = in.canvas.get();
        if (!canvas || canvas->sortingOrder != in.sortingOrder || canvas->overGui != in.overGui) return true;
        if (const CanvasScaler* s = in.scaler) {
            if (static_cast<int32_t>(s->uiScaleMode) != in.scaleMode ||
                static_cast<int32_t>(s->screenMatchMode) != in.matchMode ||
                s->referenceResolution.x != in.referenceResolution.x ||
                s->referenceResolution.y != in.referenceResolution.y || s->matchWidthOrHeight != in.match)
                return true;
        }
        // A parent above the canvas that moved moves the whole canvas.
        if (canvas->transform().parent() && !SameMatrix(canvas->transform().localToWorldMatrix(), in.toScreen))
            return true;
    }
    for (const GroupInputs& in : m_groupInputs) {
        const CanvasGroup* g = in.group;
        if (g->alpha != in.alpha || g->enabled() != in.enabled || g->interactable != in.interactable ||
            g->blocksRaycasts != in.blocksRaycasts || g->ignoreParentGroups != in.ignoreParentGroups)
            return true;
    }
    for (const MaskInputs& in : m_maskInputs) {
        if (in.mask->enabled() != in.enabled) return true;
        if (in.graphicMask && in.graphicMask->showMaskGraphic != in.showGraphic) return true;
    }
    return false;
}

void UiService::LayOutIfChanged() {
    if (!m_upToDate || InputsMoved())
        LayOut();
    else if (!m_moved.empty())
        LayOutMoved();
}

const std::vector<UiElement>& UiService::Elements() {
    LayOutIfChanged();
    return m_walk.elements;
}

void UiService::Register(Selectable* selectable) {
    std::erase_if(m_selectables, [selectable](const Ref<Selectable>& s) { return !s || s.get() == selectable; });
    m_selectables.emplace_back(selectable);
}

void UiService::Unregister(Selectable* selectable) {
    std::erase_if(m_selectables, [selectable](const Ref<Selectable>& s) { return !s || s.get() == selectable; });
}

void UiService::RefreshTints() {
    // Loops over a copy, so a control may register or unregister during RefreshTint without
    // breaking the loop.
    auto selectables = m_selectables;
    for (const Ref<Selectable>& s : selectables)
        if (Selectable* item = s.get()) item->RefreshTint();
}

}  // namespace eng
