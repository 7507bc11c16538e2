#pragma once
// A microphone that "hears" a WAV file: the file (any rate, any channels) is mixed down to mono
// and resampled to the rate the recording asks for, then delivered either by the frame clock
// (simulated: each frame's elapsed time worth of samples, fractions carried) or by the wall
// clock (real time). After the file's end it delivers silence, or starts over when looping.
// The file is decoded and resampled once and kept for the next recordings at the same rate;
// it is read again only when it changed on disk (size or modification time).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/MicrophoneBackend.h"

namespace eng {

class WavFileMicrophone : public MicrophoneBackend {
public:
    enum class Clock { Simulated, RealTime };

    // The file is read on Open; a file that cannot be read makes Open fail with the reason.
    explicit WavFileMicrophone(std::string path, Clock clock = Clock::Simulated, bool loopFile = false,
                               std::string deviceName = "WAV Microphone");

    MicrophoneAccess Access() const override { return MicrophoneAccess::Granted; }
    std::vector<std::string> Devices() const override { return {m_deviceName}; }
    std::unique_ptr<MicrophoneStream> Open(const std::string& device, int frequency, std::string& error) override;

private:
    struct Decoded {
        int frequency = 0;
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        std::shared_ptr<const std::vector<float>> samples;  // mono at `frequency`
    };
    std::shared_ptr<const std::vector<float>> Samples(int frequency, std::string& error);

    std::string m_path;
    Decoded m_decoded;
    Clock m_clock;
    bool m_loopFile;
    std::string m_deviceName;
};

}  // namespace eng
