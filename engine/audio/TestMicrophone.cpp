/*
 * Keeps one sample queue between a test that fills it through Push and the stream that drains it
 * through Take. Open checks the access state, then the device name, empties the queue and hands
 * out a stream that forwards to this same object. Push, Take, queued and the clearing in Open each
 * hold the mutex around the queue.
 */
#include "engine/audio/TestMicrophone.h"

#include <algorithm>

namespace eng {

namespace {
class TestMicrophoneStream : public MicrophoneStream {
public:
    explicit TestMicrophoneStream(std::shared_ptr<TestMicrophone> owner) : m_owner(std::move(owner)) {}
    size_t Available() const override { return m_owner->queued(); }
    size_t Read(std::span<float> out) override { return m_owner->Take(out); }

private:
    // Shared ownership keeps the microphone and its queue alive while a stream exists, even if the
    // test drops its own pointer.
    std::shared_ptr<TestMicrophone> m_owner;
};
}  // namespace

TestMicrophone::TestMicrophone(std::vector<std::string> devices) : m_devices(std::move(devices)) {}

void TestMicrophone::Push(std::span<const float> samples) {
    std::lock_guard lock(m_mutex);
    m_queue.insert(m_queue.end(), samples.begin(), samples.end());
}

size_t TestMicrophone::queued() const {
    std::lock_guard lock(m_mutex);
    return m_queue.size();
}

std::vector<std::string> TestMicrophone::Devices() const {
    return m_access == MicrophoneAccess::NoDevice ? std::vector<std::string>{} : m_devices;
}

std::unique_ptr<MicrophoneStream> TestMicrophone::Open(const std::string& device, int /*frequency*/,
                                                       std::string& error) {
    if (m_access != MicrophoneAccess::Granted) {
        error = m_access == MicrophoneAccess::NoDevice ? "no recording device" : "permission to record was refused";
        return nullptr;
    }
    if (std::find(m_devices.begin(), m_devices.end(), device) == m_devices.end()) {
        error = "no device named \"" + device + "\"";
        return nullptr;
    }
    {
        // A new recording hears only what is pushed from now on.
        std::lock_guard lock(m_mutex);
        m_queue.clear();
    }
    // shared_from_this needs the microphone to be owned by a shared_ptr already; one on the stack
    // throws std::bad_weak_ptr here.
    return std::make_unique<TestMicrophoneStream>(shared_from_this());
}

size_t TestMicrophone::Take(std::span<float> out) {
    std::lock_guard lock(m_mutex);
    // With 100 samples asked for and 30 queued, 30 are copied and removed; the rest of out is left
    // as it was.
    const size_t n = std::min(out.size(), m_queue.size());
    std::copy_n(m_queue.begin(), n, out.begin());
    m_queue.erase(m_queue.begin(), m_queue.begin() + static_cast<std::ptrdiff_t>(n));
    return n;
}

}  // namespace eng
