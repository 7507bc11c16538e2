#pragma once
// Echo: the input repeated after "delay" seconds, each repeat "decay" times the one before.
// Parameters: "delay" 0.01..2 s, "decay" 0..0.95, "wetMix" 0..1, "dryMix" 0..1.
#include <cstddef>

#include "engine/audio/effects/AudioEffect.h"
#include "engine/audio/effects/DelayLine.h"

namespace eng {

class AudioEcho : public AudioEffect {
public:
    AudioEcho();

    const char* TypeName() const override { return "Echo"; }
    void Prepare(int sampleRate) override;
    void Process(float* samples, size_t frames) override;
    void Reset() override;
    float TailSeconds() const override;

    float delay = 0.5f;
    float decay = 0.5f;
    float wetMix = 1.0f;
    float dryMix = 1.0f;

protected:
    void OnParameterChanged() override;

private:
    DelayLine m_line;
    size_t m_delayFrames = 1;
};

}  // namespace eng
