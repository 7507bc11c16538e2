#pragma once
// The one live instance of a component class, kept in a static Ref. Two rules for a second
// claimant:
//  - TakeOver: the newest wins, and an older instance's whole object is destroyed;
//  - KeepFirst: the first wins and lives across scene loads; a later claimant destroys its own
//    object and gets false (it should stop setting itself up).
// Release clears the slot only when the instance going away still holds it, so a loser destroyed
// late never clears the winner.
//     void EffectManager::Awake() { eng::InstanceSlot::TakeOver(Instance, this); }
//     void EffectManager::OnDestroy() { eng::InstanceSlot::Release(Instance, this); }
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace eng {

class InstanceSlot {
public:
    template <class T>
    static void TakeOver(Ref<T>& slot, T* self) {
        if (slot && slot.get() != self) Object::Destroy(&slot->gameObject());
        slot = self;
    }

    template <class T>
    static bool KeepFirst(Ref<T>& slot, T* self) {
        if (slot && slot.get() != self) {
            Object::Destroy(&self->gameObject());
            return false;
        }
        slot = self;
        Object::DontDestroyOnLoad(&self->gameObject());
        return true;
    }

    template <class T>
    static void Release(Ref<T>& slot, const T* self) {
        if (slot.get() == self) slot = nullptr;
    }
};

}  // namespace eng
