#pragma once
// Microphones on the desktop: SDL2 capture devices behind the engine's Microphone facade.
// Devices() lists the capture devices, the system's default first; with none there is no
// device (Access() is NoDevice, so Microphone::Start logs "Microphone: no recording device"
// and returns null). A recording opens its device at the device's own rate and resamples to
// the rate the game asks for; ending the recording closes the device.
// When SDL cannot list devices but has a default one, it appears as kDefaultDeviceName.
// The list is asked for every frame (the facade resolves names), so it is read from SDL at
// most every kListRefreshSeconds.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/MicrophoneBackend.h"

namespace eng {

class SdlCaptureDevice;

class SdlMicrophoneBackend : public MicrophoneBackend {
public:
    static constexpr const char* kDefaultDeviceName = "Default Microphone";
    // Asked for when SDL does not know a device's own rate.
    static constexpr int kFallbackRate = 48000;
    static constexpr double kListRefreshSeconds = 1.0;

    SdlMicrophoneBackend();
    ~SdlMicrophoneBackend() override;
    SdlMicrophoneBackend(const SdlMicrophoneBackend&) = delete;
    SdlMicrophoneBackend& operator=(const SdlMicrophoneBackend&) = delete;

    MicrophoneAccess Access() const override;
    std::vector<std::string> Devices() const override;
    std::unique_ptr<MicrophoneStream> Open(const std::string& device, int frequency, std::string& error) override;

    // App pause: open devices stop capturing; on resume they start afresh.
    void SetPaused(bool paused);
    // Devices held open by recordings.
    size_t openDeviceCount() const;

private:
    std::vector<std::string> QueryDevices() const;
    int NativeRate(const std::string& device) const;
    void ForgetClosedDevices() const;

    bool m_sdlStarted = false;
    bool m_paused = false;
    mutable std::vector<std::weak_ptr<SdlCaptureDevice>> m_open;
    mutable std::vector<std::string> m_devices;
    mutable std::optional<std::chrono::steady_clock::time_point> m_listedAt;
};

}  // namespace eng
