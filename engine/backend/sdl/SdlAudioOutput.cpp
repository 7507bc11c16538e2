#include "engine/backend/sdl/SdlAudioOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include "engine/backend/sdl/SdlAudioRequest.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Enough for the latency bound plus a block at any rate the engine may be configured to.
constexpr size_t kRingCapacity = 65536;

size_t FramesOf(double seconds, int rate) { return static_cast<size_t>(std::lround(seconds * rate)); }

// Sound libraries print their own lines while SDL probes them (ALSA lists every card it fails to
// find); the one line that matters is ours. Standard error points at /dev/null meanwhile.
class SilencedStderr {
public:
    SilencedStderr() {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~SilencedStderr() {
        if (m_saved < 0) return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }
    SilencedStderr(const SilencedStderr&) = delete;
    SilencedStderr& operator=(const SilencedStderr&) = delete;

private:
    int m_saved = -1;
};

}  // namespace

SdlAudioOutput::SdlAudioOutput() : m_ring(kRingCapacity) {}

SdlAudioOutput::~SdlAudioOutput() {
    Close();
    if (m_sdlStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::Open(int sampleRate) {
    Close();
    m_rate = sampleRate;
    if (m_unavailable) return false;
    m_ring.Clear();
    m_priming = true;
    m_written = m_played = m_silent = m_dropped = 0;
    const SDL_AudioSpec want = FloatAudioRequest(sampleRate, 2, kDeviceBufferFrames, &SdlAudioOutput::Callback, this);
    SDL_AudioSpec have{};
    std::string error;
    SDL_AudioDeviceID device = 0;
    {
        SilencedStderr quiet;  // ends before anything of ours is logged
        if (!m_sdlStarted) m_sdlStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (m_sdlStarted) device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
        if (device == 0) error = SDL_GetError();
    }
    if (device == 0) {
        Fail(error);
        return false;
    }
    m_device = device;
    m_deviceRate = have.freq;
    m_deviceChannels = have.channels;
    // A device that asks for big buffers needs at least one of them waiting.
    m_targetFrames = std::max(FramesOf(kTargetLatency, sampleRate), static_cast<size_t>(have.samples));
    m_maxFrames = std::max(FramesOf(kMaxLatency, sampleRate), m_targetFrames + FramesOf(kTargetLatency, sampleRate));
    Log::Info("SdlAudio: playback on " + std::string(SDL_GetCurrentAudioDriver()) + " at " +
              std::to_string(m_deviceRate) + " Hz, " + std::to_string(m_deviceChannels) + " channels");
    SDL_PauseAudioDevice(m_device, m_paused ? 1 : 0);
    return true;
}

void SdlAudioOutput::Fail(const std::string& reason) {
    m_unavailable = true;
    if (m_warned) return;
    m_warned = true;
    Log::Warning("SdlAudio: no playback device, the game runs silent (" + reason + ")");
}

void SdlAudioOutput::DeviceRemoved(uint32_t device) {
    if (device == 0 || device != m_device) return;
    Close();
    m_lost = true;
    Log::Warning("SdlAudio: the playback device went away; the game goes on silent until one returns");
}

void SdlAudioOutput::DeviceAdded() {
    if (!m_lost && !m_unavailable) return;
    m_lost = m_unavailable = false;
    if (m_rate > 0 && Open(m_rate)) Log::Info("SdlAudio: a playback device is back; sound resumes");
}

void SdlAudioOutput::Close() {
    if (m_device == 0) return;
    SDL_CloseAudioDevice(m_device);  // waits for the callback to return
    m_device = 0;
    m_ring.Clear();
}

void SdlAudioOutput::SetPaused(bool paused) {
    m_paused = paused;
    if (m_device != 0) SDL_PauseAudioDevice(m_device, paused ? 1 : 0);
}

bool SdlAudioOutput::devicePlaying() const {
    return m_device != 0 && SDL_GetAudioDeviceStatus(m_device) == SDL_AUDIO_PLAYING;
}

void SdlAudioOutput::Write(const float* samples, size_t frames, int channels, int sampleRate) {
    if (m_unavailable || m_lost || frames == 0 || channels <= 0) return;
    // The engine's rate changed (or nothing is open yet): follow it.
    if (m_device == 0 || sampleRate != m_deviceRate) {
        if (!Open(sampleRate)) return;
    }
    const size_t dropped = m_ring.Push({MonoOf(samples, frames, channels), frames});
    const size_t trimmed = m_ring.size() > m_maxFrames ? m_ring.TrimTo(m_targetFrames) : 0;
    m_written += static_cast<int64_t>(frames);
    m_dropped += static_cast<int64_t>(dropped + trimmed);
}

const float* SdlAudioOutput::MonoOf(const float* samples, size_t frames, int channels) {
    if (channels == 1) return samples;
    m_mono.resize(frames);
    const size_t stride = static_cast<size_t>(channels);
    for (size_t i = 0; i < frames; ++i) {
        float sum = 0;
        for (size_t c = 0; c < stride; ++c) sum += samples[i * stride + c];
        m_mono[i] = sum / static_cast<float>(channels);
    }
    return m_mono.data();
}

SdlAudioOutput::Stats SdlAudioOutput::stats() const {
    Stats s;
    s.writtenFrames = m_written;
    s.playedFrames = m_played;
    s.silentFrames = m_silent;
    s.droppedFrames = m_dropped;
    s.queuedFrames = m_ring.size();
    return s;
}

void SdlAudioOutput::Callback(void* self, unsigned char* stream, int bytes) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    const size_t channels = static_cast<size_t>(output->m_deviceChannels);
    const size_t frames = static_cast<size_t>(bytes) / (sizeof(float) * channels);
    output->Fill(reinterpret_cast<float*>(stream), frames);
}

// Audio thread: touches only the ring, the counters and the priming flag.
void SdlAudioOutput::Fill(float* out, size_t frames) {
    const size_t channels = static_cast<size_t>(m_deviceChannels);
    size_t got = 0;
    if (m_priming && m_ring.size() < m_targetFrames) {
        got = 0;  // still filling up: keep quiet rather than stutter
    } else {
        m_priming = false;
        got = m_ring.Pop({out, frames});
    }
    if (got < frames) m_priming = true;
    // Spread the mono samples over the channels, last frame first so none is overwritten early.
    for (size_t i = got; i-- > 0;) {
        const float sample = out[i];
        for (size_t c = 0; c < channels; ++c) out[i * channels + c] = sample;
    }
    std::fill(out + got * channels, out + frames * channels, 0.0f);
    m_played += static_cast<int64_t>(got);
    m_silent += static_cast<int64_t>(frames - got);
}

}  // namespace eng
