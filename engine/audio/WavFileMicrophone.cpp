#include "engine/audio/WavFileMicrophone.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Resampler.h"
#include "engine/audio/WavFile.h"

namespace eng {

namespace {

std::vector<float> MixDown(const WavData& wav) {
    const size_t channels = static_cast<size_t>(wav.channels);
    std::vector<float> mono(wav.frames());
    for (size_t i = 0; i < mono.size(); ++i) {
        float sum = 0;
        for (size_t c = 0; c < channels; ++c) sum += wav.samples[i * channels + c];
        mono[i] = sum / static_cast<float>(channels);
    }
    return mono;
}

class WavFileStream : public MicrophoneStream {
public:
    WavFileStream(std::shared_ptr<const std::vector<float>> samples, int frequency, WavFileMicrophone::Clock clock,
                  bool loopFile)
        : m_samples(std::move(samples)),
          m_frequency(frequency),
          m_clock(clock),
          m_loopFile(loopFile),
          m_opened(std::chrono::steady_clock::now()) {}

    void Advance(double elapsedSeconds) override {
        if (m_clock == WavFileMicrophone::Clock::Simulated) {
            m_heard += elapsedSeconds * m_frequency;
        } else {
            const std::chrono::duration<double> since = std::chrono::steady_clock::now() - m_opened;
            m_heard = since.count() * m_frequency;
        }
    }

    size_t Available() const override {
        const double due = std::floor(m_heard) - static_cast<double>(m_delivered);
        return due > 0 ? static_cast<size_t>(due) : 0;
    }

    size_t Read(std::span<float> out) override {
        const size_t n = std::min(out.size(), Available());
        for (size_t i = 0; i < n; ++i) out[i] = Next();
        m_delivered += static_cast<int64_t>(n);
        return n;
    }

private:
    float Next() {
        const std::vector<float>& samples = *m_samples;
        if (m_cursor >= samples.size()) {
            if (!m_loopFile || samples.empty()) return 0.0f;  // the room is quiet after the file
            m_cursor = 0;
        }
        return samples[m_cursor++];
    }

    std::shared_ptr<const std::vector<float>> m_samples;
    int m_frequency;
    WavFileMicrophone::Clock m_clock;
    bool m_loopFile;
    std::chrono::steady_clock::time_point m_opened;
    double m_heard = 0;        // samples the clock says have been captured
    int64_t m_delivered = 0;   // samples handed out
    size_t m_cursor = 0;
};

}  // namespace

WavFileMicrophone::WavFileMicrophone(std::string path, Clock clock, bool loopFile, std::string deviceName)
    : m_path(std::move(path)), m_clock(clock), m_loopFile(loopFile), m_deviceName(std::move(deviceName)) {}

std::unique_ptr<MicrophoneStream> WavFileMicrophone::Open(const std::string& device, int frequency,
                                                          std::string& error) {
    if (device != m_deviceName) {
        error = "no device named \"" + device + "\"";
        return nullptr;
    }
    auto samples = Samples(frequency, error);
    if (!samples) return nullptr;
    return std::make_unique<WavFileStream>(std::move(samples), frequency, m_clock, m_loopFile);
}

std::shared_ptr<const std::vector<float>> WavFileMicrophone::Samples(int frequency, std::string& error) {
    std::error_code ec;
    const auto modified = std::filesystem::last_write_time(m_path, ec);
    const auto size = ec ? 0 : std::filesystem::file_size(m_path, ec);
    if (!ec && m_decoded.samples && m_decoded.frequency == frequency && m_decoded.modified == modified &&
        m_decoded.size == size)
        return m_decoded.samples;
    WavData wav;
    if (!WavFile::Read(m_path, wav, &error)) return nullptr;
    std::vector<float> mono = MixDown(wav);
    if (wav.sampleRate != frequency) mono = Resampler::Convert(mono, 1, wav.sampleRate, frequency);
    auto samples = std::make_shared<const std::vector<float>>(std::move(mono));
    if (!ec) m_decoded = {frequency, modified, size, samples};
    return samples;
}

}  // namespace eng
