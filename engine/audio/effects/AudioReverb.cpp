/*
 * Sends each sample through an optional pre-delay, scales it down, sums eight parallel combs and
 * passes the sum through the allpass filters in series before mixing it with the dry input.
 * Prepare sizes every line for the sample rate and then derives the comb settings and the
 * pre-delay in frames. Later parameter changes redo only that derivation, so they do not resize
 * the lines.
 */
#include "engine/audio/effects/AudioReverb.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Delay lengths in frames at 44100 Hz (mutually prime-ish, as in the classic Freeverb tuning).
constexpr int kCombTuning[AudioReverb::kCombs] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassTuning[AudioReverb::kAllpasses] = {556, 441, 341, 225};
constexpr float kInputGain = 0.015f;
constexpr float kWetScale = 3.0f;
constexpr float kDampScale = 0.4f;
constexpr float kRoomScale = 0.28f;
constexpr float kRoomOffset = 0.7f;
}  // namespace

AudioReverb::AudioReverb() {
    Declare("roomSize", roomSize, 0.0f, 1.0f);
    Declare("damping", damping, 0.0f, 1.0f);
    Declare("preDelay", preDelay, 0.0f, 0.5f);
    Declare("wetMix", wetMix, 0.0f, 1.0f);
    Declare("dryMix", dryMix, 0.0f, 1.0f);
}

void AudioReverb::Prepare(int rate) {
    sampleRate(rate);
    const double scale = rate / 44100.0;
    // Scaling keeps the delay times the same at other rates: 1116 frames at 44100 Hz become 1215
    // at 48000 Hz.
    for (int i = 0; i < kCombs; ++i) m_combs[i].Resize(static_cast<size_t>(std::lround(kCombTuning[i] * scale)));
    for (int i = 0; i < kAllpasses; ++i) {
        m_allpasses[i].Resize(static_cast<size_t>(std::lround(kAllpassTuning[i] * scale)));
        m_allpasses[i].feedback(0.5f);
    }
    m_preDelayLine.Resize(static_cast<size_t>(0.5 * rate) + 1);
    OnParameterChanged();
}

// Stays below 1 over the whole range of roomSize, so the combs die away: 0.5 gives 0.84 and 1
// gives 0.98.
float AudioReverb::Feedback() const { return roomSize * kRoomScale + kRoomOffset; }

void AudioReverb::OnParameterChanged() {
    for (auto& comb : m_combs) comb.Set(Feedback(), damping * kDampScale);
    // Before Prepare the rate is 0 and the line holds one sample, so both sides are 0 and the
    // pre-delay is off.
    m_preDelayFrames = std::min(static_cast<size_t>(std::lround(preDelay * sampleRate())), m_preDelayLine.size() - 1);
}

void AudioReverb::Process(float* samples, size_t frames) {
    const float wet = wetMix * kWetScale;
    for (size_t i = 0; i < frames; ++i) {
        const float dry = samples[i];
        float in = dry;
        // Zero needs its own path, because a read at delay 0 would return the slot due to be
        // overwritten next, not the current input.
        if (m_preDelayFrames > 0) {
            in = m_preDelayLine.Read(m_preDelayFrames);
            m_preDelayLine.Write(dry);
        }
        in *= kInputGain;
        float sum = 0;
        for (auto& comb : m_combs) sum += comb.Process(in);
        for (auto& allpass : m_allpasses) sum = allpass.Process(sum);
        samples[i] = dry * dryMix + sum * wet;
    }
}

void AudioReverb::Reset() {
    for (auto& comb : m_combs) comb.Clear();
    for (auto& allpass : m_allpasses) allpass.Clear();
    m_preDelayLine.Clear();
}

float AudioReverb::TailSeconds() const {
    // -60 dB decay of the longest comb at its feedback, plus the pre-delay and the diffusers.
    const float longest = static_cast<float>(kCombTuning[kCombs - 1]) / 44100.0f;
    // With roomSize 0.5 the longest comb takes 0.0367 s per pass and needs about 39.6 passes,
    // which gives about 1.45 s before the two additions.
    return DecaySeconds(longest, Feedback()) + preDelay + 0.05f;
}

}  // namespace eng
