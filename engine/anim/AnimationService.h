#pragma once
// Advances animation once per frame in the App's animate phase (after Update, coroutines and
// delayed calls; before LateUpdate): every enabled Animator (in the order they were enabled),
// then every playing Animation, then the tweens. Created on first use:
//     App::Current().Service<AnimationService>()
// Game time (Normal animators, Animation, game-time tweens) stops at time scale 0; unscaled
// animators and real-time tweens run on the real frame time.
#include <vector>

#include "engine/anim/TweenRunner.h"
#include "engine/core/AppService.h"
#include "engine/scene/Ref.h"

namespace eng {

class Animator;
class Animation;

class AnimationService : public AppService {
public:
    void Add(Animator* animator);
    void Remove(Animator* animator);
    void Add(Animation* animation);
    void Remove(Animation* animation);
    TweenRunner& tweens() { return m_tweens; }

    void OnAnimate() override;

    static AnimationService& Current();

private:
    template <class T>
    static void Prune(std::vector<Ref<T>>& list);

    std::vector<Ref<Animator>> m_animators;
    std::vector<Ref<Animation>> m_animations;
    TweenRunner m_tweens;
};

}  // namespace eng
