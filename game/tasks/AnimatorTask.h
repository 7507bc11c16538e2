#pragma once
// The base of the small tasks that set a parameter of the cat's animator or wait for one of its
// states: they find the animator of the cat's object on start when none is set, and answer
// Failure with the warning "Animator is null" without one.
#include "engine/anim/Animator.h"
#include "engine/bt/Action.h"
#include "engine/core/Log.h"

namespace cat::tasks {

class AnimatorTask : public eng::bt::Action {
public:
    eng::Ref<eng::Animator> animator;

    void OnStart() override {
        if (!animator) animator = GetComponent<eng::Animator>();
    }

protected:
    bool HasAnimator() const {
        if (animator) return true;
        eng::Log::Warning("Animator is null");
        return false;
    }
};

}  // namespace cat::tasks
