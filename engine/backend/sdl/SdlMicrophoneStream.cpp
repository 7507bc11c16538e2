/*
 * Moves captured sound from the device into a buffer of ready samples, which Read hands out from
 * the front. Advance and Read both fill that buffer through Collect, which resamples only when the
 * rates differ. m_readOffset marks how much of it has already been handed out.
 */
#include "engine/backend/sdl/SdlMicrophoneStream.h"

#include <algorithm>

#include "engine/backend/sdl/SdlCaptureDevice.h"

namespace eng {

SdlMicrophoneStream::SdlMicrophoneStream(std::shared_ptr<SdlCaptureDevice> device, int frequency)
    : m_device(std::move(device)) {
    if (m_device->sampleRate() != frequency) m_resampler.emplace(m_device->sampleRate(), frequency, 1);
}

SdlMicrophoneStream::~SdlMicrophoneStream() = default;

void SdlMicrophoneStream::Advance(double /*elapsedSeconds*/) { Collect(); }

size_t SdlMicrophoneStream::Read(std::span<float> out) {
    // Lets a read between two Advance calls still pick up new sound.
    if (Available() == 0) Collect();
    const size_t n = std::min(out.size(), Available());
    std::copy_n(m_ready.begin() + static_cast<std::ptrdiff_t>(m_readOffset), n, out.begin());
    m_readOffset += n;
    if (m_readOffset == m_ready.size()) {
        m_ready.clear();
        m_readOffset = 0;
    }
    return n;
}

void SdlMicrophoneStream::Collect() {
    // Drain appends, so the previous batch has to go first or it would be heard twice.
    m_captured.clear();
    if (m_device->Drain(m_captured) == 0) return;
    // Keep what is still unread in front of the new samples.
    m_ready.erase(m_ready.begin(), m_ready.begin() + static_cast<std::ptrdiff_t>(m_readOffset));
    // The read part was just erased: with 4 of 10 samples read, 6 remain and reading restarts at
    // 0.
    m_readOffset = 0;
    if (m_resampler) {
        m_resampler->Process(m_captured, m_ready);
    } else {
        m_ready.insert(m_ready.end(), m_captured.begin(), m_captured.end());
    }
}

}  // namespace eng
