#pragma once
// Keeps the engine's output mix in memory while recording, so a headless tool can write what
// the game played to a WAV file (WavFile::Write(path, recorder.samples(), ...)).
#include <vector>

#include "engine/audio/AudioOutputSink.h"

namespace eng {

class AudioRecorder : public AudioOutputSink {
public:
    void Start();        // clears what was recorded and records from now on
    void Stop();
    bool isRecording() const { return m_recording; }
    void Clear();

    const std::vector<float>& samples() const { return m_samples; }  // interleaved
    int channels() const { return m_channels; }
    int sampleRate() const { return m_sampleRate; }
    double seconds() const;

    void Write(const float* samples, size_t frames, int channels, int sampleRate) override;

private:
    std::vector<float> m_samples;
    int m_channels = 1;
    int m_sampleRate = 0;
    bool m_recording = false;
};

}  // namespace eng
