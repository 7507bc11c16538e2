/*
 * Records mono float samples from one SDL capture device. SDL's audio thread mixes each block down
 * and pushes it into a ring, and Drain moves what has gathered into the caller's buffer. Open
 * settles the rate, the channel count and the ring before it lets the callback run, and the
 * callback relies on them without checks.
 */
#include "engine/backend/sdl/SdlCaptureDevice.h"

#include <algorithm>

#include <SDL2/SDL.h>

#include "engine/backend/sdl/SdlAudioRequest.h"

namespace eng {
namespace {
constexpr size_t kMixChunk = 256;
}

SdlCaptureDevice::SdlCaptureDevice(std::string name, int rate)
    : m_name(std::move(name)), m_rate(rate) {}

std::shared_ptr<SdlCaptureDevice> SdlCaptureDevice::Open(const std::string& name, int rate, std::string& error) {
    // SDL counts these starts, so each device holds its own, given back by its destructor. A
    // failure here returns before there is an object to do that.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::shared_ptr<SdlCaptureDevice> device(new SdlCaptureDevice(name, rate));
    // SDL keeps this plain pointer, so the device must be closed before the object's members go.
    const SDL_AudioSpec want = FloatAudioRequest(rate, 1, kBufferFrames, &SdlCaptureDevice::Callback, device.get());
    SDL_AudioSpec have{};
    const int allowed = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE;
    device->m_device = SDL_OpenAudioDevice(name.empty() ? nullptr : name.c_str(), 1, &want, &have, allowed);
    if (device->m_device == 0) {
        error = SDL_GetError();
        return nullptr;  // the destructor releases the subsystem
    }
    // A device opens paused, so the callback runs only once the ring for its rate exists.
    device->m_rate = have.freq;
    device->m_channels = std::max<int>(have.channels, 1);
    device->m_ring = std::make_unique<SampleRing>(static_cast<size_t>(kBacklogSeconds * have.freq));
    SDL_PauseAudioDevice(device->m_device, 0);
    return device;
}

SdlCaptureDevice::~SdlCaptureDevice() {
    if (m_device != 0) SDL_CloseAudioDevice(m_device);  // waits for the callback to return
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlCaptureDevice::SetPaused(bool paused) {
    // Cleared before the device runs again, so old sound is dropped and no new sample with it.
    if (!paused) m_ring->Clear();
    SDL_PauseAudioDevice(m_device, paused ? 1 : 0);
}

bool SdlCaptureDevice::capturing() const { return SDL_GetAudioDeviceStatus(m_device) == SDL_AUDIO_PLAYING; }

size_t SdlCaptureDevice::Drain(std::vector<float>& out) {
    // Samples pushed after this count wait for the next call.
    const size_t waiting = m_ring->size();
    if (waiting == 0) return 0;
    m_drain.resize(waiting);
    const size_t got = m_ring->Pop(m_drain);
    out.insert(out.end(), m_drain.begin(), m_drain.begin() + static_cast<std::ptrdiff_t>(got));
    return got;
}

void SdlCaptureDevice::Callback(void* self, unsigned char* stream, int bytes) {
    auto* device = static_cast<SdlCaptureDevice*>(self);
    const size_t frames = static_cast<size_t>(bytes) / (sizeof(float) * static_cast<size_t>(device->m_channels));
    device->Capture(reinterpret_cast<const float*>(stream), frames);
}

// Audio thread: touches only the ring.
void SdlCaptureDevice::Capture(const float* interleaved, size_t frames) {
    const size_t channels = static_cast<size_t>(m_channels);
    if (channels == 1) {
        m_ring->Push({interleaved, frames});
        return;
    }
    // A fixed stack buffer spares the audio thread an allocation: 600 frames go through as 256,
    // 256 and 88.
    float mono[kMixChunk];
    for (size_t start = 0; start < frames; start += kMixChunk) {
        const size_t n = std::min(kMixChunk, frames - start);
        for (size_t i = 0; i < n; ++i) {
            float sum = 0;
            for (size_t c = 0; c < channels; ++c) sum += interleaved[(start + i) * channels + c];
            mono[i] = sum / static_cast<float>(channels);
        }
        m_ring->Push({mono, n});
    }
}

}  // namespace eng
