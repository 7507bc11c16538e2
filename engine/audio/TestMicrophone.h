#pragma once
// A microphone for tests: samples pushed by the test reach the recording clip on the next
// frame. The device list and the access state are settable, to prove the "no device" and
// "permission refused" paths.
//     auto mic = std::make_shared<TestMicrophone>();
//     Microphone::SetBackend(mic);
//     mic->Push(tone);
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/MicrophoneBackend.h"

namespace eng {

class TestMicrophone : public MicrophoneBackend, public std::enable_shared_from_this<TestMicrophone> {
public:
    explicit TestMicrophone(std::vector<std::string> devices = {"Test Microphone"});

    void SetAccess(MicrophoneAccess access) { m_access = access; }
    void SetDevices(std::vector<std::string> devices) { m_devices = std::move(devices); }
    // Queues samples (mono, at the rate the recording was started with).
    void Push(std::span<const float> samples);
    size_t queued() const;

    MicrophoneAccess Access() const override { return m_access; }
    std::vector<std::string> Devices() const override;
    std::unique_ptr<MicrophoneStream> Open(const std::string& device, int frequency, std::string& error) override;

    // Stream side.
    size_t Take(std::span<float> out);

private:
    MicrophoneAccess m_access = MicrophoneAccess::Granted;
    std::vector<std::string> m_devices;
    mutable std::mutex m_mutex;
    std::deque<float> m_queue;
};

}  // namespace eng
