#pragma once
// Room reverb after Schroeder and Moorer: eight damped feedback combs in parallel, then four
// allpass diffusers, after an optional pre-delay.
// Parameters: "roomSize" 0..1 (comb feedback 0.7..0.98: longer tail), "damping" 0..1 (high
// frequencies die sooner), "preDelay" 0..0.5 s, "wetMix" 0..1, "dryMix" 0..1.
#include <array>
#include <cstddef>

#include "engine/audio/effects/AllpassFilter.h"
#include "engine/audio/effects/AudioEffect.h"
#include "engine/audio/effects/CombFilter.h"
#include "engine/audio/effects/DelayLine.h"

namespace eng {

class AudioReverb : public AudioEffect {
public:
    static constexpr int kCombs = 8;
    static constexpr int kAllpasses = 4;

    AudioReverb();

    const char* TypeName() const override { return "Reverb"; }
    void Prepare(int sampleRate) override;
    void Process(float* samples, size_t frames) override;
    void Reset() override;
    float TailSeconds() const override;

    float roomSize = 0.5f;
    float damping = 0.5f;
    float preDelay = 0.0f;
    float wetMix = 0.3f;
    float dryMix = 1.0f;

protected:
    void OnParameterChanged() override;

private:
    float Feedback() const;

    std::array<CombFilter, kCombs> m_combs;
    std::array<AllpassFilter, kAllpasses> m_allpasses;
    DelayLine m_preDelayLine;
    size_t m_preDelayFrames = 0;
};

}  // namespace eng
