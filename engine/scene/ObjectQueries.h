/*
 * Collects components by walking the flat object list of each loaded scene and then that of the
 * keep-across-loads scene. Results follow that order, then object order, then component order.
 */
#pragma once
// Finding components of a type across every loaded scene (active objects, enabled or not).
#include <vector>

#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"

namespace eng {

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    auto visit = [&](const Scene& scene) {
        for (auto& object : scene.objects()) {
            // Objects waiting for destruction are skipped even when inactive ones are wanted.
            if (object->IsDestroyRequested() || (!includeInactive && !object->activeInHierarchy())) continue;
            for (T* component : object->template GetComponents<T>()) found.push_back(component);
        }
    };
    SceneRuntime& scenes = App::Current().scenes();
    for (auto& scene : scenes.loaded()) visit(*scene);
    visit(scenes.dontDestroyScene());
    return found;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    // Builds the whole list to return its first entry, so it costs a full search.
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace eng
