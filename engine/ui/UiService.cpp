/*
 * Holds the enabled canvases and controls, and caches the elements of the latest layout. LayOut
 * picks and orders the root canvases, places them, then collects their elements and marks the
 * cache valid. Registering or removing a canvas, DropElements and the end of the frame clear that
 * mark, and Elements lays out again when it is clear. Canvases and controls are held through Ref,
 * and entries that have gone null are dropped or skipped.
 */
#include "engine/ui/UiService.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Time.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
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

}  // namespace

UiService* UiService::Find() { return App::HasCurrent() ? App::Current().FindService<UiService>() : nullptr; }

// Calls LayOut, not LayOutForDrawing, so the frame is not marked as laid out for drawing and the
// later pass still runs.
void UiService::OnFrameBegin() { LayOut(); }
// A renderer that drew this frame already laid the UI out for it.
void UiService::OnRender() {
    if (!m_elementsValid || m_drawLayoutFrame != Time::State().frameCount) LayOutForDrawing();
}
// Objects destroyed after this point would leave the kept elements pointing nowhere.
void UiService::OnFrameEnd() { m_elementsValid = false; }

void UiService::Register(Canvas* canvas) {
    // Removes an earlier entry for the same canvas as well as dead ones, so registering twice
    // leaves a single entry.
    std::erase_if(m_canvases, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
    m_canvases.emplace_back(canvas);
    m_orderDirty = true;
    m_elementsValid = false;
}

void UiService::Unregister(Canvas* canvas) {
    std::erase_if(m_canvases, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
    // The order is not marked dirty, since removing a canvas leaves the rest in sequence.
    m_elementsValid = false;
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

const std::vector<UiElement>& UiService::LayOut() {
    const std::vector<Canvas*> canvases = RootCanvases();
    UiLayout::LayOut(canvases);
    m_elements = UiLayout::CollectElements(canvases);
    m_elementsValid = true;
    return m_elements;
}

const std::vector<UiElement>& UiService::LayOutForDrawing() {
    // Recorded so that OnRender can tell the drawing layout was made this frame.
    m_drawLayoutFrame = Time::State().frameCount;
    return LayOut();
}

// The reference is to the shared list, which the next LayOut overwrites.
const std::vector<UiElement>& UiService::Elements() { return m_elementsValid ? m_elements : LayOut(); }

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
