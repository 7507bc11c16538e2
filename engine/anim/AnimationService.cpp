/*
 * Keeps the enabled Animators and Animations and steps them once per frame, followed by the
 * tweens. Components add themselves when enabled and remove themselves when disabled, which may
 * happen in the middle of a step. Remove therefore just empties a slot, and OnAnimate erases empty
 * slots before it starts looping.
 */
#include "engine/anim/AnimationService.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/scene/App.h"
#include "engine/core/Time.h"

namespace eng {

AnimationService& AnimationService::Current() { return App::Current().Service<AnimationService>(); }

void AnimationService::Add(Animator* animator) {
    // The search prevents a double entry, which would advance the animator twice in a frame.
    if (std::find(m_animators.begin(), m_animators.end(), animator) == m_animators.end()) m_animators.emplace_back(animator);
}

void AnimationService::Remove(Animator* animator) {
    // Erasing here would shift later entries under a running OnAnimate loop and make it skip one.
    for (auto& ref : m_animators)
        if (ref == animator) ref = nullptr;
}

void AnimationService::Add(Animation* animation) {
    if (std::find(m_animations.begin(), m_animations.end(), animation) == m_animations.end()) m_animations.emplace_back(animation);
}

void AnimationService::Remove(Animation* animation) {
    for (auto& ref : m_animations)
        if (ref == animation) ref = nullptr;
}

template <class T>
void AnimationService::Prune(std::vector<Ref<T>>& list) {
    // Drops slots emptied by Remove as well as references whose object is gone.
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
}

void AnimationService::OnAnimate() {
    Prune(m_animators);
    Prune(m_animations);
    const TimeState& time = Time::State();
    // By index over the count at the start: components enabled meanwhile wait for the next frame.
    const size_t animators = m_animators.size();
    for (size_t i = 0; i < animators; ++i) {
        // Fetched anew by index, because a callback that enables a component can make the vector
        // reallocate.
        Animator* a = m_animators[i].get();
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    }
    const size_t animations = m_animations.size();
    for (size_t i = 0; i < animations; ++i) {
        Animation* a = m_animations[i].get();
        if (a && a->isActiveAndEnabled()) a->Advance(time.deltaTime);
    }
    // Receives both frame times, so a tween can run on game time or real time.
    m_tweens.Update(time.deltaTime, time.unscaledDeltaTime);
}

}  // namespace eng
