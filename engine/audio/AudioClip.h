#pragma once
// A clip of float samples in -1..1, interleaved by channel (frame = one sample per channel).
// Reads and writes wrap around the end of the clip, so a circular capture buffer can be read
// and written with plain offsets:
//     clip->GetData(window, position - 256);   // negative offsets are refused
//     clip->SetData(block, writePosition);      // wraps past the last frame to frame 0
// Clips come from WAV files under assets/ ("sounds/meow.wav") or are made in code by Create.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"

namespace eng {

class AudioClip : public Asset {
public:
    AudioClip(std::string name, int lengthSamples, int channels, int frequency);

    // A silent clip; null (with a logged error) when a size or rate is not positive.
    static std::shared_ptr<AudioClip> Create(const std::string& name, int lengthSamples, int channels,
                                             int frequency, bool stream = false);

    const std::string& name() const { return m_name; }
    void name(const std::string& value) { m_name = value; }
    int samples() const { return m_samples; }      // frames
    int channels() const { return m_channels; }
    int frequency() const { return m_frequency; }  // frames per second
    float length() const;                          // seconds

    // Fills data (data.size() floats, interleaved) starting at frame offsetSamples, wrapping
    // around the end. False (data untouched) for a negative offset or an empty clip.
    bool GetData(std::span<float> data, int offsetSamples) const;
    bool GetData(float* data, size_t count, int offsetSamples) const { return GetData({data, count}, offsetSamples); }
    // Writes data starting at frame offsetSamples, wrapping around the end; data longer than
    // the clip overwrites it circularly, so the last floats win.
    bool SetData(std::span<const float> data, int offsetSamples);
    bool SetData(const float* data, size_t count, int offsetSamples) { return SetData({data, count}, offsetSamples); }

    // The whole interleaved buffer, for the mixer and the microphone.
    const std::vector<float>& data() const { return m_data; }
    std::vector<float>& data() { return m_data; }

private:
    template <class CopyRun>
    void ForEachWrappedRun(size_t count, int offsetSamples, CopyRun copy) const;
    std::string m_name;
    int m_samples;
    int m_channels;
    int m_frequency;
    std::vector<float> m_data;
};

}  // namespace eng
