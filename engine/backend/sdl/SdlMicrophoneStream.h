#pragma once
// A recording from an SDL capture device, at the rate the game asked for. Each frame the
// main thread drains what the device captured at its own rate and resamples it (windowed
// sinc) to the recording's rate; Read hands that over to the clip.
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/MicrophoneBackend.h"
#include "engine/audio/Resampler.h"

namespace eng {

class SdlCaptureDevice;

class SdlMicrophoneStream : public MicrophoneStream {
public:
    SdlMicrophoneStream(std::shared_ptr<SdlCaptureDevice> device, int frequency);
    ~SdlMicrophoneStream() override;

    void Advance(double elapsedSeconds) override;
    size_t Available() const override { return m_ready.size() - m_readOffset; }
    size_t Read(std::span<float> out) override;

    const SdlCaptureDevice& device() const { return *m_device; }

private:
    void Collect();

    std::shared_ptr<SdlCaptureDevice> m_device;
    std::optional<Resampler> m_resampler;  // none when the device runs at the recording's rate
    std::vector<float> m_captured;         // at the device's rate
    std::vector<float> m_ready;            // at the recording's rate
    size_t m_readOffset = 0;
};

}  // namespace eng
