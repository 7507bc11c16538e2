/*
 * Mixes one main clip and its overlapping one-shots into a mono buffer, resampling each voice by
 * linear interpolation. Play and PlayOneShot set up voices and register the source with the
 * engine, and Render then adds and advances them block by block. m_playing covers the clip and the
 * one-shots together, while m_mainPlaying follows the clip alone. A source leaves the mix either
 * through Stop, which unregisters it, or when Render finds that no voice is left.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Log.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"

namespace eng {

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    // A source can outlive the App or its engine, so both are checked before unregistering.
    if (m_attached && App::HasCurrent())
        if (auto* engine = App::Current().FindService<AudioEngine>()) engine->Unregister(this);
}

void AudioSource::VisitFields(FieldVisitor& f) {
    f("clip", clip);
    f("volume", volume);
    f("pitch", pitch);
    f("loop", loop);
    f("mute", mute);
    f("playOnAwake", playOnAwake);
    f("outputAudioMixerGroup", outputAudioMixerGroup);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

bool AudioSource::isPlaying() const { return m_playing && !m_paused; }

float AudioSource::time() const {
    if (!clip) return 0.0f;
    return static_cast<float>(m_main.position / clip->frequency());
}

void AudioSource::time(float seconds) {
    if (!clip) return;
    // Rounds down to a whole frame: 0.5 seconds of a 44100 Hz clip becomes frame 22050. The range
    // check is left to timeSamples.
    timeSamples(static_cast<int>(std::floor(static_cast<double>(seconds) * clip->frequency())));
}

int AudioSource::timeSamples() const { return static_cast<int>(m_main.position); }

void AudioSource::timeSamples(int frame) {
    if (!clip) return;
    // In a clip of 1000 frames, 5000 becomes 999 and -3 becomes 0. The inner max keeps the upper
    // bound at 0 for an empty clip, since clamp needs low <= high.
    m_main.position = std::clamp(frame, 0, std::max(clip->samples() - 1, 0));
}

bool AudioSource::CanPlay() const {
    if (enabled() && m_gameObject && m_gameObject->activeInHierarchy()) return true;
    Log::Warning("Can not play a disabled audio source");
    return false;
}

void AudioSource::Play() {
    if (!clip || !CanPlay()) return;
    // A position set while stopped is where the clip starts; playing again restarts it.
    const bool stopped = !m_mainPlaying && !m_paused;
    double start = stopped ? m_main.position : 0.0;
    // The position may have been set while a longer clip was assigned, so a start past the end of
    // this one falls back to its beginning.
    if (start >= clip->samples()) start = 0;
    // The voice takes its own share of the clip, so assigning another clip while this one sounds
    // changes nothing in the mix until the next Play.
    m_main = {clip, start, 1.0f};
    m_mainPlaying = true;
    m_playing = true;
    m_paused = false;
    Attach();
}

void AudioSource::Stop() {
    m_mainPlaying = false;
    m_playing = false;
    m_paused = false;
    m_main.position = 0;
    m_main.clip = nullptr;
    m_oneShots.clear();
    Detach();
}

void AudioSource::Pause() {
    // m_playing stays true under a pause, so the source remains registered and UnPause only has to
    // clear the flag.
    if (m_playing) m_paused = true;
}

void AudioSource::UnPause() {
    if (m_paused) m_paused = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !CanPlay()) return;
    m_oneShots.push_back({std::move(oneShot), 0.0, volumeScale});
    m_playing = true;
    m_paused = false;
    Attach();
}

void AudioSource::Attach() {
    // Starting a voice on a source that is already registered must not register it twice.
    if (m_attached || !App::HasCurrent()) return;
    AudioEngine::Current().Register(this);
    m_attached = true;
}

void AudioSource::Detach() {
    if (!m_attached) return;
    m_attached = false;
    if (App::HasCurrent())
        if (auto* engine = App::Current().FindService<AudioEngine>()) engine->Unregister(this);
}

void AudioSource::Render(float* out, size_t frames, int outputRate) {
    if (!m_playing || m_paused) return;
    // Muting renders at zero gain instead of skipping the voices, so their positions keep moving
    // and unmuting joins in at the right point.
    const float gain = mute ? 0.0f : volume;
    if (m_mainPlaying && !RenderVoice(m_main, loop, gain, out, frames, outputRate)) {
        m_mainPlaying = false;
        // Rewinds so that the next Play starts at the beginning and not at the end just reached.
        m_main.position = 0;
        m_main.clip = nullptr;
    }
    // The index moves on only past a voice that survives, because erasing shifts the next one into
    // the same slot.
    for (size_t i = 0; i < m_oneShots.size();) {
        Voice& shot = m_oneShots[i];
        if (RenderVoice(shot, false, gain * shot.volumeScale, out, frames, outputRate)) {
            ++i;
        } else {
            m_oneShots.erase(m_oneShots.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    m_playing = m_mainPlaying || !m_oneShots.empty();
    // The engine drops a source that finished; it registers again on the next Play.
    if (!m_playing) m_attached = false;
}

bool AudioSource::RenderVoice(Voice& voice, bool looping, float gain, float* out, size_t frames, int outputRate) {
    const AudioClip* source = voice.clip.get();
    // The check for an empty clip also keeps a length of 0 away from the fmod below.
    if (!source || source->samples() == 0) return false;
    if (pitch <= 0.0f) return true;  // held in place, silent
    const auto& data = source->data();
    const size_t channels = static_cast<size_t>(source->channels());
    const double length = source->samples();
    // Clip frames per output frame: a 22050 Hz clip mixed at 44100 Hz moves 0.5 at pitch 1 and 1.0
    // at pitch 2.
    const double step = static_cast<double>(source->frequency()) / outputRate * pitch;
    const float channelGain = gain / static_cast<float>(channels);  // mono mixdown
    double position = voice.position;
    for (size_t i = 0; i < frames; ++i) {
        if (position >= length) {
            if (!looping) {
                voice.position = position;
                return false;
            }
            // Keeps the overshoot so that the loop stays in time: position 100.5 in a clip of 100
            // frames goes on from 0.5.
            position = std::fmod(position, length);
        }
        const size_t i0 = static_cast<size_t>(position);
        const float frac = static_cast<float>(position - static_cast<double>(i0));
        size_t i1 = i0 + 1;
        const bool pastEnd = i1 >= static_cast<size_t>(source->samples());
        // After the last frame a loop blends towards frame 0, which makes the seam continuous. A
        // voice that ends blends towards silence instead, and this index is then not read.
        if (pastEnd) i1 = 0;
        float sum = 0;
        for (size_t c = 0; c < channels; ++c) {
            const float a = data[i0 * channels + c];
            const float b = pastEnd && !looping ? 0.0f : data[i1 * channels + c];
            sum += a + (b - a) * frac;
        }
        out[i] += sum * channelGain;
        position += step;
    }
    voice.position = position;
    // Reports an end that falls exactly on the block boundary now, so the source does not count as
    // playing for another block.
    if (position >= length && !looping) return false;
    return true;
}

}  // namespace eng
