#pragma once
// Shifts the pitch without changing the tempo (SoundTouch behind a private implementation).
// Parameters: "pitch" ratio 0.5..2 (2 is an octave up), or "semitones" -12..12 (sets pitch).
// The unit delays its output by SoundTouch's processing latency (a few tens of milliseconds).
#include <memory>

#include "engine/audio/effects/AudioEffect.h"

namespace eng {

class AudioPitchShifter : public AudioEffect {
public:
    AudioPitchShifter();
    ~AudioPitchShifter() override;

    const char* TypeName() const override { return "PitchShifter"; }
    void Prepare(int sampleRate) override;
    void Process(float* samples, size_t frames) override;
    void Reset() override;
    float TailSeconds() const override;

    float pitch = 1.0f;
    float semitones = 0.0f;

protected:
    void OnParameterChanged() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    float m_appliedSemitones = 0.0f;
};

}  // namespace eng
