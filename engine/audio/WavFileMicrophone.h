#pragma once
// A microphone that "hears" a WAV file: the file (any rate, any channels) is mixed down to mono
// and resampled to the rate the recording asks for, then delivered either by the frame clock
// (simulated: each frame's elapsed time worth of samples, fractions carried) or by the wall
// clock (real time). After the file's end it delivers silence, or starts over when looping.
// Each recording reads the file from its start, a block at a time as the clock asks for samples:
// opening is cheap, memory stays flat however long the file, and a changed file is heard anew.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/MicrophoneBackend.h"

namespace eng {

class WavFileMicrophone : public MicrophoneBackend {
public:
    enum class Clock { Simulated, RealTime };

    // The file is opened on Open; a file that cannot be read makes Open fail with the reason.
    explicit WavFileMicrophone(std::string path, Clock clock = Clock::Simulated, bool loopFile = false,
                               std::string deviceName = "WAV Microphone");

    MicrophoneAccess Access() const override { return MicrophoneAccess::Granted; }
    std::vector<std::string> Devices() const override { return {m_deviceName}; }
    std::unique_ptr<MicrophoneStream> Open(const std::string& device, int frequency, std::string& error) override;

private:
    std::string m_path;
    Clock m_clock;
    bool m_loopFile;
    std::string m_deviceName;
};

}  // namespace eng
