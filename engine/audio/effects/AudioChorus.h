#pragma once
// Chorus and flanger: the input mixed with a copy whose delay is swept by a slow sine.
// Parameters: "delay" 0.0005..0.1 s (centre of the sweep), "depth" 0..1 (sweep as a share of
// the delay), "rate" 0.01..20 Hz, "feedback" -0.95..0.95, "wetMix" 0..1, "dryMix" 0..1.
// A flanger is a short delay (1-5 ms) with feedback; "Flanger" in a mixer asset starts from
// those values.
#include "engine/audio/effects/AudioEffect.h"
#include "engine/audio/effects/DelayLine.h"
#include "engine/audio/effects/SineOscillator.h"

namespace eng {

class AudioChorus : public AudioEffect {
public:
    AudioChorus();
    static AudioChorus* AsFlanger(AudioChorus* chorus);  // sets the flanger's starting values

    const char* TypeName() const override { return m_typeName; }
    void Prepare(int sampleRate) override;
    void Process(float* samples, size_t frames) override;
    void Reset() override;
    float TailSeconds() const override;

    float delay = 0.02f;
    float depth = 0.5f;
    float rate = 0.8f;
    float feedback = 0.0f;
    float wetMix = 0.5f;
    float dryMix = 1.0f;

protected:
    void OnParameterChanged() override;

private:
    DelayLine m_line;
    SineOscillator m_sweep;
    const char* m_typeName = "Chorus";
};

}  // namespace eng
