#pragma once
// One open SDL2 capture device at its own rate. SDL's audio thread hands each captured buffer
// to the callback, which mixes it down to mono and queues it in a ring; the main thread drains
// the ring. Nothing else is shared between the threads. The ring holds kBacklogSeconds; a main
// thread that falls further behind loses the oldest sound.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SampleRing.h"

namespace eng {

class SdlCaptureDevice {
public:
    static constexpr double kBacklogSeconds = 2.0;
    static constexpr int kBufferFrames = 512;

    // Opens the named device (empty: the system's default) asking for rate; the device may
    // choose another rate, see sampleRate(). Null with the reason when it cannot be opened.
    static std::shared_ptr<SdlCaptureDevice> Open(const std::string& name, int rate, std::string& error);
    ~SdlCaptureDevice();
    SdlCaptureDevice(const SdlCaptureDevice&) = delete;
    SdlCaptureDevice& operator=(const SdlCaptureDevice&) = delete;

    const std::string& name() const { return m_name; }
    int sampleRate() const { return m_rate; }
    int channels() const { return m_channels; }

    // Paused devices capture nothing; resuming forgets what was heard before the pause.
    void SetPaused(bool paused);
    bool capturing() const;

    // Main thread: appends every queued mono sample to out; returns how many.
    size_t Drain(std::vector<float>& out);

private:
    SdlCaptureDevice(std::string name, int rate);
    static void Callback(void* self, unsigned char* stream, int bytes);
    void Capture(const float* interleaved, size_t frames);

    std::string m_name;
    uint32_t m_device = 0;
    int m_rate = 0;
    int m_channels = 1;
    std::unique_ptr<SampleRing> m_ring;
    std::vector<float> m_drain;
};

}  // namespace eng
