#pragma once
// The engine's mix on the default SDL2 playback device.
//
// Main thread: AudioEngine pushes each frame's mono block to Write, which queues it in a ring.
// SDL's audio thread: the device callback takes the queued samples and copies each one to all
// of the device's channels (float32 at the engine's rate; SDL converts if the hardware wants
// something else).
//
// Latency stays bounded: playback starts (and restarts after running dry) once kTargetLatency
// is queued, and a queue that grows past kMaxLatency (a long frame, a stalled device) loses its
// oldest sound down to kTargetLatency. Running dry plays silence. Pausing pauses the device and
// keeps what is queued, so sound resumes where it stopped.
//
// Without a playback device Open logs one warning and returns false; Write then does nothing
// and the game runs silent (the sound drivers' own complaints while probing are kept off the
// terminal). A device that goes away while running is closed and the game goes on silent; when a
// playback device is added again, it is opened and sound resumes.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioOutputSink.h"
#include "engine/backend/sdl/SampleRing.h"

namespace eng {

class SdlAudioOutput : public AudioOutputSink {
public:
    static constexpr double kTargetLatency = 0.05;  // seconds queued before sound starts
    static constexpr double kMaxLatency = 0.1;      // seconds queued before the oldest are dropped
    static constexpr int kDeviceBufferFrames = 1024;

    // Frame counts since Open; played + silent is what the device has taken.
    struct Stats {
        int64_t writtenFrames = 0;  // pushed by the engine
        int64_t playedFrames = 0;   // handed to the device
        int64_t silentFrames = 0;   // silence handed to the device while the queue was dry
        int64_t droppedFrames = 0;  // lost to the latency bound
        size_t queuedFrames = 0;    // waiting now
    };

    SdlAudioOutput();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Opens the default playback device at sampleRate; false (after one warning) when there is none.
    bool Open(int sampleRate);
    void Close();
    bool isOpen() const { return m_device != 0; }
    uint32_t deviceId() const { return m_device; }
    // True once opening failed; the sink stays silent from then on.
    bool unavailable() const { return m_unavailable; }
    int deviceRate() const { return m_deviceRate; }
    int deviceChannels() const { return m_deviceChannels; }

    // The window backend's device events: the open device went away, or a playback device came.
    void DeviceRemoved(uint32_t device);
    void DeviceAdded();
    // The device went away and none has come back yet.
    bool lost() const { return m_lost; }

    void SetPaused(bool paused);
    bool paused() const { return m_paused; }
    // The device itself is running (open and not paused).
    bool devicePlaying() const;

    // Main thread: queues a block of the mix (mono, or mixed down to mono).
    void Write(const float* samples, size_t frames, int channels, int sampleRate) override;

    Stats stats() const;

private:
    static void Callback(void* self, unsigned char* stream, int bytes);
    void Fill(float* out, size_t frames);
    void Fail(const std::string& reason);
    const float* MonoOf(const float* samples, size_t frames, int channels);

    uint32_t m_device = 0;
    bool m_sdlStarted = false;
    bool m_unavailable = false;
    bool m_lost = false;
    bool m_warned = false;  // the one "no playback device" warning has been given
    int m_rate = 0;         // the engine's rate of the last Open
    bool m_paused = false;
    int m_deviceRate = 0;
    int m_deviceChannels = 0;
    size_t m_targetFrames = 0;
    size_t m_maxFrames = 0;
    SampleRing m_ring;
    std::vector<float> m_mono;
    bool m_priming = true;  // audio thread only while the device is open
    std::atomic<int64_t> m_written{0}, m_played{0}, m_silent{0}, m_dropped{0};
};

}  // namespace eng
