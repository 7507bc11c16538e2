/*
 * Plays a button click through AudioManager and stays silent when the clip or the manager is
 * missing.
 */
#include "game/menus/WalkMenuSound.h"

#include "game/startup/AudioManager.h"

namespace cat {

void WalkMenuSound::Play(const std::shared_ptr<eng::AudioClip>& clip) {
    if (clip && AudioManager::Instance) AudioManager::Instance->PlaySound(clip, true);
}

}  // namespace cat
