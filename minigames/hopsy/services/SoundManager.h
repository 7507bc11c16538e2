#pragma once
// Sounds and music of the hopping game: one source for one-shots, one for the looping music, and
// the stored sound and music switches (1 on, 0 off).
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "minigames/hopsy/services/SoundClip.h"

namespace Tidewell {

class SoundManager : public eng::Behaviour {
    PAW_COMPONENT_AS(SoundManager, "Tidewell.SoundManager")
    static constexpr float kMusicVolume = 0.3f;

    eng::Ref<eng::AudioSource> soundSource;
    eng::Ref<eng::AudioSource> musicSource;
    SoundClip button;
    std::vector<SoundClip> bounces;
    SoundClip collectCoin;
    SoundClip changeColor;
    SoundClip completedLevel;
    SoundClip levelFailed;
    SoundClip rewarded;
    SoundClip tick;
    SoundClip unlock;

    void VisitFields(eng::FieldVisitor& f) override;

    bool IsSoundOff() const;
    bool IsMusicOff() const;
    void PlayOneSound(const SoundClip& clip);
    void PlayMusic(const SoundClip& clip, float volumeUpTime);
    void PauseMusic();
    void ResumeMusic();
    void StopMusic(float volumeDownTime);
    void ToggleSound();
    void ToggleMusic();

protected:
    void Start() override;

private:
    eng::Co CRVolumeRamp(float from, float to, float duration);
    eng::CoHandle m_volumeRamp;
};

}  // namespace Tidewell
