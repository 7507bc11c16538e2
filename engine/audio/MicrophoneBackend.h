#pragma once
// Where captured sound comes from. The Microphone facade asks its backend for the device list
// and opens one stream per recording; each frame (OnFrameBegin) it drains every open stream
// into its clip. A device backend (SDL capture) fills a queue on its own thread and Read hands
// over what has arrived; simulated backends produce what the frame's elapsed time is worth.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace eng {

enum class MicrophoneAccess {
    Granted,            // devices can be opened
    NoDevice,           // nothing to record from
    PermissionRefused,  // the user or the system refused recording
};

class MicrophoneStream {
public:
    virtual ~MicrophoneStream() = default;
    // Once per frame with the frame's real elapsed time, before reading; streams that simulate
    // a clock produce what that time is worth, device streams ignore it.
    virtual void Advance(double /*elapsedSeconds*/) {}
    // Mono samples at the stream's rate waiting to be read.
    virtual size_t Available() const = 0;
    // Moves up to out.size() waiting samples into out; returns how many.
    virtual size_t Read(std::span<float> out) = 0;
};

class MicrophoneBackend {
public:
    virtual ~MicrophoneBackend() = default;
    virtual MicrophoneAccess Access() const = 0;
    virtual std::vector<std::string> Devices() const = 0;
    // A mono stream at frequency from the named device ("" is the first); null when it cannot
    // be opened (error says why).
    virtual std::unique_ptr<MicrophoneStream> Open(const std::string& device, int frequency, std::string& error) = 0;
};

// No capture device at all (the default until a backend is installed).
class NoMicrophoneBackend : public MicrophoneBackend {
public:
    MicrophoneAccess Access() const override { return MicrophoneAccess::NoDevice; }
    std::vector<std::string> Devices() const override { return {}; }
    std::unique_ptr<MicrophoneStream> Open(const std::string&, int, std::string& error) override {
        error = "no recording device";
        return nullptr;
    }
};

}  // namespace eng
