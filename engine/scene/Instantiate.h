#pragma once
// Copies of live objects, as game code asks for them. The copy gets every designer-set field;
// references into the original's own tree point into the copy's tree, others stay as they were.
//     GameObject* ball = Instantiate(*ballTemplate, spawn.position(), Quaternion::identity());
//     Mouse* mouse = Instantiate(*mouseTemplate);   // a component: its object is copied
#include <cstddef>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSerializer.h"
#include "engine/scene/Transform.h"

namespace eng {

inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr) {
    return SceneSerializer::Clone(original, parent);
}

inline GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                               Transform* parent = nullptr) {
    GameObject* copy = SceneSerializer::Clone(original, parent);
    if (copy) {
        copy->transform().position(position);
        copy->transform().rotation(rotation);
    }
    return copy;
}

// The copy's component in the same place as `component` on the original.
template <class T>
T* Instantiate(const T& component, Transform* parent = nullptr) {
    const GameObject& original = component.gameObject();
    GameObject* copy = SceneSerializer::Clone(original, parent);
    if (!copy) return nullptr;
    auto originals = original.template GetComponents<T>();
    auto copies = copy->template GetComponents<T>();
    for (size_t i = 0; i < originals.size() && i < copies.size(); ++i)
        if (originals[i] == &component) return copies[i];
    return nullptr;
}

}  // namespace eng
