#pragma once
// Where the engine's mix goes: a sound device (the SDL backend), a recorder, a test probe.
// The engine mixes on the main thread at the end of each frame and pushes the frame's block;
// a device backend queues it for its own callback thread.
#include <cstddef>

namespace eng {

class AudioOutputSink {
public:
    virtual ~AudioOutputSink() = default;
    // frames of interleaved samples (channels per frame) at sampleRate.
    virtual void Write(const float* samples, size_t frames, int channels, int sampleRate) = 0;
};

}  // namespace eng
