#pragma once
// Plays a clip into the mix, through its output mixer group (or straight into the master).
//   Play()        starts the clip from the beginning (or from a time set before)
//   Pause()       holds the position; UnPause() goes on from it
//   Stop()        stops the clip and every one-shot, position back to 0
//   PlayOneShot() plays another clip on top, any number overlapping, at this source's
//                 pitch and volume times volumeScale; Stop() ends them
// pitch is the playback rate: 2 plays twice as fast and an octave higher. time is seconds of
// the clip (not of the output), so it reads the same point of a recording at any pitch.
// isPlaying is true while the clip or a one-shot is playing (not while paused). A disabled
// source (or one on an inactive object) stops and refuses to play; with playOnAwake it starts
// again when enabled.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {

class AudioClip;
class AudioMixerGroup;

class AudioSource : public Behaviour {
    PAW_COMPONENT(AudioSource)
public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    void VisitFields(FieldVisitor& f) override;

    bool isPlaying() const;
    float time() const;
    void time(float seconds);
    int timeSamples() const;
    void timeSamples(int frame);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

    // Mixer side: adds this source's next frames (mono, at outputRate) into out and advances.
    void Render(float* out, size_t frames, int outputRate);
    // Still wanted by the mixer: playing or paused.
    bool inMix() const { return m_playing || m_paused; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double position = 0;  // frames of the clip, fractional
        float volumeScale = 1.0f;
    };
    // Adds one voice; false when a non-looping voice reached its end.
    bool RenderVoice(Voice& voice, bool looping, float gain, float* out, size_t frames, int outputRate);
    bool CanPlay() const;  // enabled on an active object, else a warning
    void Attach();
    void Detach();

    Voice m_main;
    std::vector<Voice> m_oneShots;
    bool m_mainPlaying = false;  // the clip itself (not only one-shots)
    bool m_playing = false;      // the clip or a one-shot
    bool m_paused = false;
    bool m_attached = false;     // registered with the engine
};

}  // namespace eng
