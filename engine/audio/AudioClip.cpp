/*
 * Holds an audio clip as interleaved float values, channels side by side within each frame, and
 * copies blocks in and out. GetData and SetData share one wrapping walk and differ only in copy
 * direction. Offsets count frames, while span sizes count single values.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

// Clamps bad sizes instead of failing. m_data is sized from m_samples and m_channels, so the class
// must declare those two before it.
AudioClip::AudioClip(std::string name, int lengthSamples, int channels, int frequency)
    : m_name(std::move(name)),
      m_samples(std::max(lengthSamples, 0)),
      m_channels(std::max(channels, 1)),
      m_frequency(std::max(frequency, 1)),
      m_data(static_cast<size_t>(m_samples) * static_cast<size_t>(m_channels), 0.0f) {}

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, int lengthSamples, int channels, int frequency,
                                             bool /*stream*/) {
    if (lengthSamples <= 0 || channels <= 0 || frequency <= 0) {
        Log::Error("AudioClip.Create: length, channels and frequency must be positive (clip '" + name + "')");
        return nullptr;
    }
    return std::make_shared<AudioClip>(name, lengthSamples, channels, frequency);
}

float AudioClip::length() const { return static_cast<float>(m_samples) / static_cast<float>(m_frequency); }

// Calls copy(clipIndex, dataIndex, run) for the runs that cover `count` values from the frame at
// `offsetSamples`, wrapping past the last frame to frame 0 as often as needed.
template <class CopyRun>
void AudioClip::ForEachWrappedRun(size_t count, int offsetSamples, CopyRun copy) const {
    const size_t total = m_data.size();
    // Turns the frame offset into a value index. With 4 stereo frames, offset 5 wraps to frame 1,
    // index 2; 10 values then take a run of 6 and, from index 0, a run of 4.
    size_t at = (static_cast<size_t>(offsetSamples) % static_cast<size_t>(m_samples)) * m_channels;
    for (size_t done = 0; done < count; at = 0) {
        const size_t run = std::min(count - done, total - at);
        copy(static_cast<std::ptrdiff_t>(at), static_cast<std::ptrdiff_t>(done), run);
        done += run;
    }
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
    // The empty check also keeps the wrapping walk from dividing by zero frames.
    if (offsetSamples < 0 || m_data.empty()) return false;
    ForEachWrappedRun(data.size(), offsetSamples, [&](std::ptrdiff_t at, std::ptrdiff_t done, size_t run) {
        std::copy_n(m_data.begin() + at, run, data.begin() + done);
    });
    return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    // Data longer than the clip wraps over what was just written, so the later values remain.
    if (offsetSamples < 0 || m_data.empty()) return false;
    ForEachWrappedRun(data.size(), offsetSamples, [&](std::ptrdiff_t at, std::ptrdiff_t done, size_t run) {
        std::copy_n(data.begin() + done, run, m_data.begin() + at);
    });
    return true;
}

}  // namespace eng
