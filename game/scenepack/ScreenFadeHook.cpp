#include "game/scenepack/ScreenFadeHook.h"

#include "game/startup/FadeIn.h"

namespace cat::scenepack {

void ScreenFadeHook::OnStateEnter(eng::Animator*, const eng::AnimatorStateInfo&, int) {
    if (FadeIn::Instance) FadeIn::Instance->StartFadeIn(Duration);
}

}  // namespace cat::scenepack
