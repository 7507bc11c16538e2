/*
 * Appends the blocks it is given to one growing buffer while recording, and ignores them
 * otherwise. Stop keeps the samples for reading; Start discards them.
 */
#include "engine/audio/AudioRecorder.h"

namespace eng {

void AudioRecorder::Start() {
    Clear();
    m_recording = true;
}

void AudioRecorder::Stop() { m_recording = false; }

void AudioRecorder::Clear() { m_samples.clear(); }

double AudioRecorder::seconds() const {
    if (m_sampleRate <= 0 || m_channels <= 0) return 0.0;
    // 88200 mono samples at 44100 give 2 seconds.
    return static_cast<double>(m_samples.size()) / m_channels / m_sampleRate;
}

void AudioRecorder::Write(const float* samples, size_t frames, int channels, int sampleRate) {
    if (!m_recording) return;
    m_channels = channels;
    m_sampleRate = sampleRate;
    m_samples.insert(m_samples.end(), samples, samples + frames * static_cast<size_t>(channels));
}

}  // namespace eng
