/*
 * Plays one-shots and looping music through two sources and keeps their on/off switches in
 * PlayerPrefs. Start applies the stored switches as mute flags, and the toggles update the stored
 * value and the flag together. Music volume is driven by a single ramp coroutine, tracked in
 * m_volumeRamp.
 */
#include "minigames/hopsy/services/SoundManager.h"

#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/math/Mathf.h"
#include "minigames/hopsy/services/StoredKeys.h"

namespace Tidewell {

void SoundManager::VisitFields(eng::FieldVisitor& f) {
    f("soundSource", soundSource);
    f("musicSource", musicSource);
    f("button", button);
    f("bounces", bounces);
    f("collectCoin", collectCoin);
    f("changeColor", changeColor);
    f("completedLevel", completedLevel);
    f("levelFailed", levelFailed);
    f("rewarded", rewarded);
    f("tick", tick);
    f("unlock", unlock);
}

void SoundManager::Start() {
    // Stores the default at first run; an existing choice, including 0, is left alone.
    if (!eng::PlayerPrefs::HasKey(StoredKeys::SOUND_PPK)) eng::PlayerPrefs::SetInt(StoredKeys::SOUND_PPK, 1);
    if (!eng::PlayerPrefs::HasKey(StoredKeys::MUSIC_PPK)) eng::PlayerPrefs::SetInt(StoredKeys::MUSIC_PPK, 1);
    if (soundSource) soundSource->mute = IsSoundOff();
    if (musicSource) musicSource->mute = IsMusicOff();
}

bool SoundManager::IsSoundOff() const { return eng::PlayerPrefs::GetInt(StoredKeys::SOUND_PPK, 1) == 0; }

bool SoundManager::IsMusicOff() const { return eng::PlayerPrefs::GetInt(StoredKeys::MUSIC_PPK, 1) == 0; }

void SoundManager::PlayOneSound(const SoundClip& clip) {
    if (soundSource && clip.AudioClip()) soundSource->PlayOneShot(clip.AudioClip(), 1.0f);
}

void SoundManager::PlayMusic(const SoundClip& clip, float volumeUpTime) {
    // With music off nothing is loaded or started. ToggleMusic only changes the mute flag, so a
    // track skipped here needs another PlayMusic call.
    if (IsMusicOff() || !musicSource) return;
    musicSource->clip = clip.AudioClip();
    musicSource->loop = true;
    musicSource->Play();
    // Silenced at once, so the new track doesn't sound at the old volume before the ramp's first
    // step.
    musicSource->volume = 0;
    // Two ramps running together would both write the volume each frame, so the earlier one is
    // stopped first.
    StopCoroutine(m_volumeRamp);
    m_volumeRamp = StartCoroutine(CRVolumeRamp(0, kMusicVolume, volumeUpTime));
}

void SoundManager::PauseMusic() {
    if (musicSource) musicSource->Pause();
}

void SoundManager::ResumeMusic() {
    if (musicSource) musicSource->UnPause();
}

void SoundManager::StopMusic(float volumeDownTime) {
    if (!musicSource) return;
    musicSource->Stop();
    StopCoroutine(m_volumeRamp);
    m_volumeRamp = StartCoroutine(CRVolumeRamp(musicSource->volume, 0, volumeDownTime));
}

void SoundManager::ToggleSound() {
    // Read before the write below, since the new state is the opposite of the stored one.
    bool turnOn = IsSoundOff();
    eng::PlayerPrefs::SetInt(StoredKeys::SOUND_PPK, turnOn ? 1 : 0);
    if (soundSource) soundSource->mute = !turnOn;
}

void SoundManager::ToggleMusic() {
    bool turnOn = IsMusicOff();
    eng::PlayerPrefs::SetInt(StoredKeys::MUSIC_PPK, turnOn ? 1 : 0);
    if (musicSource) musicSource->mute = !turnOn;
}

// Linear volume ramp, one step per frame; a zero duration lands at once.
eng::Co SoundManager::CRVolumeRamp(float from, float to, float duration) {
    float t = 0;
    while (true) {
        t += eng::Time::deltaTime();
        // From 0 to 0.3 over 2 seconds, the volume is 0.075 after half a second. The clamp makes
        // an overlong last frame land exactly on the target, and the duration test avoids dividing
        // by zero.
        float f = duration > 0 ? eng::Mathf::Clamp01(t / duration) : 1.0f;
        if (musicSource) musicSource->volume = from + (to - from) * f;
        if (f >= 1.0f) co_return;
        co_await eng::Wait::NextFrame();
    }
}

}  // namespace Tidewell
