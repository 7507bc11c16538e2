/*
 * Plays the clip through the shared AudioManager when a state is entered, with BeforeTime spacing
 * the plays out.
 */
#include "game/startup/AnimationEnter.h"

#include "engine/core/Time.h"
#include "game/startup/AudioManager.h"

namespace cat {

void AnimationEnter::OnStateEnter(eng::Animator*, const eng::AnimatorStateInfo&, int) {
    float now = eng::Time::time();
    // BeforeTime starts at 0, so entries in the first three seconds of game time are silent too.
    if (now - BeforeTime < 3) return;
    BeforeTime = now;
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(CatMoveClip, false);
}

}  // namespace cat
