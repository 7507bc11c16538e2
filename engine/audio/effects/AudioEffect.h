#pragma once
// One unit of a mixer group's effect chain. A unit processes mono blocks of float samples in
// place at the mixer's rate. Parameters are named floats with a range, declared once by each
// unit, so that the mixer asset can set them by name:
//     { "type": "Echo", "delay": 0.3, "decay": 0.5 }
#include <cstddef>
#include <string>
#include <vector>

namespace eng {

class AudioEffect {
public:
    struct Parameter {
        std::string name;
        float* value;
        float min;
        float max;
    };

    virtual ~AudioEffect() = default;
    AudioEffect() = default;
    AudioEffect(const AudioEffect&) = delete;
    AudioEffect& operator=(const AudioEffect&) = delete;

    virtual const char* TypeName() const = 0;
    // Called before the first block and whenever the mixer rate changes; clears the state.
    virtual void Prepare(int sampleRate) = 0;
    virtual void Process(float* samples, size_t frames) = 0;
    // Clears delay lines and filters (silence in, silence out).
    virtual void Reset() = 0;
    // How long the unit may keep sounding after its input fell silent.
    virtual float TailSeconds() const { return 0.0f; }

    // False for a name the unit does not know; values are clamped to the parameter's range.
    bool SetParameter(const std::string& name, float value);
    bool GetParameter(const std::string& name, float& value) const;
    const std::vector<Parameter>& parameters() const { return m_parameters; }

protected:
    // Units declare their parameters in their constructor.
    void Declare(const char* name, float& field, float min, float max);
    // A parameter changed after Prepare: recompute coefficients.
    virtual void OnParameterChanged() {}
    int sampleRate() const { return m_sampleRate; }
    // How long a signal going round a loop of loopSeconds, scaled by gain each time, takes to
    // fall by 60 dB (0 when one pass already does).
    static float DecaySeconds(float loopSeconds, float gain);
    void sampleRate(int rate) { m_sampleRate = rate; }

private:
    std::vector<Parameter> m_parameters;
    int m_sampleRate = 0;
};

}  // namespace eng
