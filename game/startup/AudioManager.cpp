/*
 * Plays clips through the single AudioSet source, and does nothing when the clip or the source is
 * missing.
 */
#include "game/startup/AudioManager.h"

namespace cat {

void AudioManager::PlaySound(const std::shared_ptr<eng::AudioClip>& clip, bool IsOneShot) {
    PlaySound(clip, 1.0f, IsOneShot);
}

void AudioManager::PlaySound(const std::shared_ptr<eng::AudioClip>& clip, float volume, bool IsOneShot) {
    if (!clip || !AudioSet) return;
    if (IsOneShot) {
        AudioSet->PlayOneShot(clip, volume);
        return;
    }
    // This path replaces the source's clip and leaves the new volume set on it.
    AudioSet->clip = clip;
    AudioSet->volume = volume;
    AudioSet->Play();
}

}  // namespace cat
