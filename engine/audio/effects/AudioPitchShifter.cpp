#include "engine/audio/effects/AudioPitchShifter.h"

#include <SoundTouch.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {

// SoundTouch takes input and gives output in uneven chunks. Output is held in a FIFO and the
// unit plays silence until the FIFO holds a full processing sequence plus a margin; from then on
// every block in gives one block out, at a constant latency.
struct AudioPitchShifter::Impl {
    soundtouch::SoundTouch touch;
    std::vector<float> fifo;  // processed samples not yet handed out
    size_t fifoRead = 0;
    std::vector<float> chunk;
    size_t primeFrames = 0;
    bool primed = false;
    int sampleRate = 0;

    size_t Queued() const { return fifo.size() - fifoRead; }

    void Drain() {
        for (;;) {
            const unsigned got = touch.receiveSamples(chunk.data(), static_cast<unsigned>(chunk.size()));
            if (got == 0) break;
            fifo.insert(fifo.end(), chunk.begin(), chunk.begin() + got);
        }
    }

    void Compact() {
        if (fifoRead > 0 && fifoRead * 2 >= fifo.size()) {
            fifo.erase(fifo.begin(), fifo.begin() + static_cast<std::ptrdiff_t>(fifoRead));
            fifoRead = 0;
        }
    }

    void Clear() {
        touch.clear();
        fifo.clear();
        fifoRead = 0;
        primed = false;
    }
};

AudioPitchShifter::AudioPitchShifter() : m_impl(std::make_unique<Impl>()) {
    Declare("pitch", pitch, 0.5f, 2.0f);
    Declare("semitones", semitones, -12.0f, 12.0f);
    m_impl->chunk.resize(1024);
}

AudioPitchShifter::~AudioPitchShifter() = default;

void AudioPitchShifter::Prepare(int rate) {
    sampleRate(rate);
    Impl& impl = *m_impl;
    impl.sampleRate = rate;
    impl.touch.setSampleRate(static_cast<unsigned>(rate));
    impl.touch.setChannels(1);
    impl.touch.setSetting(SETTING_USE_QUICKSEEK, 1);
    impl.touch.setSetting(SETTING_USE_AA_FILTER, 1);
    impl.touch.setPitch(pitch);
    impl.Clear();
    const int sequence = std::max(impl.touch.getSetting(SETTING_NOMINAL_OUTPUT_SEQUENCE), 256);
    impl.primeFrames = static_cast<size_t>(sequence) * 2 + static_cast<size_t>(rate / 100);
}

void AudioPitchShifter::OnParameterChanged() {
    // "semitones" wins when it was the parameter that changed last.
    if (semitones != m_appliedSemitones) {
        m_appliedSemitones = semitones;
        pitch = std::clamp(std::pow(2.0f, semitones / 12.0f), 0.5f, 2.0f);
    }
    m_impl->touch.setPitch(pitch);
}

void AudioPitchShifter::Process(float* samples, size_t frames) {
    Impl& impl = *m_impl;
    if (pitch == 1.0f && impl.Queued() == 0 && !impl.primed) return;  // bypass: nothing in flight
    impl.touch.putSamples(samples, static_cast<unsigned>(frames));
    impl.Drain();
    if (!impl.primed && impl.Queued() >= impl.primeFrames + frames) impl.primed = true;
    if (!impl.primed) {
        std::fill_n(samples, frames, 0.0f);
        return;
    }
    const size_t take = std::min(frames, impl.Queued());
    std::copy_n(impl.fifo.begin() + static_cast<std::ptrdiff_t>(impl.fifoRead), take, samples);
    std::fill(samples + take, samples + frames, 0.0f);
    impl.fifoRead += take;
    if (take < frames) impl.primed = false;  // underrun: build the margin up again
    impl.Compact();
}

void AudioPitchShifter::Reset() { m_impl->Clear(); }

float AudioPitchShifter::TailSeconds() const {
    if (m_impl->sampleRate <= 0) return 0.1f;
    const double latency = static_cast<double>(m_impl->touch.getSetting(SETTING_INITIAL_LATENCY)) +
                           static_cast<double>(m_impl->primeFrames);
    return static_cast<float>(latency / m_impl->sampleRate) + 0.05f;
}

}  // namespace eng
