#pragma once
// The one live instance of a component class kept in a static Ref: the newest claimant wins, and
// an older instance's whole object is destroyed; an instance going away releases the slot only
// when it still holds it (an older one destroyed late never clears its successor).
//     void EffectManager::Awake() { eng::NewestInstance::Claim(Instance, this); }
//     void EffectManager::OnDestroy() { eng::NewestInstance::Release(Instance, this); }
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace eng {

class NewestInstance {
public:
    template <class T>
    static void Claim(Ref<T>& slot, T* self) {
        if (slot && slot.get() != self) Object::Destroy(&slot->gameObject());
        slot = self;
    }

    template <class T>
    static void Release(Ref<T>& slot, const T* self) {
        if (slot.get() == self) slot = nullptr;
    }
};

}  // namespace eng
